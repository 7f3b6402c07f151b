// The head of a project's page: name, code, the status and priority chips
// (menus for those who may edit the details), the proposal's next step, the
// client, lead and dates where the project has them, the completion and the
// delete button.
import { Trash2 } from "lucide-react";
import { useTranslation } from "react-i18next";

import { COLOR_PALETTE_BY_ID } from "../../../lib/palette";
import { entityId } from "../../../api/records/identity";
import { translateSystemLabel } from "../../../api/records/system-labels";
import type { Project, WorkStatus } from "../../../api/records/work";
import { iconButton } from "../../../ui/design/recipes";
import { ChipMenu, type ChipChoice } from "../../../domains/projects/detail/chip-menu";
import { CompletionBar } from "../../../domains/projects/detail/project-detail-header";
import { projectDateText } from "../../../domains/projects/detail/project-dates";
import { ProposalActions } from "../widgets/proposal-actions";
import { PriorityBadge } from "../../../ui/status/priority-badge";
import { StatusBadge } from "../../../domains/projects/status-badge";
import { statusColorOf } from "../../../ui/status/status-styles";
import { cn } from "../../../lib/cn";
import { dayNumberOf } from "../../../lib/calendar-days";
import { statusMenuEntries } from "./project-status-menu";

// The menu's own labels: these four are written the same in every language.
const PRIORITY_CHOICES: readonly ChipChoice[] = [
  { key: "critical", label: "Critical", color: COLOR_PALETTE_BY_ID.terracotta.hex },
  { key: "high", label: "High", color: COLOR_PALETTE_BY_ID.amber.hex },
  { key: "medium", label: "Medium", color: COLOR_PALETTE_BY_ID.dusty.hex },
  { key: "low", label: "Low", color: COLOR_PALETTE_BY_ID.slate.hex },
];

const present = (value: unknown) => typeof value === "string" && value.trim() !== "";

export type ProjectPageHeaderProps = {
  project: Project;
  statuses: readonly WorkStatus[];
  leadName: string;
  completion: number;
  hasTasks: boolean;
  canEditDetails: boolean;
  busy: boolean;
  onStatus: (status: WorkStatus) => void;
  onPriority: (priority: string) => void;
  // Absent without the right to delete.
  deleteLabel?: string;
  deleting: boolean;
  onDelete: () => void;
};

export function ProjectPageHeader(props: ProjectPageHeaderProps) {
  const { project, statuses, leadName, completion, hasTasks, canEditDetails, busy, onStatus, onPriority } = props;
  const { t, i18n } = useTranslation("projects");
  const statusName = project.status_details?.name ?? project.status_name ?? "";
  const entries = statusMenuEntries(project, statuses);
  const from = translateSystemLabel(statusName, "status");
  const statusChoices: ChipChoice[] = entries.map(({ status, reachable }) => ({
    key: entityId(status),
    label: translateSystemLabel(status.name, "status"),
    color: statusColorOf(status.name, status.color),
    disabled: !reachable,
    hint: reachable ? undefined : t("statusNotReachableHint", { from }),
  }));
  const chooseStatus = (key: string) => {
    const chosen = entries.find((e) => entityId(e.status) === key);
    if (chosen) onStatus(chosen.status);
  };
  const dateText = (value: unknown) => (dayNumberOf(value) === null ? "—" : projectDateText(value, i18n.language));
  const meta = [
    present(project.client_name) ? <span key="client">{`${t("clientText")}: ${project.client_name}`}</span> : null,
    leadName ? <span key="lead">{`${t("leadLabel")}: ${leadName}`}</span> : null,
    present(project.start_date) || present(project.end_date) ? (
      <span key="dates" className="tabular-nums">{`${dateText(project.start_date)} → ${dateText(project.end_date)}`}</span>
    ) : null,
  ]
    .filter((part) => part !== null)
    .flatMap((part, index) => (index === 0 ? [part] : [<span key={`sep-${index}`}> · </span>, part]));

  return (
    <header className="flex min-w-0 items-start gap-4">
      <div className="min-w-0 flex-1">
        <div className="flex flex-wrap items-center gap-2">
          <h1 className="min-w-0 truncate text-2xl font-bold text-foreground">{project.name}</h1>
          {project.code ? <span className="rounded bg-muted px-1.5 py-0.5 font-mono text-xs text-muted-foreground">{project.code}</span> : null}
          <ChipMenu
            chip={<StatusBadge status={statusName || t("statusUnknown")} color={project.status_details?.color} size="sm" />}
            menuLabel={t("changeStatus")}
            choices={statusChoices}
            editable={canEditDetails}
            busy={busy}
            menuClassName="min-w-[140px] max-h-[240px] overflow-y-auto"
            onChoose={chooseStatus}
          />
          <ChipMenu
            chip={<PriorityBadge priority={project.priority ?? "medium"} />}
            menuLabel={t("changePriority")}
            choices={PRIORITY_CHOICES}
            editable={canEditDetails}
            busy={busy}
            menuClassName="min-w-[120px]"
            onChoose={onPriority}
          />
          <ProposalActions project={project} />
        </div>
        {meta.length > 0 ? <p className="mt-1 text-sm text-muted-foreground">{meta}</p> : null}
        <CompletionBar label={t("completionText")} completion={completion} hasTasks={hasTasks} className="mt-3" />
      </div>
      {props.deleteLabel ? (
        <button
          type="button"
          className={cn(iconButton, "hover:text-destructive")}
          aria-label={props.deleteLabel}
          title={props.deleteLabel}
          disabled={props.deleting}
          onClick={props.onDelete}
        >
          <Trash2 aria-hidden="true" className="h-4 w-4" />
        </button>
      ) : null}
    </header>
  );
}
