// The header of the project detail dialog: the project's icon tile, name,
// code, status and priority chips (menus for those who may edit the
// details), client, lead, dates and the completion bar.
import { FolderKanban } from "lucide-react";
import { useTranslation } from "react-i18next";

import { COLOR_PALETTE_BY_ID } from "../../../lib/palette";
import { entityId } from "../../../api/records/identity";
import { translateSystemLabel } from "../../../api/records/system-labels";
import type { Project, WorkStatus } from "../../../api/records/work";
import { cn } from "../../../lib/cn";
import { IconTile } from "../../../ui/status/icon-tile";
import { PriorityBadge } from "../../../ui/status/priority-badge";
import { StatusBadge } from "../status-badge";
import { statusColorOf } from "../../../ui/status/status-styles";
import { ChipMenu, type ChipChoice } from "./chip-menu";
import { projectDatesText } from "./project-dates";

const PRIORITY_CHOICES: ReadonlyArray<[key: string, labelKey: string, color: string]> = [
  ["critical", "priorityCritical", COLOR_PALETTE_BY_ID.terracotta.hex],
  ["high", "priorityHigh", COLOR_PALETTE_BY_ID.amber.hex],
  ["medium", "priorityMedium", COLOR_PALETTE_BY_ID.dusty.hex],
  ["low", "priorityLow", COLOR_PALETTE_BY_ID.slate.hex],
];

// A proposal moves only among proposal statuses; any other project only
// among the others.
export function statusChoicesFor(project: Project, statuses: readonly WorkStatus[]): WorkStatus[] {
  const proposal = project.status_details?.category === "proposal";
  return statuses.filter((s) => (s.category === "proposal") === proposal);
}

export type ProjectDetailHeaderProps = {
  project: Project;
  statuses: readonly WorkStatus[];
  leadName: string;
  completion: number;
  hasTasks: boolean;
  canEditDetails: boolean;
  busy: boolean;
  onStatus: (statusId: string) => void;
  onPriority: (priority: string) => void;
};

export function ProjectDetailHeader({
  project,
  statuses,
  leadName,
  completion,
  hasTasks,
  canEditDetails,
  busy,
  onStatus,
  onPriority,
}: ProjectDetailHeaderProps) {
  const { t, i18n } = useTranslation("projects");
  const statusName = project.status_details?.name ?? project.status_name ?? "";
  const statusChoices: ChipChoice[] = statusChoicesFor(project, statuses).map((s) => ({
    key: entityId(s),
    label: translateSystemLabel(s.name, "status"),
    color: statusColorOf(s.name, s.color),
  }));
  const priorityChoices: ChipChoice[] = PRIORITY_CHOICES.map(([key, labelKey, color]) => ({ key, label: t(`common:${labelKey}`), color }));

  return (
    <div className="flex min-w-0 items-start gap-3">
      <IconTile icon={FolderKanban} label={t("projectLabel")} size={40} />
      <div className="min-w-0 flex-1">
        <div className="flex flex-wrap items-center gap-2">
          <h2 className="min-w-0 truncate text-xl font-bold text-foreground">{project.name}</h2>
          {project.code ? <span className="rounded bg-muted px-1.5 py-0.5 font-mono text-xs text-muted-foreground">{project.code}</span> : null}
          <ChipMenu
            chip={statusName ? <StatusBadge status={statusName} color={project.status_details?.color} size="sm" /> : <StatusBadge status={t("statusUnknown")} size="sm" />}
            menuLabel={t("changeStatus")}
            choices={statusChoices}
            editable={canEditDetails}
            busy={busy}
            onChoose={onStatus}
          />
          <ChipMenu
            chip={<PriorityBadge priority={project.priority ?? "medium"} />}
            menuLabel={t("changePriority")}
            choices={priorityChoices}
            editable={canEditDetails}
            busy={busy}
            onChoose={onPriority}
          />
        </div>
        <p className="mt-1 flex flex-wrap gap-x-4 gap-y-1 text-sm text-muted-foreground">
          <span>
            {t("clientText")}: <span className="text-foreground">{project.client_name || "--"}</span>
          </span>
          <span>
            {t("leadLabel")}: <span className="text-foreground">{leadName}</span>
          </span>
          <span className="tabular-nums">{projectDatesText(project.start_date, project.end_date, i18n.language)}</span>
        </p>
        <CompletionBar label={t("completionLabel")} completion={completion} hasTasks={hasTasks} className="mt-2" />
      </div>
    </div>
  );
}

// The share of the project's tasks done; the bar is drawn only when it has
// tasks, in the productive colour once all are done.
export function CompletionBar({ label, completion, hasTasks, className }: { label: string; completion: number; hasTasks: boolean; className?: string }) {
  return (
    <div className={cn("flex max-w-[28rem] items-center gap-3", className)}>
      <span className="text-xs text-muted-foreground">{label}</span>
      <div
        role="progressbar"
        aria-label={label}
        aria-valuemin={0}
        aria-valuemax={100}
        aria-valuenow={completion}
        className="h-1.5 flex-1 overflow-hidden rounded-full bg-muted"
      >
        {hasTasks ? (
          <div className={cn("h-full rounded-full", completion >= 100 ? "bg-productive" : "bg-primary")} style={{ width: `${completion}%` }} />
        ) : null}
      </div>
      <span className="text-xs font-medium text-foreground tabular-nums">{completion}%</span>
    </div>
  );
}
