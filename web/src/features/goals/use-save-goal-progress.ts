// Saving a progress value from the update dialog: the goal is read afresh
// first (so progress others saved since the list loaded stays in its
// history), then one PATCH; only a save that takes the goal to completed
// posts its award and opens the celebration. The award's failure is not the
// save's: it stays silent and the celebration still shows.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { useCreateAward } from "../../api/resources/people/awards";
import { goalsApi, useUpdateGoal } from "../../api/resources/people/goals";
import { useSingleRun } from "../../lib/use-single-run";
import { buildGoalLookups, toGoalView, type GoalView } from "../../domains/goals/goal-view";
import { planProgressSave, type Celebration } from "../../domains/goals/progress/progress-plan";
import { toast } from "../../ui/toast/toast-store";

export type SaveGoalProgress = {
  // Resolves true when the dialog may close.
  save: (goal: GoalView, value: number, note: string) => Promise<boolean>;
  saving: boolean;
  celebration: Celebration | null;
  dismissCelebration: () => void;
};

const NO_LOOKUPS = buildGoalLookups([], [], []);

export function useSaveGoalProgress(me: { id: string; name: string }, canManageGoals: boolean): SaveGoalProgress {
  const { t } = useTranslation("goals");
  const updateGoal = useUpdateGoal();
  const createAward = useCreateAward();
  // One click, one request: a second click before the first settles is ignored.
  const { running: saving, run } = useSingleRun();
  const [celebration, setCelebration] = useState<Celebration | null>(null);

  const save = async (goal: GoalView, value: number, note: string): Promise<boolean> => {
    if (goal.owner_id !== me.id && !canManageGoals) {
      toast.error(t("goalsPage.youDoNotHavePermissionUpdateGoal"));
      return false;
    }
    const saved = await run(async () => {
      try {
        const fresh = toGoalView(await goalsApi.getById(goal.id), NO_LOOKUPS);
        // Names come from the list; what decides the save comes from the read.
        const current: GoalView = { ...goal, ...pick(fresh), owner_id: fresh.owner_id || goal.owner_id };
        const plan = planProgressSave({ goal: current, value, note, me, now: new Date(), t });
        await updateGoal.mutateAsync({ id: goal.id, data: plan.body });
        if (plan.award) {
          try {
            await createAward.mutateAsync(plan.award);
          } catch {
            // The goal is completed either way; the award is not the user's to retry.
          }
        }
        if (plan.celebration) setCelebration(plan.celebration);
        toast.success(t(plan.toastKey));
        return true;
      } catch {
        toast.error(t("goalsPage.failedToUpdateProgress"));
        return false;
      }
    });
    return saved ?? false;
  };

  return { save, saving, celebration, dismissCelebration: () => setCelebration(null) };
}

function pick(g: GoalView): Partial<GoalView> {
  const { title, status, target_value, unit, progress_history, tracking_type, difficulty, reward_amount, award_snapshot } = g;
  return { title, status, target_value, unit, progress_history, tracking_type, difficulty, reward_amount, ...(award_snapshot ? { award_snapshot } : {}) };
}

