// Recording new progress on a goal: the new value and an optional note, the
// percentage it will show, and a notice when saving will complete the goal.
// The page saves; while it does, the buttons wait, and a failed save leaves
// what was typed in place.
import { Save, Trophy } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { ProgressTrack } from "../../../ui/blocks/progress-track";
import { buttonPrimary, buttonSecondary, field } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { progressColorClasses } from "../goal-helpers/goal-styles";
import { displayGoalNumber, formatGoalValue } from "../goal-helpers/goal-values";
import type { GoalView } from "../goal-view";

export type UpdateProgressDialogProps = {
  goal: GoalView;
  onClose: () => void;
  onSave: (value: number, note: string) => void;
  saving?: boolean;
};

// An empty or unreadable field counts as 0.
export function typedValue(text: string): number {
  const n = Number(text.trim() === "" ? 0 : text);
  return Number.isFinite(n) ? n : 0;
}

export function previewPercent(goal: Pick<GoalView, "target_value">, value: number): number {
  return goal.target_value > 0 ? Math.min(100, Math.round((value / goal.target_value) * 100)) : 0;
}

export function showsCompletionNotice(goal: Pick<GoalView, "target_value" | "status">, value: number): boolean {
  return goal.target_value > 0 && value >= goal.target_value && goal.status !== "completed";
}

export function UpdateProgressDialog({ goal, onClose, onSave, saving = false }: UpdateProgressDialogProps) {
  const { t } = useTranslation("goals");
  const [text, setText] = useState(() => String(displayGoalNumber(goal, goal.current_value)));
  const [note, setNote] = useState("");
  const value = typedValue(text);
  const pct = previewPercent(goal, value);
  const colors = progressColorClasses(pct);

  return (
    <Modal
      open
      onClose={onClose}
      size="sm"
      title={t("progressDialog.updateProgressDialog")}
      footer={
        <div className="flex justify-end gap-2">
          <button type="button" className={buttonSecondary} onClick={onClose} disabled={saving}>
            {t("progressDialog.cancel")}
          </button>
          <button type="button" className={buttonPrimary} onClick={() => onSave(value, note)} disabled={saving} aria-busy={saving}>
            <Save aria-hidden="true" className="h-4 w-4" />
            {t("progressDialog.saveProgress")}
          </button>
        </div>
      }
    >
      <div className="flex flex-col gap-4">
        <div>
          <p className="font-medium">{goal.title}</p>
          <p className="text-sm text-muted-foreground">
            {t("progressDialog.targetLabel")} {formatGoalValue(goal, goal.target_value)}
          </p>
        </div>
        <div className="flex flex-col gap-1.5">
          <div className="flex items-center justify-between text-sm">
            <span>{t("progressDialog.progressLabel")}</span>
            <span className={cn("font-mono font-semibold", colors.text)}>{pct}%</span>
          </div>
          <ProgressTrack percent={pct} label={t("progressDialog.progressLabel")} className={cn("h-2", colors.tint)} fillClassName={cn("transition-[width]", colors.bar)} />
        </div>
        <label className="flex flex-col gap-1.5 text-sm">
          <span>
            {t("progressDialog.currentValueLabel")} ({goal.unit || t("progressDialog.unitsFallback")})
          </span>
          <input type="number" min={0} step="any" className={field} value={text} onChange={(e) => setText(e.target.value)} disabled={saving} />
        </label>
        <label className="flex flex-col gap-1.5 text-sm">
          <span>{t("progressDialog.noteOptionalLabel")}</span>
          <textarea
            rows={2}
            className={cn(field, "h-auto py-2")}
            placeholder={t("progressDialog.checkInPlaceholder")}
            value={note}
            onChange={(e) => setNote(e.target.value)}
            disabled={saving}
          />
        </label>
        {showsCompletionNotice(goal, value) ? (
          <div role="status" className="flex items-start gap-3 rounded-md border border-amber/40 bg-amber/15 p-3 text-sm">
            <Trophy aria-hidden="true" className="h-5 w-5 shrink-0 text-amber" />
            <div>
              <p className="font-semibold">{t("progressDialog.goalWillBeCompleted")}</p>
              <p className="text-muted-foreground">{t("progressDialog.achievementAwardEarned")}</p>
            </div>
          </div>
        ) : null}
      </div>
    </Modal>
  );
}
