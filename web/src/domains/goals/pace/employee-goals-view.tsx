// One member's goals opened from the organization tab; a plain list with a
// back action until the member view lands.
import { ChevronLeft } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import type { GoalView } from "../goal-view";
import { GoalPaceList } from "./goal-pace-list";

export type EmployeeGoalsViewProps = {
  employeeName: string;
  goals: readonly GoalView[];
  view: "list" | "timeline";
  onBack: () => void;
  onGoalClick: (goal: GoalView) => void;
  // The timeline is a page part; the page hands it in.
  timeline?: ReactNode;
};

export function EmployeeGoalsView({ employeeName, goals, view, onBack, onGoalClick, timeline }: EmployeeGoalsViewProps) {
  const { t } = useTranslation("goals");
  return (
    <div className="flex flex-col gap-4">
      <button type="button" onClick={onBack} className="inline-flex w-fit items-center gap-1 rounded-md border border-border px-2 py-1 text-sm">
        <ChevronLeft aria-hidden="true" className="h-4 w-4" />
        {t("goalsPage.backToOrganization")}
      </button>
      <h2 className="text-lg font-semibold">{employeeName}</h2>
      {view === "timeline" && timeline ? timeline : <GoalPaceList goals={goals} onGoalClick={onGoalClick} />}
    </div>
  );
}
