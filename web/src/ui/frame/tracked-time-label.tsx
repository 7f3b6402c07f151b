// The auto-tracked time of a task row, amber once it reaches the estimate.
import { Clock } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { formatHoursMinutes } from "../../lib/format-duration";
import { Tooltip } from "../blocks/tooltip";
import { lightIcon } from "../design/light-icon";

// Drawn in the rows of long lists: the light form of the icon.
const ClockIcon = lightIcon(Clock);

export type TrackedTimeLabelProps = { minutes: number; estimatedHours?: number; className?: string };

export function TrackedTimeLabel(props: TrackedTimeLabelProps) {
  const { t } = useTranslation("common");
  return <TrackedTime {...props} tips={{ auto: t("trackedAutoTooltip"), over: t("trackedOverEstimateTooltip") }} />;
}

export type TrackedTimeTips = { auto: string; over: string };

// The label with its hints already translated, for a list whose rows share one translation.
export function TrackedTime({ minutes, estimatedHours = 0, className, tips }: TrackedTimeLabelProps & { tips: TrackedTimeTips }) {
  if (!(minutes > 0)) return null;
  const over = estimatedHours > 0 && minutes >= estimatedHours * 60;
  const tip = over ? `${tips.over}\n${tips.auto}` : tips.auto;
  const whole = Math.floor(minutes / 60);
  return (
    <Tooltip content={tip} maxWidth={260}>
      <span
        data-over-estimate={over || undefined}
        className={cn("inline-flex items-center gap-1 text-xs tabular-nums", over ? "text-amber" : "text-muted-foreground", className)}
      >
        <ClockIcon aria-hidden="true" className="h-3 w-3" />
        {formatHoursMinutes(whole, minutes - whole * 60)}
      </span>
    </Tooltip>
  );
}
