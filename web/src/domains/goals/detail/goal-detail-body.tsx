// The scrolling body of the goal detail, top to bottom: progress, reward,
// history, facts, time elapsed, milestones and tags.
import { Clock, Tag } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { progressColorClasses } from "../goal-helpers/goal-styles";
import { formatGoalValue } from "../goal-helpers/goal-values";
import type { GoalView } from "../goal-view";
import { sectionTitle } from "./detail-parts";
import { timeElapsedPercent } from "./goal-detail-rules";
import { GoalDetailFacts } from "./goal-detail-facts";
import { GoalHistory } from "./goal-history";
import { GoalMilestones } from "./goal-milestones";
import { GoalRewardPanel } from "./goal-reward-panel";

function ProgressBox({ goal }: { goal: GoalView }) {
  const { t } = useTranslation("goals");
  const colors = progressColorClasses(goal.progress_percentage);
  const columns = [
    { key: "start", label: t("goalDetail.startLabel", "Start"), value: goal.start_value, className: "text-foreground" },
    { key: "current", label: t("goalDetail.currentLabel", "Current"), value: goal.current_value, className: colors.text },
    { key: "target", label: t("goalDetail.targetHeaderLabel", "Target"), value: goal.target_value, className: "text-foreground" },
  ];
  return (
    <section className="rounded-xl border border-border bg-muted/40 p-4">
      <div className="flex items-baseline justify-between">
        <span className="text-sm font-medium text-foreground">{t("goalDetail.progressLabel", "Progress")}</span>
        <span className={cn("font-mono text-xl font-semibold", colors.text)}>{goal.progress_percentage}%</span>
      </div>
      <div
        role="progressbar"
        aria-valuenow={Math.min(100, goal.progress_percentage)}
        aria-valuemin={0}
        aria-valuemax={100}
        aria-label={t("goalDetail.progressLabel", "Progress")}
        className={cn("mt-2 h-2 overflow-hidden rounded-full", colors.tint)}
      >
        <div className={cn("h-full rounded-full", colors.bar)} style={{ width: `${Math.min(100, goal.progress_percentage)}%` }} />
      </div>
      <dl className="mt-3 grid grid-cols-3 gap-2 text-center">
        {columns.map((column) => (
          <div key={column.key}>
            <dt className="text-xs text-muted-foreground">{column.label}</dt>
            <dd className={cn("font-mono text-sm font-semibold", column.className)}>{formatGoalValue(goal, column.value)}</dd>
          </div>
        ))}
      </dl>
    </section>
  );
}

function TimeElapsed({ goal }: { goal: GoalView }) {
  const { t } = useTranslation("goals");
  const percent = timeElapsedPercent(goal, new Date());
  return (
    <section className="rounded-xl border border-border p-3">
      <div className="flex items-center justify-between text-sm">
        <span className="inline-flex items-center gap-1.5 text-muted-foreground">
          <Clock aria-hidden="true" className="h-4 w-4" />
          {t("goalDetail.timeElapsed", "Time Elapsed")}
        </span>
        <span className="font-mono font-medium text-foreground">{percent}%</span>
      </div>
      <div className="mt-2 h-1 overflow-hidden rounded-full bg-muted">
        <div className="h-full rounded-full bg-muted-foreground/50" style={{ width: `${percent}%` }} />
      </div>
    </section>
  );
}

function Tags({ tags }: { tags: string[] }) {
  const { t } = useTranslation("goals");
  return (
    <section className="space-y-2">
      <h3 className={sectionTitle}>{t("goalDetail.tagsLabel", "Tags")}</h3>
      <ul className="flex flex-wrap gap-2">
        {tags.map((tag) => (
          <li key={tag} className="inline-flex items-center gap-1 rounded-full border border-border px-2 py-0.5 text-xs text-muted-foreground">
            <Tag aria-hidden="true" className="h-3 w-3" />
            {tag}
          </li>
        ))}
      </ul>
    </section>
  );
}

export function GoalDetailBody({ goal }: { goal: GoalView }) {
  const showElapsed = goal.status !== "completed" && goal.status !== "cancelled";
  return (
    <div className="space-y-4">
      <ProgressBox goal={goal} />
      <GoalRewardPanel goal={goal} />
      <GoalHistory goal={goal} />
      <GoalDetailFacts goal={goal} />
      {showElapsed ? <TimeElapsed goal={goal} /> : null}
      {goal.milestones.length > 0 ? <GoalMilestones milestones={goal.milestones} /> : null}
      {goal.tags.length > 0 ? <Tags tags={goal.tags} /> : null}
    </div>
  );
}
