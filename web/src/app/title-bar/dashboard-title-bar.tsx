// `DashboardTitleBar`: the top 40 px of the dashboard window, which has no
// system frame. The whole bar drags the window; it shows the product mark,
// what kind of day today is for the signed-in employee, today's shift as a
// zoomable timeline, the timer's counter while the timer bar is collapsed or
// hidden, and the window buttons. Render thread only.
import { Briefcase, CalendarHeart, Moon, Palmtree, type LucideIcon } from "lucide-react";
import { useMemo, type MouseEvent } from "react";
import { useTranslation } from "react-i18next";

import { clockBox, LiveText } from "../../ui/widgets/ticking-text";
import { cn } from "../../lib/cn";
import { invoke } from "../../native/bridge";
import type { DayStatus } from "./day-status";
import { ShiftTimeline } from "./shift-timeline";
import { shiftRange } from "./timeline-view";
import { STATE_COLORS } from "../../domains/time/timer-bar/bar-style";
import { STATE_LABEL_KEYS } from "../../domains/time/timer-bar/bar-view";
import { mirrorClockText, mirrorShown, useTimerMirror, type TimerMirror, type TimerUpdate } from "./timer-mirror";
import { useDayStatus } from "./use-day-status";
import { WindowButtons } from "./window-buttons";

const DAY_ICONS: Record<DayStatus["type"], LucideIcon> = {
  holiday: CalendarHeart,
  leave: Palmtree,
  shift: Briefcase,
  off_day: Moon,
};

const DAY_TONES: Record<DayStatus["type"], string> = {
  holiday: "text-warning",
  leave: "text-sage",
  shift: "text-primary",
  off_day: "text-muted-foreground",
};

function startDrag(e: MouseEvent<HTMLElement>): void {
  if (e.button !== 0) return;
  if ((e.target as HTMLElement).closest("button, a, input")) return;
  invoke("plugin:window|start_dragging").catch(() => undefined);
}

const MIRROR_CLOCK = clockBox(8, 0.08, 0);

function MirrorClock({ update }: { update: TimerUpdate }) {
  const source = useMemo(() => mirrorClockText(update), [update]);
  return (
    <LiveText
      className="font-mono text-[13px] font-semibold tabular-nums tracking-[0.08em] text-foreground"
      style={MIRROR_CLOCK.box}
      textStyle={MIRROR_CLOCK.text}
      source={source}
    />
  );
}

function TimerMirrorView({ mirror }: { mirror: TimerMirror }) {
  const { t } = useTranslation("timer");
  if (!mirrorShown(mirror)) return null;
  const { activityState } = mirror.update;
  return (
    <div role="timer" aria-label={t(STATE_LABEL_KEYS[activityState])} className="flex shrink-0 items-center gap-2 px-3">
      <span aria-hidden="true" className="h-2 w-2 rounded-full" style={{ backgroundColor: STATE_COLORS[activityState] }} />
      <span className="text-[10px] font-semibold uppercase tracking-[0.06em] text-muted-foreground">{t(STATE_LABEL_KEYS[activityState])}</span>
      <MirrorClock update={mirror.update} />
    </div>
  );
}

function DayStatusView({ status, showDetail }: { status: DayStatus; showDetail: boolean }) {
  const Icon = DAY_ICONS[status.type];
  const detail = status.type === "shift" ? status.detail : undefined;
  const pill = status.type === "leave" ? status.pill : undefined;
  const pillTone = status.type === "leave" ? status.pillTone : undefined;
  return (
    <div data-testid="day-status" data-day={status.type} className="flex min-w-0 shrink items-center gap-2">
      <span aria-hidden="true" className="mx-1 h-4 w-px bg-border" />
      <Icon aria-hidden="true" className={cn("h-3.5 w-3.5 shrink-0", DAY_TONES[status.type])} />
      <span className={cn("truncate text-xs font-medium", DAY_TONES[status.type])}>{status.label}</span>
      {showDetail && detail ? <span className="shrink-0 font-mono text-[11px] text-muted-foreground">{detail}</span> : null}
      {pill ? (
        <span
          className={cn(
            "shrink-0 rounded-full px-1.5 text-[10px] font-semibold leading-4",
            pillTone === "sage" ? "bg-sage/15 text-sage" : "bg-muted text-muted-foreground",
          )}
        >
          {pill}
        </span>
      ) : null}
    </div>
  );
}

export function DashboardTitleBar() {
  const { today, status, events } = useDayStatus();
  const mirror = useTimerMirror();
  const shift = status?.type === "shift" ? status : null;
  const timeline = shift && shiftRange(shift.shiftStart, shift.shiftEnd) !== null ? shift : null;

  return (
    <header data-testid="dashboard-title-bar" className="flex h-10 shrink-0 items-center gap-2 pl-4" onMouseDown={startDrag}>
      <div className="flex shrink-0 items-center gap-2">
        <span aria-hidden="true" className="h-2 w-2 rounded-full bg-primary" />
        <span className="text-sm font-semibold text-foreground">Corvane</span>
      </div>
      {status ? <DayStatusView status={status} showDetail={!timeline} /> : null}
      {timeline ? (
        <>
          <ShiftTimeline
            shiftStart={timeline.shiftStart}
            shiftEnd={timeline.shiftEnd}
            breaks={timeline.shiftBreaks}
            events={events}
            today={today}
            className="mx-3"
          />
          <TimerMirrorView mirror={mirror} />
        </>
      ) : (
        <>
          <div className="flex-1" />
          <TimerMirrorView mirror={mirror} />
          <div className="flex-1" />
        </>
      )}
      <WindowButtons />
    </header>
  );
}
