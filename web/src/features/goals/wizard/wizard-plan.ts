// The rules of the goal creation wizard: what a chosen template sets, who
// may be given the goal, how its target reads, and the goal it posts. Pure.
import type { GoalTemplate } from "../../../api/records/people";
import { GOAL_MEASUREMENT_UNITS, type MeasurementUnit, type TemplateCategoryId } from "../../../domains/goals/catalogue/catalogue-data";
import { assignableEmployees } from "../../../domains/goals/goal-helpers/goal-assignees";
import { defaultGoalPeriod, type GoalPeriod } from "./goal-periods";

// The first of the category's units with the template's value; several
// share a value, and the wizard knows no measurement type to tell them apart.
export function wizardUnitIndex(category: TemplateCategoryId, unit: string): number {
  return Math.max(
    GOAL_MEASUREMENT_UNITS[category].findIndex((u) => u.value === unit),
    0,
  );
}

export function wizardUnit(category: TemplateCategoryId, index: number): MeasurementUnit | undefined {
  return GOAL_MEASUREMENT_UNITS[category][index];
}

export type ChosenTemplate = {
  template: GoalTemplate;
  title: string;
  description: string;
  target: number;
  unitIndex: number;
  timeFrame: string;
  difficulty: string;
  period: GoalPeriod;
};

export function chooseTemplate(category: TemplateCategoryId, template: GoalTemplate, today: Date): ChosenTemplate {
  const timeFrame = template.timeFrame || "weekly";
  return {
    template,
    title: template.title,
    description: template.description,
    target: template.defaultTarget ?? 0,
    unitIndex: wizardUnitIndex(category, template.unit),
    timeFrame,
    difficulty: template.difficulty || "medium",
    period: defaultGoalPeriod(timeFrame, today),
  };
}

export function goalTargetText(unit: MeasurementUnit | undefined, target: number, currencySign: string): string {
  if (unit?.measurementType === "currency") return `${currencySign}${target}`;
  if (unit?.value === "%") return `${target}%`;
  return String(target);
}

type Person = { _id?: unknown; id?: unknown; team_id?: unknown; department_id?: unknown; access_level?: unknown; status?: { is_active?: boolean } };

// Those who may own a goal the signed-in employee creates: the active
// people their access level reaches.
export function assignablePeople<T extends Person>(employees: readonly T[], me: Person | null | undefined): T[] {
  return assignableEmployees(
    employees.filter((e) => e.status?.is_active !== false),
    me,
  );
}

// Without the right to manage goals, a goal is always the creator's own.
export function goalOwner(canEditGoals: boolean, assignee: string, myId: string): string {
  return canEditGoals && assignee !== "" ? assignee : myId;
}

export type NewGoalBody = {
  title: string;
  description?: string;
  target_value: number;
  unit: string;
  start_date?: string;
  due_date?: string;
  status: "notStarted";
  user_id: string;
  category: TemplateCategoryId;
  time_frame: string;
  difficulty: string;
  reward_type: "points";
  reward_amount: number;
  template_id: string;
  template_source: "template";
  award_snapshot: { title: string; description: string; icon: string; category: string; reward_points: number };
};

export function newGoalBody(category: TemplateCategoryId, chosen: ChosenTemplate, ownerId: string, currencySign: string): NewGoalBody {
  const unit = wizardUnit(category, chosen.unitIndex);
  const { template } = chosen;
  const body: NewGoalBody = {
    title: chosen.title.trim(),
    target_value: chosen.target,
    unit: unit ? (unit.measurementType === "currency" ? currencySign : unit.value) : "",
    status: "notStarted",
    user_id: ownerId,
    category,
    time_frame: chosen.timeFrame,
    difficulty: chosen.difficulty,
    reward_type: "points",
    reward_amount: template.rewardPoints ?? 0,
    template_id: template.id,
    template_source: "template",
    award_snapshot: {
      title: template.award.title,
      description: template.award.description,
      icon: template.award.icon,
      category: template.award.category,
      reward_points: template.rewardPoints ?? 0,
    },
  };
  if (chosen.description.trim() !== "") body.description = chosen.description.trim();
  if (chosen.period.start) body.start_date = chosen.period.start;
  if (chosen.period.end) body.due_date = chosen.period.end;
  return body;
}
