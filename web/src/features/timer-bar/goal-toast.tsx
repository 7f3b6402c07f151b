// `GoalCompletedToast`: each `goal-completed` heard in the timer window shows
// a dark toast above the bottom edge for 6 s (a click closes it earlier): the
// goal's title and the completion text, with points, a trophy and a green
// frame for automatic goals. A newer goal replaces the one showing. Single
// event loop; its one timer ends with the component.
import { Check, Trophy } from "lucide-react";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";

import { field, subscribe } from "../../windows/window-events";
import { ATTRIBUTION_COLORS } from "../../domains/time/timer-bar/bar-style";
import "./timer-bar.css";

export const GOAL_TOAST_MS = 6_000;

export type GoalToastPayload = { title: string; rewardPoints: number; trackingType: string };

function asGoal(payload: unknown): GoalToastPayload | null {
  const title = field(payload, "title");
  if (typeof title !== "string") return null;
  const points = Number(field(payload, "rewardPoints"));
  const trackingType = field(payload, "trackingType");
  return { title, rewardPoints: Number.isFinite(points) ? points : 0, trackingType: typeof trackingType === "string" ? trackingType : "" };
}

export function GoalCompletedToast() {
  const { t } = useTranslation("timer");
  const [goal, setGoal] = useState<{ payload: GoalToastPayload; serial: number } | null>(null);

  useEffect(() => {
    let serial = 0;
    return subscribe("goal-completed", (payload) => {
      const parsed = asGoal(payload);
      if (parsed) setGoal({ payload: parsed, serial: ++serial });
    });
  }, []);

  useEffect(() => {
    if (!goal) return;
    const timer = setTimeout(() => setGoal(null), GOAL_TOAST_MS);
    return () => clearTimeout(timer);
  }, [goal]);

  if (!goal) return null;
  const { title, rewardPoints, trackingType } = goal.payload;
  const automatic = trackingType === "auto";
  const withPoints = automatic && rewardPoints > 0;
  return (
    <div
      key={goal.serial}
      role="status"
      onClick={() => setGoal(null)}
      className="corvane-goal-toast fixed bottom-2 left-1/2 z-50 flex w-[280px] -translate-x-1/2 cursor-pointer items-center gap-2 rounded-lg border bg-neutral-900 px-3 py-2 text-white shadow-floating"
      style={{ borderColor: automatic ? "#2F6B3A" : "rgba(255,255,255,0.12)" }}
    >
      {automatic ? (
        <Trophy aria-hidden="true" className="h-4 w-4 shrink-0" style={{ color: ATTRIBUTION_COLORS.pin }} />
      ) : (
        <Check aria-hidden="true" className="h-4 w-4 shrink-0 text-emerald-400" />
      )}
      <div className="min-w-0 flex-1">
        <div className="truncate text-xs font-semibold">{title}</div>
        <div className="text-[11px] text-white/70">
          {withPoints ? t("goalCompletedWithPoints", { points: rewardPoints }) : t("goalCompleted")}
        </div>
      </div>
      {withPoints ? (
        <span className="shrink-0 rounded px-1.5 text-[11px] font-semibold" style={{ color: ATTRIBUTION_COLORS.pin }}>
          +{rewardPoints}
        </span>
      ) : null}
    </div>
  );
}
