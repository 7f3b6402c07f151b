// The roster of a project (or, for a phased project, only the people who
// work on it without being on any phase), with their hours, tasks and last
// activity, and the actions to add, promote, edit and remove.
import { format } from "date-fns";
import { AlertTriangle, Info, Pencil, Trash2, UserPlus } from "lucide-react";
import { useTranslation } from "react-i18next";

import { buttonPrimary, buttonSecondary, iconButton } from "../../../ui/design/recipes";
import { formatDuration } from "../../../lib/format-duration";
import { agoText } from "./activity-ago";
import { Badge, DotSeparator, InitialsBadge, Tip } from "./team-bits";
import { isOverSeat, isUnassignedContributor, seatOverrunValues, type MemberHourLimit, type ProjectMember } from "./team-model";

export type ProjectMembersListProps = {
  members: readonly ProjectMember[];
  showRoleBreakdown: boolean;
  readOnly: boolean;
  onAddMember: () => void;
  onEditMember: (member: ProjectMember) => void;
  onRemoveMember: (member: ProjectMember) => void;
  flagUnassignedContributors: boolean;
  simpleMode: boolean;
  unassignedOnlyMode: boolean;
  memberLimits: Readonly<Record<string, MemberHourLimit>>;
};

export function ProjectMembersList(props: ProjectMembersListProps) {
  const { t } = useTranslation("projects");
  const { members, readOnly, unassignedOnlyMode, onAddMember } = props;
  return (
    <section className="rounded-md border border-border bg-card" aria-label={unassignedOnlyMode ? t("unassignedContributorsTitle") : t("membersTitle")}>
      <header className="flex flex-wrap items-center gap-2 border-b border-border px-4 py-3">
        {unassignedOnlyMode ? <AlertTriangle className="h-4 w-4 text-amber" aria-hidden /> : null}
        <h3 className="text-sm font-semibold text-foreground">
          {unassignedOnlyMode ? t("unassignedContributorsTitle") : t("membersTitle")} <span className="text-muted-foreground">({members.length})</span>
        </h3>
        <Tip
          title={unassignedOnlyMode ? t("unassignedContributorsHelpTitle") : t("membersHelpTooltipTitle")}
          body={unassignedOnlyMode ? t("unassignedContributorsHelpBody") : t("membersHelpTooltip")}
        >
          <button type="button" className="text-muted-foreground hover:text-foreground" aria-label={t("whatIsThisLabel")}>
            <Info className="h-4 w-4" aria-hidden />
          </button>
        </Tip>
        <span className="flex-1" />
        {!readOnly && !unassignedOnlyMode ? (
          <Tip title={t("addMemberBtnTooltipTitle")} body={t("addMemberBtnTooltip")}>
            <button type="button" className={buttonPrimary} onClick={onAddMember}>
              <UserPlus className="h-4 w-4" aria-hidden />
              {t("addMemberToProjectBtn")}
            </button>
          </Tip>
        ) : null}
      </header>
      {members.length === 0 ? (
        <p className="px-4 py-6 text-center text-sm text-muted-foreground">{t("noMembersAssigned")}</p>
      ) : (
        <ul className="divide-y divide-border">
          {members.map((m) => (
            <ProjectMemberRow key={m.employee_id} member={m} {...props} />
          ))}
        </ul>
      )}
    </section>
  );
}

type RowProps = Omit<ProjectMembersListProps, "members" | "onAddMember" | "unassignedOnlyMode"> & { member: ProjectMember };

export function ProjectMemberRow({ member: m, showRoleBreakdown, readOnly, onEditMember, onRemoveMember, flagUnassignedContributors, simpleMode, memberLimits }: RowProps) {
  const { t, i18n } = useTranslation("projects");
  const unassigned = isUnassignedContributor(m);
  const limit = memberLimits[m.employee_id];
  const roleChips = Object.entries(m.hoursByRole)
    .filter(([, h]) => h > 0)
    .sort((a, b) => b[1] - a[1]);
  const last = m.lastActivityAt ? new Date(m.lastActivityAt) : null;
  const lastOk = last !== null && Number.isFinite(last.getTime());
  return (
    <li className="flex flex-wrap items-start gap-3 px-4 py-3">
      <InitialsBadge initials={m.initials} />
      <div className="flex min-w-0 flex-1 flex-col gap-1">
        <div className="flex flex-wrap items-center gap-2">
          <span className="truncate text-sm font-medium text-foreground">{m.name}</span>
          {m.isLead ? <Badge tone="primary">{t("leadLabel")}</Badge> : null}
          {unassigned && flagUnassignedContributors ? (
            <Tip title={t("notOnProjectTeamTooltipTitle")} body={t("unassignedContributorTooltip")}>
              <Badge tone="amber">
                <AlertTriangle className="h-3 w-3" aria-hidden />
                {t("notOnProjectTeamLabel")}
              </Badge>
            </Tip>
          ) : null}
          {limit && isOverSeat(limit) ? (
            <Tip title={t("memberOverBudgetTooltipTitle")} body={t("memberOverBudgetTooltipBody", { name: m.name, role: limit.role, ...seatOverrunValues(limit) })}>
              <Badge tone="amber">{t("memberOverBudgetLabel")}</Badge>
            </Tip>
          ) : null}
        </div>
        <div className="flex flex-wrap items-center gap-1.5 text-xs text-muted-foreground">
          <span>{m.role}</span>
          <DotSeparator />
          <span className="tabular-nums">
            {formatDuration(m.hoursLogged)} {t("loggedLabel")}
          </span>
          {m.tasksOwned > 0 ? (
            <>
              <DotSeparator />
              <span>
                {m.tasksOwned} {m.tasksOwned === 1 ? t("taskSingular") : t("tasksPlural")}
              </span>
            </>
          ) : null}
          {m.subtasksContributed > 0 ? (
            <span>
              + {m.subtasksContributed} {t("contribLabel")}
            </span>
          ) : null}
          {lastOk ? (
            <>
              <DotSeparator />
              <Tip title={t("lastActivityTooltipTitle")} body={format(last, "PPp")}>
                <span>{t("activeAgoLabel", { ago: agoText(last, new Date(), i18n.language || "en") })}</span>
              </Tip>
            </>
          ) : null}
        </div>
        {showRoleBreakdown && roleChips.length > 1 ? (
          <div className="flex flex-wrap gap-1">
            {roleChips.map(([role, hours]) => (
              <Badge key={role}>
                {role} {formatDuration(hours)}
              </Badge>
            ))}
          </div>
        ) : null}
      </div>
      {!readOnly ? (
        <div className="flex shrink-0 items-center gap-1">
          {unassigned ? (
            <Tip title={t("addToTeamTooltipTitle")} body={t("addToTeamTooltip")}>
              <button type="button" className={buttonSecondary} onClick={() => onEditMember(m)}>
                <UserPlus className="h-4 w-4" aria-hidden />
                {t("addToProjectTeamBtn")}
              </button>
            </Tip>
          ) : null}
          {!simpleMode && m.assignment_id ? (
            <Tip title={t("editAssignmentTooltipTitle")} body={t("editAssignmentTooltip")}>
              <button type="button" className={iconButton} aria-label={t("editAssignmentBtn")} onClick={() => onEditMember(m)}>
                <Pencil className="h-4 w-4" aria-hidden />
              </button>
            </Tip>
          ) : null}
          {m.assignment_id && !m.isLead ? (
            <Tip title={t("removeMemberTooltipTitle")} body={t("removeMemberTooltip")}>
              <button type="button" className={iconButton} aria-label={t("removeMemberBtn")} onClick={() => onRemoveMember(m)}>
                <Trash2 className="h-4 w-4" aria-hidden />
              </button>
            </Tip>
          ) : null}
        </div>
      ) : null}
    </li>
  );
}
