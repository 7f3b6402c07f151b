// The goals page's export: one row per shown goal, in three sections.
import { formatGoalDate } from "../../domains/goals/goal-helpers/goal-due";
import { goalStatusLabelKey } from "../../domains/goals/goal-helpers/goal-styles";
import type { GoalView } from "../../domains/goals/goal-view";
import type { ExportRow, ExportSection } from "../../ui/export/export-columns";
import type { GoalsTab } from "./goals-tabs";

type Translate = (key: string, options?: Record<string, unknown>) => string;

export type GoalsExport = { title: string; description: string; data: ExportRow[]; sections: ExportSection[]; filename: string; pdfTitle: string };

export function goalsExport(goals: readonly GoalView[], tab: GoalsTab, t: Translate): GoalsExport {
  const data = goals.map((g) => ({
    title: g.title,
    owner: g.owner_name,
    type: g.type,
    status: t(goalStatusLabelKey(g)),
    target: g.target_value,
    current: g.current_value,
    progress: `${g.progress_percentage}%`,
    due_date: g.due_date ? formatGoalDate(g.due_date, "MMM d, yyyy") : "--",
    difficulty: g.difficulty || "--",
  }));
  const sections: ExportSection[] = [
    {
      key: "info",
      label: t("goalsPage.exportGoalInfo"),
      columns: [
        { key: "title", header: t("goalsPage.exportTitleColumn") },
        { key: "owner", header: t("goalsPage.exportAssignedTo") },
        { key: "type", header: t("goalsPage.exportTypeColumn") },
        { key: "status", header: t("goalsPage.exportStatusColumn") },
      ],
    },
    {
      key: "progress",
      label: t("goalsPage.exportProgressColumn"),
      columns: [
        { key: "target", header: t("goalsPage.targetValueLabel") },
        { key: "current", header: t("goalsPage.currentValueLabel") },
        { key: "progress", header: t("goalsPage.exportProgressColumn") },
        { key: "due_date", header: t("goalsPage.exportDueDate") },
      ],
    },
    { key: "meta", label: "Meta", columns: [{ key: "difficulty", header: t("goalsPage.exportDifficulty") }] },
  ];
  return {
    title: t("goalsPage.exportGoalsTitle"),
    description: t("goalsPage.exportGoalsDescription", { count: data.length }),
    data,
    sections,
    filename: `goals-${tab}`,
    pdfTitle: t(tab === "my_goals" ? "goalsPage.pdfMyGoals" : "goalsPage.pdfOrgGoals"),
  };
}
