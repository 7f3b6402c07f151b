// Structure: the new project's milestones and the tasks under them. Built
// when first shown (from the phases, the preset or three defaults), then
// edited here; a phased budget's milestones are its phases and stay as
// they are.
import { Plus } from "lucide-react";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";

import { buttonSecondary, card } from "../../../../ui/design/recipes";
import { cn } from "../../../../lib/cn";
import { milestoneCapacityHours } from "../../presets";
import { sequenceDateBounds } from "../../wizard-budget";
import { newWizardRowId, UNASSIGNED_BUCKET, type WizardErrors, type WizardSetState, type WizardState } from "../wizard-state";
import { StructureMilestoneCard } from "./structure-milestone-card";
import {
  addTask,
  buildStructure,
  newStructureMilestone,
  removeMilestone,
  removeTask,
  updateMilestone,
  updateTask,
} from "./structure-plan";
import { StructureTaskList } from "./structure-task-list";

export type WizardStructureStepProps = {
  state: WizardState;
  setState: WizardSetState;
  errors: WizardErrors;
  canCreateTasks: boolean;
  canCreateMilestones: boolean;
};

export function WizardStructureStep({ state, setState, errors, canCreateTasks, canCreateMilestones }: WizardStructureStepProps) {
  const { t } = useTranslation("projects");
  const [unfolded, setUnfolded] = useState<ReadonlySet<string>>(new Set());
  const phased = state.budget_type === "phased";

  useEffect(() => {
    if (state.structurePopulated) return;
    const names = {
      kickoff: t("defaultMilestoneKickoff"),
      development: t("defaultMilestoneDevelopment"),
      delivery: t("defaultMilestoneDelivery"),
    };
    setState((current) =>
      current.structurePopulated ? current : { ...current, ...buildStructure(current, { canCreateMilestones, canCreateTasks }, names, newWizardRowId) },
    );
  }, [state.structurePopulated, canCreateMilestones, canCreateTasks, setState, t]);

  const toggle = (key: string, open?: boolean) =>
    setUnfolded((current) => {
      const next = new Set(current);
      if (open ?? !next.has(key)) next.add(key);
      else next.delete(key);
      return next;
    });
  const taskList = (key: string, capacity: number | null) => (
    <StructureTaskList
      tasks={state.structureTasks[key] ?? []}
      open={unfolded.has(key)}
      onToggle={() => toggle(key)}
      onAdd={() => {
        setState((current) => ({ ...current, structureTasks: addTask(current.structureTasks, key, newWizardRowId) }));
        toggle(key, true);
      }}
      onUpdate={(id, fieldName, value) =>
        setState((current) => ({ ...current, structureTasks: updateTask(current.structureTasks, key, id, fieldName, value) }))
      }
      onRemove={(id) => setState((current) => ({ ...current, structureTasks: removeTask(current.structureTasks, key, id) }))}
      t={t}
      capacity={capacity}
    />
  );

  const description = phased
    ? t("wizardStructurePhasedDesc")
    : state.project_type === "client"
      ? t("wizardStructureClientDesc")
      : t("wizardStructureInternalDesc");
  const unassigned = state.structureTasks[UNASSIGNED_BUCKET] ?? [];
  const showUnassigned = canCreateTasks && (!canCreateMilestones || unassigned.length > 0);
  const milestones = canCreateMilestones ? state.milestones : [];

  return (
    <div className="flex flex-col gap-4">
      <div>
        <h3 className="text-base font-semibold text-foreground">{t("wizardProjectStructure")}</h3>
        <p className="text-sm text-muted-foreground">{description}</p>
      </div>
      {errors.milestones ? (
        <p role="alert" className="rounded-md border border-destructive/40 bg-destructive/10 px-3 py-2 text-sm text-destructive">
          {errors.milestones}
        </p>
      ) : null}
      {milestones.map((milestone, index) => (
        <StructureMilestoneCard
          key={milestone.id}
          milestone={milestone}
          currency={state.currency}
          readOnly={phased}
          bounds={sequenceDateBounds(milestones, index, (m) => m.start_date, (m) => m.due_date, state.start_date, state.end_date)}
          canRemove={!(state.project_type === "client" && milestones.length <= 1)}
          onChange={(fieldName, value) => setState((current) => ({ ...current, milestones: updateMilestone(current.milestones, milestone.id, fieldName, value) }))}
          onRemove={() => setState((current) => ({ ...current, ...removeMilestone(current, milestone.id) }))}
        >
          {canCreateTasks ? taskList(milestone.id, milestoneCapacityHours(milestone.start_date, milestone.due_date)) : null}
        </StructureMilestoneCard>
      ))}
      {showUnassigned ? (
        <section className={cn(card, "flex flex-col gap-2 border-dashed p-3")} aria-label={t("presetUnassignedTasks")}>
          <h4 className="text-sm font-semibold text-foreground">{t("presetUnassignedTasks")}</h4>
          <p className="text-xs text-muted-foreground">{canCreateMilestones ? t("presetPhasedNote") : t("presetNoMilestonePermissionNote")}</p>
          {taskList(UNASSIGNED_BUCKET, null)}
        </section>
      ) : null}
      {!phased && canCreateMilestones ? (
        <button
          type="button"
          className={cn(buttonSecondary, "self-start")}
          onClick={() => setState((current) => ({ ...current, milestones: [...current.milestones, newStructureMilestone(newWizardRowId)] }))}
        >
          <Plus aria-hidden="true" className="h-4 w-4" />
          {t("wizardAddMilestone")}
        </button>
      ) : null}
    </div>
  );
}
