// The smaller blocks of the work-item dialog: its header with the progress,
// the status and priority choices, the hours with their ceiling and budget
// hints, and the links to the user's notebooks.
import { useNavigate } from "react-router";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import { translateSystemLabel } from "../../../api/records/system-labels";
import type { WorkStatus } from "../../../api/records/work";
import { cn } from "../../../lib/cn";
import { formatDuration, formatHoursMinutes } from "../../../lib/format-duration";
import { buttonSecondary, chip } from "../../../ui/design/recipes";
import { InlineField } from "./inline-field";
import { Select } from "../../../ui/selects/select";
import { PriorityBadge } from "../../../ui/status/priority-badge";
import { StatusBadge } from "../status-badge";
import type { BudgetHint, ShownFigures, WorkItemType } from "./work-item-figures";
import { useLinkedNotebooks } from "./work-item-queries";

const KIND_COLOR: Record<WorkItemType, string> = {
  milestone: "var(--color-sage)",
  task: "var(--color-dusty-blue, #6F8FB0)",
  subtask: "var(--color-slate, #708090)",
};

export function WorkItemHeader({ type, title, figures }: { type: WorkItemType; title: string; figures: ShownFigures }) {
  const { t } = useTranslation("tasks");
  const barClass = figures.percent >= 100 ? "bg-productive" : figures.percent > 80 ? "bg-primary" : "bg-primary/60";
  return (
    <div className="space-y-2">
      <span className={chip.sm} style={{ borderColor: KIND_COLOR[type], color: KIND_COLOR[type] }}>
        {t(`workItem.kind.${type}`)}
      </span>
      <h2 className="text-lg font-semibold text-foreground">{title}</h2>
      {figures.estimate > 0 ? (
        <div className="flex items-center gap-3" aria-label={t("workItem.progress")}>
          <div className="h-2 flex-1 overflow-hidden rounded-full bg-muted">
            <div className={cn("h-full rounded-full", barClass)} style={{ width: `${figures.percent}%` }} />
          </div>
          <span className="text-xs text-muted-foreground tabular-nums">
            {formatDuration(figures.tracked)} / {formatDuration(figures.estimate)} ({figures.percent}%)
          </span>
        </div>
      ) : null}
    </div>
  );
}

export type WorkItemStatusProps = {
  type: WorkItemType;
  statuses: readonly WorkStatus[];
  statusId: string;
  statusName: string;
  colorMap?: Readonly<Record<string, string>>;
  readOnly: boolean;
  saving: boolean;
  onChange: (statusId: string) => void;
};

export function WorkItemStatus({ type, statuses, statusId, statusName, colorMap, readOnly, saving, onChange }: WorkItemStatusProps) {
  const group = type === "milestone" ? "status" : "taskStatus";
  const colorOf = (id: string, name: string) => colorMap?.[id] ?? colorMap?.[name.toLowerCase()];
  if (readOnly) return <StatusBadge status={statusName} color={colorOf(statusId, statusName)} category={group} />;
  const known = statuses.some((s) => entityId(s) === statusId);
  const value = known ? statusId : (statuses.find((s) => s.name === statusName) ? entityId(statuses.find((s) => s.name === statusName)!) : "");
  return (
    <Select
      value={value}
      onChange={onChange}
      disabled={saving}
      placeholder={translateSystemLabel(statusName, group) || undefined}
      options={statuses.map((s) => ({
        value: entityId(s),
        label: translateSystemLabel(s.name, group),
        dotColor: s.color || colorOf(entityId(s), s.name ?? ""),
      }))}
    />
  );
}

export const PRIORITY_CHOICES = [
  { value: "critical", color: "#D32F2F" },
  { value: "high", color: "#FB923C" },
  { value: "medium", color: "#FFC107" },
  { value: "low", color: "#888888" },
] as const;

export function WorkItemPriority({ priority, readOnly, saving, onChange }: { priority: string; readOnly: boolean; saving: boolean; onChange: (p: string) => void }) {
  const { t } = useTranslation("common");
  if (readOnly) return <PriorityBadge priority={priority} />;
  const labels: Record<string, string> = { critical: t("priorityCritical"), high: t("priorityHigh"), medium: t("priorityMedium"), low: t("priorityLow") };
  return (
    <Select
      value={priority}
      onChange={onChange}
      disabled={saving}
      options={PRIORITY_CHOICES.map((p) => ({ value: p.value, label: labels[p.value] ?? p.value, triangleColor: p.color }))}
    />
  );
}

export type WorkItemHoursProps = {
  type: WorkItemType;
  aggregated: boolean;
  figures: ShownFigures;
  estimatedHours: number;
  rollupMinutes: number;
  ceiling: number | null;
  readOnly: boolean;
  hints: readonly BudgetHint[];
  allocation: { unassignedMinutes: number; days: number; onOpen: () => void } | null;
  onSaveEstimate: (value: string) => Promise<unknown>;
};

export function WorkItemHours(props: WorkItemHoursProps) {
  const { t } = useTranslation("tasks");
  const { figures, type } = props;
  const reached = type !== "milestone" && figures.estimate > 0 && figures.tracked >= figures.estimate;
  const trackedClass = reached ? "text-idle" : "text-foreground";

  if (type === "milestone") {
    if (!(figures.estimate > 0)) return null;
    return (
      <div className="grid grid-cols-2 gap-4 text-sm">
        <Figure label={t("workItem.totalEstimated")}>{formatDuration(figures.estimate)}</Figure>
        <Figure label={t("workItem.totalTracked")}>
          {formatDuration(figures.tracked)} / {formatDuration(figures.estimate)}
        </Figure>
      </div>
    );
  }

  const minutes = Math.round(props.rollupMinutes);
  return (
    <section aria-label={t("workItem.hours")} className="space-y-2">
      <div className="grid grid-cols-1 gap-4 text-sm sm:grid-cols-2">
        <Figure label={t("workItem.estimatedHours")}>
          {props.aggregated ? (
            formatDuration(figures.estimate)
          ) : (
            <InlineField
              label={t("workItem.estimatedHours")}
              inputType="number"
              value={String(props.estimatedHours || "")}
              readOnly={props.readOnly}
              onSave={props.onSaveEstimate}
              display={
                <span>
                  {props.estimatedHours > 0 ? formatDuration(props.estimatedHours) : <span className="text-muted-foreground">{t("workItem.notSet")}</span>}
                  {props.ceiling !== null ? (
                    <span className="text-muted-foreground">{t("workItem.maxHours", { hours: props.ceiling, unit: t("common:hoursAbbrev") })}</span>
                  ) : null}
                </span>
              }
            />
          )}
        </Figure>
        <Figure label={t("workItem.trackedHours")}>
          <span className={trackedClass}>
            {props.aggregated
              ? `${formatDuration(figures.tracked)} / ${formatDuration(figures.estimate)}`
              : formatHoursMinutes(Math.floor(minutes / 60), minutes % 60)}
            {!props.aggregated && figures.estimate > 0 ? ` / ${formatDuration(figures.estimate)}` : ""}
          </span>
          {!props.aggregated ? <div className="text-xs text-muted-foreground">{t("common:trackedAutoTooltip")}</div> : null}
        </Figure>
      </div>
      {props.aggregated ? <p className="text-xs text-muted-foreground">{t("workItem.hoursFromSubtasks")}</p> : null}
      {props.hints.map((hint) => (
        <p key={hint.kind} className="text-xs text-idle" role="note">
          {hint.kind === "role"
            ? t("workItem.roleBudgetExceeded", { role: hint.role, hours: hint.over.toFixed(1) })
            : t("workItem.seatBudgetExceeded", {
                name: hint.name ?? t("workItem.thisAssignee"),
                projected: hint.projected.toFixed(1),
                over: hint.over.toFixed(1),
                perSeat: hint.perSeat.toFixed(0),
                role: hint.role,
              })}
        </p>
      ))}
      {props.allocation ? (
        <div className="flex items-center gap-3 text-xs text-muted-foreground">
          <button type="button" className={cn(buttonSecondary, "h-8 px-3 text-xs")} onClick={props.allocation.onOpen}>
            {t("workItem.allocateUnassigned")}
          </button>
          <span>
            {props.allocation.unassignedMinutes > 0
              ? t("workItem.unassignedAmount", { amount: formatDuration(props.allocation.unassignedMinutes / 60) })
              : t("workItem.noUnassigned")}
          </span>
        </div>
      ) : null}
    </section>
  );
}

function Figure({ label, children }: { label: string; children: React.ReactNode }) {
  return (
    <div>
      <div className="mb-1 text-xs text-muted-foreground">{label}</div>
      <div className="text-sm font-medium">{children}</div>
    </div>
  );
}

export const NOTEBOOK_LINKS_SHOWN = 4;

export function WorkItemLinks({ taskId }: { taskId: string }) {
  const { t } = useTranslation("tasks");
  const navigate = useNavigate();
  const notebooks = useLinkedNotebooks(taskId).data ?? [];
  if (notebooks.length === 0) return null;
  return (
    <div className="flex flex-wrap items-center gap-2 text-sm">
      <span className="text-muted-foreground">{t("workItem.yourNotes")}</span>
      {notebooks.slice(0, NOTEBOOK_LINKS_SHOWN).map((n) => (
        <button key={entityId(n)} type="button" className={cn(chip.sm, "hover:bg-card")} onClick={() => navigate(`/notebook?n=${encodeURIComponent(entityId(n))}`)}>
          {n.title}
        </button>
      ))}
      {notebooks.length > NOTEBOOK_LINKS_SHOWN ? <span className="text-xs text-muted-foreground">+{notebooks.length - NOTEBOOK_LINKS_SHOWN}</span> : null}
    </div>
  );
}
