// The wizard's last step: what the template fixes, the period and the
// owner the user chooses, the reward, and the footer with the create button.
import { Target, Trophy } from "lucide-react";
import { useMemo, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { useDepartments, useEmployees, useTeams } from "../../../api/resources/people/organisation";
import { useRoles } from "../../../api/resources/people/roles";
import { GOAL_TEMPLATE_CATEGORIES, type TemplateCategoryId } from "../../../domains/goals/catalogue/catalogue-data";
import { EmployeePicker } from "../../../domains/people/selects/employee-picker";
import { cn } from "../../../lib/cn";
import { useAuthStore } from "../../../stores/auth-store";
import { buttonPrimary, chip } from "../../../ui/design/recipes";
import { LabelledField } from "../../../ui/selects/select-field";
import { DIFFICULTY_LABEL_KEYS, TIME_FRAME_LABEL_KEYS } from "../templates/template-plan";
import { CATEGORY_STYLES, DIFFICULTY_CHIP_STYLES } from "./category-styles";
import { GoalPeriodPicker } from "./goal-period-picker";
import { assignablePeople, goalTargetText, wizardUnit, type ChosenTemplate } from "./wizard-plan";

export type WizardConfigureStepProps = {
  category: TemplateCategoryId;
  chosen: ChosenTemplate;
  currencySign: string;
  canEditGoals: boolean;
  assignee: string;
  onAssigneeChange: (id: string) => void;
  onPeriodChange: (start: string, end: string) => void;
};

function Fact({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="min-w-0">
      <dt className="text-xs text-muted-foreground">{label}</dt>
      <dd className="mt-0.5 truncate text-sm font-medium text-foreground">{children}</dd>
    </div>
  );
}

export function WizardConfigureStep({ category, chosen, currencySign, canEditGoals, assignee, onAssigneeChange, onPeriodChange }: WizardConfigureStepProps) {
  const { t } = useTranslation("goals");
  const me = useAuthStore((s) => s.employee);
  const employees = useEmployees();
  const departments = useDepartments();
  const teams = useTeams();
  const roles = useRoles();
  const people = useMemo(() => assignablePeople(employees.data ?? [], me), [employees.data, me]);
  const unit = wizardUnit(category, chosen.unitIndex);
  const style = CATEGORY_STYLES[category];
  const difficultyKey = DIFFICULTY_LABEL_KEYS[chosen.difficulty];
  const frameKey = TIME_FRAME_LABEL_KEYS[chosen.timeFrame];

  return (
    <div className="flex flex-col gap-4">
      <section className="rounded-xl border border-border p-4" aria-label={chosen.title}>
        <h3 className="font-semibold text-foreground">{chosen.title}</h3>
        {chosen.description ? <p className="mt-0.5 text-sm text-muted-foreground">{chosen.description}</p> : null}
        <dl className="mt-3 grid grid-cols-2 gap-3 sm:grid-cols-4">
          <Fact label={t("wizard.targetLabelStep")}>{goalTargetText(unit, chosen.target, currencySign)}</Fact>
          <Fact label={t("wizard.measurementUnitLabel")}>{unit ? t(`catalogue.units.${unit.labelKey}`, unit.label) : "—"}</Fact>
          <Fact label={t("wizard.difficultyLabel")}>
            <span className={cn(chip.sm, DIFFICULTY_CHIP_STYLES[chosen.difficulty])}>{difficultyKey ? t(difficultyKey) : chosen.difficulty}</span>
          </Fact>
          <Fact label={t("wizard.timeFrameLabel")}>{frameKey ? t(frameKey) : chosen.timeFrame}</Fact>
        </dl>
      </section>
      <div className="grid grid-cols-1 items-end gap-4 sm:grid-cols-2">
        <LabelledField label={t("wizard.periodLabel")}>
          {(ids) => <GoalPeriodPicker id={ids.id} timeFrame={chosen.timeFrame} startDate={chosen.period.start} dueDate={chosen.period.end} onChange={onPeriodChange} />}
        </LabelledField>
        {canEditGoals && people.length > 1 ? (
          <div className="flex min-w-0 flex-col justify-end">
            <EmployeePicker
              employees={people}
              departments={departments.data ?? []}
              teams={teams.data ?? []}
              roles={roles.data ?? []}
              value={assignee}
              onChange={onAssigneeChange}
              label={t("wizard.assignTo")}
            />
          </div>
        ) : (
          <div className="flex min-w-0 flex-col justify-end">
            <p className="flex h-[38px] items-center text-sm text-muted-foreground" data-testid="goal-for-yourself">
              {t("wizard.forYourself")}
            </p>
          </div>
        )}
      </div>
      <div className={cn("flex items-center gap-3 rounded-xl border p-4", style.tint, style.border)}>
        <Trophy aria-hidden="true" className={cn("h-6 w-6 shrink-0", style.text)} />
        <div className="min-w-0">
          <p className="text-sm text-foreground">
            <span className="text-lg font-semibold tabular-nums">{chosen.template.rewardPoints ?? 0}</span> {t("wizard.rewardPointsLabel")}
          </p>
          <p className="truncate text-xs text-muted-foreground">
            {t("wizard.awardedOnCompletionText")} {chosen.template.award.title}
          </p>
        </div>
      </div>
    </div>
  );
}

export type WizardConfigureFooterProps = { category: TemplateCategoryId; chosen: ChosenTemplate; creating: boolean; onCreate: () => void };

export function WizardConfigureFooter({ category, chosen, creating, onCreate }: WizardConfigureFooterProps) {
  const { t } = useTranslation("goals");
  const label = GOAL_TEMPLATE_CATEGORIES.find((c) => c.id === category)?.label ?? category;
  const parts = [
    t(`catalogue.templateCategories.${category}`, label),
    TIME_FRAME_LABEL_KEYS[chosen.timeFrame] ? t(TIME_FRAME_LABEL_KEYS[chosen.timeFrame]!) : chosen.timeFrame,
    DIFFICULTY_LABEL_KEYS[chosen.difficulty] ? t(DIFFICULTY_LABEL_KEYS[chosen.difficulty]!) : chosen.difficulty,
  ];
  return (
    <div className="flex w-full items-center justify-between gap-3">
      <span className="min-w-0 truncate text-xs text-muted-foreground">{parts.join(" · ")}</span>
      <button type="button" className={buttonPrimary} disabled={creating || chosen.title.trim() === ""} onClick={onCreate}>
        <Target aria-hidden="true" className="h-4 w-4" />
        {creating ? t("wizard.creatingLoadingBtn") : t("wizard.createGoalBtn")}
      </button>
    </div>
  );
}
