// Who owns the goal, where it sits, its dates and how it is measured.
import { Calendar, Check } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { InitialsAvatar } from "../goal-helpers/initials-avatar";
import { formatGoalDate, goalDueInfo } from "../goal-helpers/goal-due";
import { formatMeasurement } from "../goal-helpers/goal-values";
import type { GoalView } from "../goal-view";

function Fact({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="min-w-0 space-y-1">
      <dt className="text-xs text-muted-foreground">{label}</dt>
      <dd className="flex min-w-0 flex-wrap items-center gap-1.5 text-sm text-foreground">{children}</dd>
    </div>
  );
}

export function GoalDetailFacts({ goal }: { goal: GoalView }) {
  const { t } = useTranslation("goals");
  const due = goalDueInfo(goal, (key, options) => t(key, options), new Date());
  const place = goal.department_name || goal.team_name;
  return (
    <dl className="grid grid-cols-2 gap-4 rounded-xl border border-border p-4">
      <Fact label={t("goalDetail.ownerLabel", "Owner")}>
        <InitialsAvatar name={goal.owner_name} size="sm" />
        <span className="truncate">{goal.owner_name}</span>
      </Fact>
      {place ? (
        <Fact label={t("goalDetail.departmentTeam", "Department / Team")}>
          {goal.department_name}
          {goal.team_name ? ` / ${goal.team_name}` : null}
        </Fact>
      ) : null}
      <Fact label={t("goalDetail.detailTimeline", "Timeline")}>
        <Calendar aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
        <span>
          {formatGoalDate(goal.start_date, "MMM d")} – {formatGoalDate(goal.due_date, "MMM d, yyyy")}
        </span>
        {due.detail ? <span className={cn("text-xs", due.colorClass)}>{due.detail}</span> : null}
      </Fact>
      <Fact label={t("goalDetail.detailMeasurement", "Measurement")}>{formatMeasurement(goal)}</Fact>
      {goal.completed_at ? (
        <Fact label={t("goalDetail.detailCompleted", "Completed")}>
          <Check aria-hidden="true" className="h-4 w-4 text-sage" />
          {formatGoalDate(goal.completed_at, "MMM d, yyyy")}
        </Fact>
      ) : null}
    </dl>
  );
}
