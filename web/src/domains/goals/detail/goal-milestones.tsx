// The goal's milestones in their stored order, the current step marked.
import { Check } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { formatGoalDate } from "../goal-helpers/goal-due";
import type { GoalMilestone } from "../goal-view";
import { sectionTitle } from "./detail-parts";
import { milestoneMarks, type MilestoneMark } from "./goal-detail-rules";

function Mark({ mark }: { mark: MilestoneMark }) {
  if (mark === "done")
    return (
      <span data-mark="done" className="flex h-5 w-5 shrink-0 items-center justify-center rounded-full bg-sage text-white">
        <Check aria-hidden="true" className="h-3 w-3" />
      </span>
    );
  if (mark === "current")
    return (
      <span data-mark="current" className="flex h-5 w-5 shrink-0 items-center justify-center rounded-full border-2 border-primary">
        <span className="h-2 w-2 rounded-full bg-primary" />
      </span>
    );
  return <span data-mark="upcoming" className="h-5 w-5 shrink-0 rounded-full border-2 border-border opacity-60" />;
}

export function GoalMilestones({ milestones }: { milestones: GoalMilestone[] }) {
  const { t } = useTranslation("goals");
  const marks = milestoneMarks(milestones);
  const done = marks.filter((mark) => mark === "done").length;
  return (
    <section className="space-y-2">
      <h3 className={sectionTitle}>
        {t("goalDetail.milestonesLabel", "Milestones")} ({done}/{milestones.length})
      </h3>
      <ul className="space-y-2">
        {milestones.map((milestone, index) => {
          const mark = marks[index] ?? "upcoming";
          return (
            <li key={milestone.id} data-testid="goal-milestone" className="flex gap-3 rounded-lg border border-border p-3">
              <Mark mark={mark} />
              <div className="min-w-0 flex-1 space-y-0.5">
                <p className={cn("text-sm font-medium", mark === "done" ? "text-sage" : "text-foreground")}>{milestone.title}</p>
                {milestone.description ? <p className="text-xs text-muted-foreground">{milestone.description}</p> : null}
                <p className="text-xs text-muted-foreground">
                  {t("goalDetail.milestoneDuePrefix", "Due {{date}}", { date: formatGoalDate(milestone.target_date, "MMM d, yyyy") })}
                  {milestone.completed_date
                    ? ` · ${t("goalDetail.milestoneCompletedPrefix", "Completed {{date}}", { date: formatGoalDate(milestone.completed_date, "MMM d, yyyy") })}`
                    : null}
                </p>
              </div>
            </li>
          );
        })}
      </ul>
    </section>
  );
}
