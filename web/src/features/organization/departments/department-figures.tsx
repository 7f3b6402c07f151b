// The departments table's level badge and productivity bar.
import { useTranslation } from "react-i18next";

import { barFigures, type DepartmentRow } from "../../../domains/organization/departments/department-table";
import { NoTimeStateBar, ShareFigure, StateHoursList, StateSegmentsTrack } from "../../../domains/people/team-figures/state-bar-parts";
import { formatHoursFloor, STATE_LABEL_KEYS } from "../../../domains/people/team-figures/state-colours";
import { Tooltip } from "../../../ui/blocks/tooltip";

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
  if (!bar) return <NoTimeStateBar data-testid="department-bar" />;
  const list = (
    <div className="w-[200px]">
      <StateHoursList heading={`${formatHoursFloor(hours.total)} ${t("total")}`} segments={bar.segments} stateLabel={(state) => t(STATE_LABEL_KEYS[state])} />
    </div>
  );
  return (
    <div className="flex items-center gap-2" data-testid="department-bar">
      <Tooltip content={list} variant="rich" triggerClassName="flex flex-1">
        <StateSegmentsTrack segments={bar.segments} className="flex-1" />
      </Tooltip>
      <ShareFigure share={bar.share} tone={bar.tone} />
    </div>
  );
}
