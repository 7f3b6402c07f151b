// The page's changes of shift templates: each one request, a toast either
// way and, after success, `shifts-changed` so the timer window re-reads the
// plan. Saving rejects on failure so the editor stays open with its values.
import { useTranslation } from "react-i18next";

import { useCreateShiftTemplate, useDeleteShiftTemplate, useUpdateShiftTemplate } from "../../api/resources/time/shifts";
import { templateFailureText, type TemplateChange } from "../../domains/shifts/templates/template-failures";
import { duplicateBody, templateBody, type TemplateForm } from "../../domains/shifts/templates/template-form";
import type { ShiftTemplateView } from "../../domains/shifts/shift-views";
import { toast } from "../../ui/toast/toast-store";
import { sendWindowEvent } from "../../windows/window-events";

export type TemplateChanges = {
  save: (id: string | undefined, form: TemplateForm) => Promise<void>;
  duplicate: (template: ShiftTemplateView) => void;
  setActive: (id: string, active: boolean) => void;
  remove: (id: string) => void;
};

export function useTemplateChanges(): TemplateChanges {
  const { t } = useTranslation("shifts");
  const create = useCreateShiftTemplate();
  const update = useUpdateShiftTemplate();
  const del = useDeleteShiftTemplate();

  const run = async (change: TemplateChange, done: string, request: () => Promise<unknown>) => {
    try {
      await request();
    } catch (error) {
      toast.error(templateFailureText(change, error, t));
      throw error;
    }
    toast.success(t(done));
    sendWindowEvent("shifts-changed", null);
  };
  // Only the editor waits for the outcome; the toasts speak for the rest.
  const quietly = (promise: Promise<void>) => void promise.catch(() => undefined);

  return {
    save: (id, form) =>
      id
        ? run("update", "templateUpdated", () => update.mutateAsync({ id, data: templateBody(form) }))
        : run("create", "templateCreated", () => create.mutateAsync(templateBody(form))),
    duplicate: (template) => quietly(run("duplicate", "templateDuplicated", () => create.mutateAsync(duplicateBody(template)))),
    setActive: (id, active) =>
      quietly(run(active ? "activate" : "deactivate", active ? "templateActivated" : "templateDeactivated", () => update.mutateAsync({ id, data: { is_active: active } }))),
    remove: (id) => quietly(run("delete", "templateDeleted", () => del.mutateAsync(id))),
  };
}
