// The members table of the team page: member, role, presence, seniority,
// productive share and the row's menu, in the order the service sent.
import { memo } from "react";
import { useTranslation } from "react-i18next";
import { Link } from "react-router";

import { entityId, idText } from "../../api/records/identity";
import type { EmployeeProfile } from "../../api/records/people";
import { aiExecutiveTitle } from "../../domains/ai-employees/placement/ai-units";
import type { PlacementEmployee } from "../../domains/ai-employees/placement/placement-records";
import { MemberCell, seniorityText } from "../../domains/people/team-members/member-cells";
import type { TeamMemberActivity } from "../../domains/people/team-figures/member-activity";
import { MemberProductivityBar } from "../../domains/people/team-figures/member-productivity-bar";
import { ActionsMenu, type RowAction } from "../../ui/blocks/actions-menu";
import { card, chip } from "../../ui/design/recipes";
import { AiBetaChip } from "../../ui/status/ai-chips";
import { PresenceBadge } from "../../ui/status/presence-badge";

export type TeamMembersTableProps = {
  members: readonly EmployeeProfile[];
  roleNames: ReadonlyMap<string, string>;
  activityOf: (member: EmployeeProfile) => TeamMemberActivity | undefined;
  menuOf: (member: EmployeeProfile) => RowAction[];
  aiLeadId: string | undefined;
  canViewAi: boolean;
};

const GRID = "grid grid-cols-[minmax(220px,2fr)_minmax(120px,1fr)_120px_100px_minmax(140px,1.2fr)_2.5rem] items-center gap-3";

export function TeamMembersTable({ members, roleNames, activityOf, menuOf, aiLeadId, canViewAi }: TeamMembersTableProps) {
  const { t } = useTranslation("team");
  return (
    <div className={`${card} overflow-x-auto`} data-tour="team-table" role="table">
      <div role="row" className={`${GRID} min-w-[760px] border-b border-border px-4 py-2 text-xs font-medium uppercase tracking-wide text-muted-foreground`}>
        <span role="columnheader">{t("columnMember")}</span>
        <span role="columnheader">{t("columnRole")}</span>
        <span role="columnheader">{t("columnStatus")}</span>
        <span role="columnheader">{t("columnSeniority")}</span>
        <span role="columnheader">{t("columnProductivity")}</span>
        <span role="columnheader" />
      </div>
      {members.map((m) => (
        <MemberRow key={entityId(m)} member={m} role={roleNames.get(idText(m.role_id))} activity={activityOf(m)} menu={menuOf(m)} isLead={aiLeadId === entityId(m)} canViewAi={canViewAi} />
      ))}
    </div>
  );
}

type MemberRowProps = { member: EmployeeProfile; role: string | undefined; activity: TeamMemberActivity | undefined; menu: RowAction[]; isLead: boolean; canViewAi: boolean };

const MemberRow = memo(function MemberRow({ member: m, role, activity, menu, isLead, canViewAi }: MemberRowProps) {
  const { t } = useTranslation("team");
  const isAi = m.kind === "ai";
  const id = entityId(m);
  const name = m.name?.trim() ? m.name : t("unnamedMember");
  return (
    <div role="row" className={`${GRID} min-w-[760px] border-b border-border px-4 py-2.5 text-sm last:border-b-0`} data-member-id={id}>
      <span role="cell" className="min-w-0">
        <MemberCell
          name={m.name}
          email={m.email}
          isAi={isAi}
          nameSlot={
            isAi && canViewAi ? (
              <Link to={`/team/ai/${encodeURIComponent(id)}`} className="truncate font-medium text-primary hover:underline">
                {name}
              </Link>
            ) : undefined
          }
          chips={
            <>
              {isAi ? <AiBetaChip /> : null}
              {isLead ? <span className={`${chip.sm} border-primary/40 text-primary`}>{t("teamAiLeadChip")}</span> : null}
            </>
          }
        />
      </span>
      <span role="cell" className="truncate text-muted-foreground">
        {aiExecutiveTitle(m as PlacementEmployee, t) ?? role ?? "--"}
      </span>
      <span role="cell">
        <PresenceBadge status={m.activity_status} employee={m} />
      </span>
      <span role="cell" className="text-muted-foreground">
        {seniorityText(m.seniority_level)}
      </span>
      <span role="cell">
        <MemberProductivityBar perf={activity} />
      </span>
      <span role="cell" className="flex justify-end">
        <ActionsMenu actions={menu} />
      </span>
    </div>
  );
});
