// `ShiftTemplateEditor`: creates a shift template or edits one. It plans the
// breaks itself or lets the user place them, shows the hours and the
// timeline, and checks the template against the company's policy: errors
// block saving, warnings inform. It stays open until the save succeeds, so
// a refused save keeps everything typed.
import { Check } from "lucide-react";
import { useEffect, useReducer, useState } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { field, focusRing } from "../../../ui/design/recipes";
import { CancelConfirmActions } from "../../../ui/dialogs/cancel-confirm-actions";
import { Modal } from "../../../ui/dialogs/modal";
import { ToggleSwitch } from "../../../ui/widgets/toggle-switch";
import { buildShiftSegments } from "../breaks";
import { SHIFT_COLOR_NAMES, shiftColorStyle } from "../shift-colors";
import { ShiftTimelineBar } from "../shift-timeline-bar";
import { ShiftTimePicker } from "../shift-time-picker";
import type { ShiftTemplateView } from "../shift-views";
import { BreaksEditor } from "../breaks-editor";
import { TemplateCheckMessages, TemplateHourTiles, TemplatePolicyBox } from "./template-figures";
import { canSaveTemplate, editorReducer, openEditor, templateChecks, templateHours, type TemplateForm } from "./template-form";
import { useTemplatePolicy } from "./template-policy";

export type ShiftTemplateEditorProps = {
  template: ShiftTemplateView | null;
  onClose: () => void;
  // Settles once the service has answered; a rejection keeps the editor open.
  onSave: (id: string | undefined, form: TemplateForm) => Promise<unknown>;
};

const labelText = "mb-1 block text-xs font-medium text-muted-foreground";

export function ShiftTemplateEditor({ template, onClose, onSave }: ShiftTemplateEditorProps) {
  const { t } = useTranslation(["shifts", "common"]);
  const policy = useTemplatePolicy();
  const [state, dispatch] = useReducer(editorReducer, null, () => openEditor(template, policy));
  const [saving, setSaving] = useState(false);
  // The settings may arrive after the editor opened, or change meanwhile.
  useEffect(() => {
    dispatch({ type: "policy", policy });
  }, [policy]);

  const { form, auto } = state;
  const hours = templateHours(form.start_time, form.end_time, form.breaks);
  const checks = templateChecks(hours, state.policy);
  const { segments } = buildShiftSegments(form.start_time, form.end_time, form.breaks, (k) => t(k));
  const allowed = canSaveTemplate(form, checks) && !saving;

  const save = async () => {
    if (!allowed) return;
    setSaving(true);
    try {
      await onSave(template?.id, form);
      onClose();
    } catch {
      // The page has shown why; every value stays for another try.
      setSaving(false);
    }
  };

  return (
    <Modal
      open
      size="lg"
      closeOnBackdrop={false}
      onClose={onClose}
      title={template ? t("editTemplate") : t("newShiftTemplate")}
      footer={
        <CancelConfirmActions
          onCancel={onClose}
          onConfirm={() => void save()}
          confirmDisabled={!allowed}
          confirmLabel={saving ? t("common:saving") : template ? t("common:save") : t("common:create")}
        />
      }
    >
      <div className="space-y-4" data-testid="template-editor">
        <label className="block">
          <span className={labelText}>{t("templateNameLabel")}</span>
          <input data-autofocus="" className={field} value={form.name} placeholder={t("templateNamePlaceholder")} onChange={(e) => dispatch({ type: "name", value: e.target.value })} />
        </label>
        <div className="grid grid-cols-2 gap-3">
          <div>
            <span className={labelText}>{t("startLabel")}</span>
            <ShiftTimePicker aria-label={t("startLabel")} className="w-full" value={form.start_time} onChange={(value) => dispatch({ type: "start", value })} />
          </div>
          <div>
            <span className={labelText}>{t("endLabel")}</span>
            <ShiftTimePicker aria-label={t("endLabel")} className="w-full" value={form.end_time} onChange={(value) => dispatch({ type: "end", value })} />
          </div>
        </div>
        <TemplateHourTiles hours={hours} policy={state.policy} />
        {hours.gross > 0 ? (
          <section className="space-y-2">
            <div className="flex items-center justify-between">
              <h3 className="text-sm font-semibold">{t("shiftScheduleLabel")}</h3>
              <label className="flex items-center gap-2 text-xs">
                <input type="checkbox" checked={auto} onChange={(e) => dispatch({ type: "auto", on: e.target.checked })} />
                {t("autoSchedule")}
              </label>
            </div>
            <ShiftTimelineBar segments={segments} grossHours={hours.gross} colorObj={shiftColorStyle(form.color)} startTime={form.start_time} endTime={form.end_time} />
          </section>
        ) : null}
        <BreaksEditor
          breaks={form.breaks}
          onAdd={() => dispatch({ type: "addBreak" })}
          onChangeBreak={(index, change) => dispatch({ type: "changeBreak", index, change })}
          onRemove={(index) => dispatch({ type: "removeBreak", index })}
        />
        <TemplateCheckMessages checks={checks} />
        <div role="radiogroup" aria-label={t("colorLabel")}>
          <span className={labelText}>{t("colorLabel")}</span>
          <div className="flex flex-wrap gap-2">
            {SHIFT_COLOR_NAMES.map((name) => {
              const chosen = form.color === name;
              return (
                <button
                  key={name}
                  type="button"
                  role="radio"
                  aria-checked={chosen}
                  aria-label={t(`colorName_${name}`)}
                  title={t(`colorName_${name}`)}
                  data-color={name}
                  className={cn(focusRing, "flex h-7 w-7 items-center justify-center rounded-full border-2", chosen ? "border-foreground" : "border-transparent")}
                  style={{ backgroundColor: shiftColorStyle(name).hex }}
                  onClick={() => dispatch({ type: "color", value: name })}
                >
                  {chosen ? <Check aria-hidden="true" className="h-3.5 w-3.5 text-white" /> : null}
                </button>
              );
            })}
          </div>
        </div>
        <label className="block">
          <span className={labelText}>{t("descriptionLabel")}</span>
          <textarea rows={2} className={cn(field, "h-auto py-2")} value={form.description} placeholder={t("optionalDescription")} onChange={(e) => dispatch({ type: "description", value: e.target.value })} />
        </label>
        <div className="flex items-center gap-3">
          <ToggleSwitch checked={form.is_active} label={t("activeLabel")} onToggle={() => dispatch({ type: "active", value: !form.is_active })} />
          <span className="text-sm">{t("activeLabel")}</span>
        </div>
        <TemplatePolicyBox policy={state.policy} />
      </div>
    </Modal>
  );
}
