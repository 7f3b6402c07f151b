// The goal's progress updates, newest first, on a line of dots.
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { formatGoalDate } from "../goal-helpers/goal-due";
import { progressColorClasses } from "../goal-helpers/goal-styles";
import { formatGoalValue } from "../goal-helpers/goal-values";
import type { GoalView } from "../goal-view";
import { sectionTitle } from "./detail-parts";
import { progressHistoryRows } from "./goal-detail-rules";

export function GoalHistory({ goal }: { goal: GoalView }) {
  const { t } = useTranslation("goals");
  const rows = progressHistoryRows(goal);
  if (rows.length === 0) return null;
  return (
    <section className="space-y-2">
      <h3 className={sectionTitle}>{t("goalDetail.progressHistory", "Progress History")}</h3>
      <ol aria-label={t("goalDetail.progressHistory", "Progress History")}>
        {rows.map((row, index) => (
          <li key={`${row.date}-${index}`} className="relative flex gap-3 pb-3 last:pb-0">
            {index < rows.length - 1 ? <span aria-hidden="true" className="absolute left-[5px] top-3 h-full w-px bg-border" /> : null}
            <span
              aria-hidden="true"
              className={cn(
                "relative mt-1 h-[11px] w-[11px] shrink-0 rounded-full border-2 border-primary",
                index === 0 ? "bg-primary" : "bg-card",
              )}
            />
            <div className="min-w-0 flex-1">
              <div className="flex flex-wrap items-baseline justify-between gap-2">
                <span className={cn("font-mono text-sm font-semibold", progressColorClasses(row.percent).text)}>
                  {formatGoalValue(goal, row.value)} ({row.percent}%)
                </span>
                <span className="text-xs text-muted-foreground">{formatGoalDate(row.date, "MMM d, yyyy h:mm a")}</span>
              </div>
              {row.note ? <p className="text-sm text-foreground">{row.note}</p> : null}
              {row.updatedBy ? (
                <p className="text-xs text-muted-foreground">{t("goalDetail.historyByPrefix", "by {{name}}", { name: row.updatedBy })}</p>
              ) : null}
            </div>
          </li>
        ))}
      </ol>
    </section>
  );
}
