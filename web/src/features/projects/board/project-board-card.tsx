// One project on the board: its upper part is the grip of a drag, its footer
// holds the proposal action or the team size, the end date and the open
// button (the only way to open the project from here).
import { AlertTriangle, Calendar, ExternalLink, GripVertical, Users } from "lucide-react";
import type { PointerEvent as ReactPointerEvent } from "react";
import { useTranslation } from "react-i18next";

import {
  BudgetTypeChip,
  MilestoneDots,
  ProjectProgressBar,
  ProposalStageDots,
  TagChips,
} from "../widgets/project-badges";
import { ProposalActions } from "../widgets/proposal-actions";
import { PriorityChip } from "../../../ui/status/priority-badge";
import { priorityStyleOf } from "../../../ui/status/status-styles";
import { cn } from "../../../lib/cn";
import { formatMoneyCompact } from "../../../lib/money-format";
import { budgetTypeName, formatShortYearDate, isProjectLate, projectCurrency } from "../badge-texts";
import { budgetParts, type RegisterProject } from "../projects-register";
import { lightIcon } from "../../../ui/design/light-icon";

// Drawn in every card: the light form of each icon.
const GripVerticalIcon = lightIcon(GripVertical);
const AlertTriangleIcon = lightIcon(AlertTriangle);
const UsersIcon = lightIcon(Users);
const CalendarIcon = lightIcon(Calendar);
const ExternalLinkIcon = lightIcon(ExternalLink);

export type ProjectBoardCardProps = {
  project: RegisterProject;
  isProposalView: boolean;
  showBudget: boolean;
  today: string;
  readOnly?: boolean;
  floating?: boolean;
  dragged?: boolean;
  onGrab?: (e: ReactPointerEvent<HTMLDivElement>) => void;
  onOpen?: () => void;
};

// One translation hook for the card and its chips.
export function ProjectBoardCard({ project, isProposalView, showBudget, today, readOnly = false, floating = false, dragged = false, onGrab, onOpen }: ProjectBoardCardProps) {
  const { t } = useTranslation(["projects", "common"]);
  const members = project.member_count ?? 0;
  const estimated = budgetParts(project)?.overall?.estimated_cost;
  const money = formatMoneyCompact(typeof estimated === "number" ? estimated : 0, projectCurrency(project));
  const late = isProjectLate(project, today);
  const due = formatShortYearDate(project.end_date);
  const status = project.status_details?.name;

  return (
    <article
      aria-label={project.name}
      data-board-card={project._id ?? project.id}
      className={cn(
        "rounded-md border border-border bg-card text-card-foreground shadow-sm",
        dragged && "scale-95 opacity-40 outline outline-2 outline-primary/50",
        floating && "rotate-2 scale-[1.02] opacity-90 shadow-floating",
      )}
    >
      <div
        className={cn("space-y-2 p-3 select-none", readOnly ? "cursor-default" : "cursor-grab")}
        onPointerDown={readOnly ? undefined : onGrab}
      >
        <div className="flex items-start gap-1.5">
          <GripVerticalIcon aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0 text-muted-foreground/60" />
          <p title={project.name} className="min-w-0 flex-1 truncate text-sm font-semibold">
            {project.name}
          </p>
          {members === 0 ? (
            <span title={t("noTeamMembersAssigned", { defaultValue: "No team members assigned yet" })}>
              <AlertTriangleIcon aria-label={t("noTeamMembersAssigned", { defaultValue: "No team members assigned yet" })} className="h-4 w-4 text-amber" />
            </span>
          ) : null}
        </div>
        <div className="flex flex-wrap items-center gap-1.5">
          <BudgetTypeChip type={project.budget_structure_type} label={budgetTypeName(project.budget_structure_type, t)} />
          {project.code ? <span className="font-mono text-[11px] text-muted-foreground">{project.code}</span> : null}
          <PriorityChip priority={project.priority} label={t(`common:${priorityStyleOf(project.priority).labelKey}`, { defaultValue: project.priority ?? "" })} />
        </div>
        {project.client_name || showBudget ? (
          <div className="flex items-center justify-between gap-2 text-xs text-muted-foreground">
            <span className="truncate">{project.client_name}</span>
            {showBudget ? (
              <span title={`${t("budgetTooltipPrefix", { defaultValue: "Budget: " })}${money}`} className="shrink-0 tabular-nums">
                {money}
              </span>
            ) : null}
          </div>
        ) : null}
        {isProposalView ? (
          <div title={status || t("unknownStatus", { defaultValue: "Unknown status" })} className="space-y-1">
            <ProposalStageDots currentStatus={status} />
            <p className="text-[11px] text-muted-foreground">{status}</p>
            {project.rejection_reason ? (
              <p className="text-[11px] text-destructive">
                {t("reasonLabel", { defaultValue: "Reason:" })} {project.rejection_reason}
              </p>
            ) : null}
          </div>
        ) : (
          <ProjectProgressBar percentage={project.progress_percentage} />
        )}
        {project.milestones?.length ? <MilestoneDots milestones={project.milestones} /> : null}
        <TagChips tags={project.tags} />
      </div>
      {floating ? null : (
        <footer className="flex items-center gap-2 border-t border-border px-3 py-2 text-xs text-muted-foreground">
          {isProposalView ? (
            <ProposalActions project={project} variant="board" />
          ) : (
            <span title={`${members}${t("membersSuffix", { defaultValue: " members" })}`} className="inline-flex items-center gap-1">
              <UsersIcon aria-hidden="true" className="h-3.5 w-3.5" />
              {members}
            </span>
          )}
          <span
            title={`${t("dueTooltipPrefix", { defaultValue: "Due: " })}${due}${late ? t("overdueSuffix", { defaultValue: " (Overdue)" }) : ""}`}
            className={cn("ml-auto inline-flex shrink-0 items-center gap-1 whitespace-nowrap", late && "text-destructive")}
          >
            <CalendarIcon aria-hidden="true" className="h-3.5 w-3.5" />
            {due}
          </span>
          <button
            type="button"
            title={t("viewProjectDetails", { defaultValue: "View project details" })}
            aria-label={t("viewProjectDetails", { defaultValue: "View project details" })}
            className="inline-flex h-6 w-6 items-center justify-center rounded hover:bg-muted hover:text-foreground"
            onClick={onOpen}
          >
            <ExternalLinkIcon aria-hidden="true" className="h-3.5 w-3.5" />
          </button>
        </footer>
      )}
    </article>
  );
}
