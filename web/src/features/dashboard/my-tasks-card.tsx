// Every task assigned to the signed-in employee, with its priority, due date
// and status.
import { ListChecks } from "lucide-react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../api/records/identity";
import { PriorityBadge } from "../../ui/status/priority-badge";
import { StatusBadge } from "../../domains/projects/status-badge";
import { CardNote, DashboardCard } from "./dashboard-card";
import { dayOf } from "./local-dates";
import { useMyTasks } from "./my-work";

export function MyTasksCard() {
  const { t } = useTranslation("dashboard");
  const { tasks, isLoading } = useMyTasks();
  return (
    <DashboardCard title={t("myTasks")} icon={ListChecks}>
      {isLoading ? (
        <CardNote>{t("loadingTasks")}</CardNote>
      ) : tasks.length === 0 ? (
        <CardNote>{t("noTasksAssigned")}</CardNote>
      ) : (
        <ul className="flex flex-col divide-y divide-border">
          {tasks.map((task, i) => (
            <li key={entityId(task) || i} className="flex items-center gap-3 py-2 first:pt-0 last:pb-0">
              <div className="min-w-0 flex-1">
                <p className="truncate text-sm font-medium text-foreground">{task.title}</p>
                {task.due_date ? (
                  <p className="text-xs text-muted-foreground tabular-nums">{t("taskDue", { date: dayOf(task.due_date) })}</p>
                ) : null}
              </div>
              {task.priority ? <PriorityBadge priority={task.priority} /> : null}
              <StatusBadge status={task.status_name || "pending"} category="taskStatus" size="sm" />
            </li>
          ))}
        </ul>
      )}
    </DashboardCard>
  );
}
