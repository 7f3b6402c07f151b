// The departments table's level badge and productivity bar.
import { useTranslation } from "react-i18next";

import { barFigures, type DepartmentRow } from "../../../domains/organization/departments/department-table";
import type { State } from "../../../domains/people/team-figures/performance-figures";
import { formatHoursFloor, STATE_LABEL_KEYS, TONE_CLASSES } from "../../../domains/people/team-figures/state-colours";
import { cn } from "../../../lib/cn";
import { Tooltip } from "../../../ui/blocks/tooltip";

const COLOURS: Record<State, string> = {
  productive: "var(--color-productive)",
  idle: "var(--color-idle)",
  break: "var(--color-break)",
  overtime: "var(--color-overtime)",
};

export function DepartmentLevelBadge({ depth }: { depth: number }) {
  const { t } = useTranslation("organization");
  const hint = depth === 0 ? t("departmentsTab.topLevelDept") : t("departmentsTab.levelsBelowTop", { count: depth });
  return (
    <Tooltip content={hint}>
      <span className="inline-flex rounded-md border border-border bg-muted px-1.5 py-0.5 text-xs font-semibold text-foreground">{`L${depth}`}</span>
    </Tooltip>
  );
}

export function DepartmentProductivityBar({ hours }: { hours: DepartmentRow["hours"] }) {
  const { t } = useTranslation("organization");
  const bar = barFigures(hours);
  if (!bar) {
    return (
      <div className="flex items-center gap-2" data-testid="department-bar">
        <div className="h-2 flex-1 rounded-full bg-muted" />
        <span className="w-10 text-right text-xs text-muted-foreground tabular-nums">--</span>
      </div>
    );
  }
  const list = (
    <div className="w-[200px]">
      <p className="mb-1 font-medium">{`${formatHoursFloor(hours.total)} ${t("total")}`}</p>
      {bar.segments.map((s) => (
        <p key={s.state} className="flex items-center gap-2">
          <span aria-hidden="true" className="h-2 w-2 rounded-full" style={{ background: COLOURS[s.state] }} />
          <span className="flex-1">{t(STATE_LABEL_KEYS[s.state])}</span>
          <span className="tabular-nums">{`${formatHoursFloor(s.hours)} (${s.width}%)`}</span>
        </p>
      ))}
    </div>
  );
  return (
    <div className="flex items-center gap-2" data-testid="department-bar">
      <Tooltip content={list} variant="rich" triggerClassName="flex flex-1">
        <div className="relative h-2 flex-1 overflow-hidden rounded-full bg-muted">
          {bar.segments.map((s) => (
            <span key={s.state} className="absolute inset-y-0" style={{ left: `${s.offset}%`, width: `${s.width}%`, background: COLOURS[s.state] }} />
          ))}
        </div>
      </Tooltip>
      <span className={cn("w-10 text-right text-xs font-medium tabular-nums", TONE_CLASSES[bar.tone])}>{`${bar.share}%`}</span>
    </div>
  );
}
