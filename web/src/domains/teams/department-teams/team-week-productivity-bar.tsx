// `TeamWeekProductivityBar`: one team's week as a bar of the timer states with
// the productive share beside it; resting the pointer on the bar lists the
// week's total and each state's hours above it. The day is taken once, when
// the bar is first shown, so a dialog left open past midnight keeps its week.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { useTeamActivitySummary } from "../../../api/resources/time/time-entries";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { localToday } from "../../people/add-member/add-member-rules";
import type { State } from "../../people/team-figures/performance-figures";
import { NoTimeStateBar, ShareFigure } from "../../people/team-figures/state-bar-parts";
import { formatHoursRounded, weekActivity } from "./week-activity";

// The theme's state colours, with the stated ones where a theme has none.
const COLOURS: Record<State, string> = {
  productive: "var(--color-productive, #4CAF50)",
  idle: "var(--color-idle, #FFC107)",
  break: "var(--color-break, #D32F2F)",
  overtime: "var(--color-overtime, #7C3AED)",
};
const NAMES: Record<State, string> = { productive: "Productive", idle: "Idle", break: "Break", overtime: "Overtime" };

export type TeamWeekProductivityBarProps = { teamId: string };

export function TeamWeekProductivityBar({ teamId }: TeamWeekProductivityBarProps) {
  const { t } = useTranslation("department");
  const [day] = useState(() => localToday());
  const summary = useTeamActivitySummary(teamId, day, "week");
  const week = weekActivity(summary.data);
  if (!week) {
    return <NoTimeStateBar className="min-w-[140px]" data-testid="team-week-bar" />;
  }
  // The list floats above the page, so the table's own scrolling cannot cut it.
  const list = (
    <div className="w-[180px]">
      <p className="mb-1 font-medium">{`${formatHoursRounded(week.total)} ${t("thisWeekLabel")}`}</p>
      {week.segments.map((s) => (
        <p key={s.state} className="flex items-center gap-2">
          <span aria-hidden="true" className="h-2 w-2 rounded-full" style={{ background: COLOURS[s.state] }} />
          <span className="flex-1">{NAMES[s.state]}</span>
          <span className="tabular-nums">{formatHoursRounded(s.hours)}</span>
        </p>
      ))}
    </div>
  );
  return (
    <div className="flex min-w-[140px] items-center gap-2" data-testid="team-week-bar">
      <Tooltip content={list} variant="rich" triggerClassName="flex flex-1">
        <div className="relative h-2 flex-1 overflow-hidden rounded-full bg-muted">
          {week.segments.map((s) => (
            <span key={s.state} className="absolute inset-y-0" style={{ left: `${s.offset}%`, width: `${s.width}%`, background: COLOURS[s.state] }} />
          ))}
        </div>
      </Tooltip>
      <ShareFigure share={week.share} tone={week.tone} />
    </div>
  );
}
