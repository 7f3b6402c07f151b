// The pieces every thin bar of the timer states is drawn from, for a member,
// a team or a department: the bar itself, the grey bar of a period with no
// time, the productive share beside it and the list of each state's hours
// that the bar's tip shows.
import type { HTMLAttributes } from "react";

import { cn } from "../../../lib/cn";
import type { ShareTone, State, StateSegment } from "./performance-figures";
import { formatHoursFloor, STATE_COLOURS, TONE_CLASSES } from "./state-colours";

export type StateSegmentsTrackProps = HTMLAttributes<HTMLDivElement> & { segments: readonly StateSegment[] };

export function StateSegmentsTrack({ segments, className, ...rest }: StateSegmentsTrackProps) {
  return (
    <div className={cn("relative h-2 overflow-hidden rounded-full bg-muted", className)} {...rest}>
      {segments.map((s) => (
        <span key={s.state} className="absolute inset-y-0" style={{ left: `${s.offset}%`, width: `${s.width}%`, background: STATE_COLOURS[s.state] }} />
      ))}
    </div>
  );
}

export function NoTimeStateBar({ className, ...rest }: HTMLAttributes<HTMLDivElement>) {
  return (
    <div className={cn("flex items-center gap-2", className)} {...rest}>
      <div className="h-2 flex-1 rounded-full bg-muted" />
      <span className="w-10 text-right text-xs tabular-nums text-muted-foreground">--</span>
    </div>
  );
}

export function ShareFigure({ share, tone }: { share: number; tone: ShareTone }) {
  return <span className={cn("w-10 text-right text-xs font-medium tabular-nums", TONE_CLASSES[tone])}>{`${share}%`}</span>;
}

export type StateHoursListProps = {
  // The first line, the whole period's hours with its word ("7h 30m total").
  heading: string;
  segments: readonly StateSegment[];
  stateLabel: (state: State) => string;
};

export function StateHoursList({ heading, segments, stateLabel }: StateHoursListProps) {
  return (
    <>
      <p className="mb-1 font-medium">{heading}</p>
      {segments.map((s) => (
        <p key={s.state} className="flex items-center gap-2">
          <span aria-hidden="true" className="h-2 w-2 rounded-full" style={{ background: STATE_COLOURS[s.state] }} />
          <span className="flex-1">{stateLabel(s.state)}</span>
          <span className="tabular-nums">{`${formatHoursFloor(s.hours)} (${s.width}%)`}</span>
        </p>
      ))}
    </>
  );
}
