// The four figures every employee who tracks time sees: today's and this
// week's tracked work, assigned tasks with those due today, and goals on track.
import { CalendarDays, CheckSquare, Clock, Target } from "lucide-react";
import { useTranslation } from "react-i18next";

import { StatCard, StatGrid } from "../../ui/blocks/stat-grid";
import { employeeStats, hoursAndMinutes } from "./employee-stats";
import { useMyGoals, useMyTasks, useMyTimeEntries } from "./my-work";

export function EmployeeStatCards() {
  const { t } = useTranslation("dashboard");
  const now = new Date();
  const { entries } = useMyTimeEntries(now);
  const { tasks } = useMyTasks();
  const { goals } = useMyGoals();
  const stats = employeeStats(entries, tasks, goals, now);
  const hours = (seconds: number) => hoursAndMinutes(seconds, t("common:hoursAbbrev"), t("common:minutesAbbrev"));

  return (
    <StatGrid cols={4}>
      <StatCard title={t("employeeTodaysHours")} value={hours(stats.todaySeconds)} subtitle={t("employeeTargetHours")} icon={Clock} variant="primary" />
      <StatCard title={t("employeeThisWeek")} value={hours(stats.weekSeconds)} subtitle={t("employeeWeekTarget")} icon={CalendarDays} variant="success" />
      <StatCard
        title={t("employeeTasksAssigned")}
        value={stats.tasksAssigned}
        subtitle={stats.dueToday > 0 ? t("employeeDueToday", { count: stats.dueToday }) : t("employeeNoneDueToday")}
        icon={CheckSquare}
        variant="warning"
      />
      <StatCard
        title={t("employeeGoalsProgress")}
        value={stats.goalsPercent === null ? "—" : `${stats.goalsPercent}%`}
        subtitle={
          stats.goalsTotal > 0
            ? t("employeeOnTrack", { onTrack: stats.goalsOnTrack, total: stats.goalsTotal })
            : t("employeeNoGoals")
        }
        icon={Target}
      />
    </StatGrid>
  );
}
