// The head of a project, in the project detail dialog and on the project's
// own page alike: name, code, the status and priority chips (menus for those
// who may edit the details), the client, lead and dates, and the completion
// bar. The dialog shows the project's icon tile and every line of the meta
// even when empty; the page shows only what the project has, and takes its
// own extras beside the chips and at the end of the row.
import { FolderKanban } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { COLOR_PALETTE_BY_ID } from "../../../lib/palette";
import { entityId } from "../../../api/records/identity";
import { translateSystemLabel } from "../../../api/records/system-labels";
import type { Project, WorkStatus } from "../../../api/records/work";
import { cn } from "../../../lib/cn";
import { dayNumberOf } from "../../../lib/calendar-days";
import { IconTile } from "../../../ui/status/icon-tile";
import { PriorityBadge } from "../../../ui/status/priority-badge";
import { StatusBadge } from "../status-badge";
import { statusColorOf } from "../../../ui/status/status-styles";
import { ChipMenu, type ChipChoice } from "./chip-menu";
import type { ProjectFigures } from "./project-figures";
import type { ProjectDetailFlags } from "./project-flags";
import { projectDatesText, projectDateText } from "./project-dates";
import { statusChoicesFor, statusMenuEntries } from "./project-status-menu";

export type ProjectHeaderFrame = "dialog" | "page";

const PRIORITIES: ReadonlyArray<[key: string, labelKey: string, label: string, color: string]> = [
  ["critical", "priorityCritical", "Critical", COLOR_PALETTE_BY_ID.terracotta.hex],
  ["high", "priorityHigh", "High", COLOR_PALETTE_BY_ID.amber.hex],
  ["medium", "priorityMedium", "Medium", COLOR_PALETTE_BY_ID.dusty.hex],
  ["low", "priorityLow", "Low", COLOR_PALETTE_BY_ID.slate.hex],
];

const present = (value: unknown) => typeof value === "string" && value.trim() !== "";

export type ProjectHeaderProps = {
  frame: ProjectHeaderFrame;
  project: Project;
  statuses: readonly WorkStatus[];
  leadName: string;
  completion: number;
  hasTasks: boolean;
  canEditDetails: boolean;
  busy: boolean;
  onStatus: (status: WorkStatus) => void;
  onPriority: (priority: string) => void;
  // Beside the chips (the page's proposal step).
  extras?: ReactNode;
  // At the end of the row (the page's delete button).
  trailing?: ReactNode;
};

// What the header shows of a project and whether its chips open, read the
// same way by the dialog and the page from the detail's shared figures.
export function projectHeaderFacts(
  project: Project,
  statuses: readonly WorkStatus[],
  leadName: string,
  figures: ProjectFigures,
  flags: ProjectDetailFlags,
): Pick<ProjectHeaderProps, "project" | "statuses" | "leadName" | "completion" | "hasTasks" | "canEditDetails"> {
  return { project, statuses, leadName, completion: figures.completion, hasTasks: figures.stats.taskCount > 0, canEditDetails: flags.details };
}

// The dialog offers the statuses of the project's family as they come; the
// page offers them in order and holds the moves a proposal may not make.
function useStatusChoices(frame: ProjectHeaderFrame, project: Project, statuses: readonly WorkStatus[]): ChipChoice[] {
  const { t } = useTranslation("projects");
  const entries =
    frame === "dialog" ? statusChoicesFor(project, statuses).map((status) => ({ status, reachable: true })) : statusMenuEntries(project, statuses);
  const from = translateSystemLabel(project.status_details?.name ?? project.status_name ?? "", "status");
  return entries.map(({ status, reachable }) => ({
    key: entityId(status),
    label: translateSystemLabel(status.name, "status"),
    color: statusColorOf(status.name, status.color),
    ...(frame === "page" ? { disabled: !reachable, hint: reachable ? undefined : t("statusNotReachableHint", { from }) } : {}),
  }));
}

export function ProjectHeader(props: ProjectHeaderProps) {
  const { frame, project, statuses, canEditDetails, busy, onStatus, onPriority } = props;
  const { t } = useTranslation("projects");
  const statusName = project.status_details?.name ?? project.status_name ?? "";
  const statusChoices = useStatusChoices(frame, project, statuses);
  // The page's menu labels are written the same in every language.
  const priorityChoices: ChipChoice[] = PRIORITIES.map(([key, labelKey, label, color]) => ({
    key,
    label: frame === "page" ? label : t(`common:${labelKey}`),
    color,
  }));
  const chooseStatus = (key: string) => {
    const chosen = statuses.find((s) => entityId(s) === key);
    if (chosen) onStatus(chosen);
  };
  const dialog = frame === "dialog";
  const Heading = dialog ? "h2" : "h1";
  const Frame = dialog ? "div" : "header";

  return (
    <Frame className={cn("flex min-w-0 items-start", dialog ? "gap-3" : "gap-4")}>
      {dialog ? <IconTile icon={FolderKanban} label={t("projectLabel")} size={40} /> : null}
      <div className="min-w-0 flex-1">
        <div className="flex flex-wrap items-center gap-2">
          <Heading className={cn("min-w-0 truncate font-bold text-foreground", dialog ? "text-xl" : "text-2xl")}>{project.name}</Heading>
          {project.code ? <span className="rounded bg-muted px-1.5 py-0.5 font-mono text-xs text-muted-foreground">{project.code}</span> : null}
          <ChipMenu
            chip={<StatusBadge status={statusName || t("statusUnknown")} color={dialog && !statusName ? undefined : project.status_details?.color} size="sm" />}
            menuLabel={t("changeStatus")}
            choices={statusChoices}
            editable={canEditDetails}
            busy={busy}
            menuClassName={dialog ? undefined : "min-w-[140px] max-h-[240px] overflow-y-auto"}
            onChoose={chooseStatus}
          />
          <ChipMenu
            chip={<PriorityBadge priority={project.priority ?? "medium"} />}
            menuLabel={t("changePriority")}
            choices={priorityChoices}
            editable={canEditDetails}
            busy={busy}
            menuClassName={dialog ? undefined : "min-w-[120px]"}
            onChoose={onPriority}
          />
          {props.extras}
        </div>
        {dialog ? <DialogMeta project={project} leadName={props.leadName} /> : <PageMeta project={project} leadName={props.leadName} />}
        <CompletionBar
          label={t(dialog ? "completionLabel" : "completionText")}
          completion={props.completion}
          hasTasks={props.hasTasks}
          className={dialog ? "mt-2" : "mt-3"}
        />
      </div>
      {props.trailing}
    </Frame>
  );
}

function DialogMeta({ project, leadName }: { project: Project; leadName: string }) {
  const { t, i18n } = useTranslation("projects");
  return (
    <p className="mt-1 flex flex-wrap gap-x-4 gap-y-1 text-sm text-muted-foreground">
      <span>
        {t("clientText")}: <span className="text-foreground">{project.client_name || "--"}</span>
      </span>
      <span>
        {t("leadLabel")}: <span className="text-foreground">{leadName}</span>
      </span>
      <span className="tabular-nums">{projectDatesText(project.start_date, project.end_date, i18n.language)}</span>
    </p>
  );
}

function PageMeta({ project, leadName }: { project: Project; leadName: string }) {
  const { t, i18n } = useTranslation("projects");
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
  return meta.length > 0 ? <p className="mt-1 text-sm text-muted-foreground">{meta}</p> : null;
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
