// The tasks a task waits on, under "Blocked by", each open or done; an
// editable dialog removes one by saving the task's other blockers.
import { X } from "lucide-react";
import { useTranslation } from "react-i18next";

import { idText } from "../../../api/records/identity";
import type { Task, TaskBlockerRef } from "../../../api/records/work";
import { useUpdateTask } from "../../../api/resources/work/tasks";
import { toast } from "../../../ui/toast/toast-store";
import { iconButton } from "../../../ui/design/recipes";

export function blockerRefId(ref: TaskBlockerRef): string {
  if (typeof ref === "string" || typeof ref === "number") return idText(ref);
  return idText(ref.id ?? ref._id ?? ref.task_id);
}

export function blockedByWithout(task: Task, blockerId: string): string[] {
  return (task.blocked_by ?? []).map(blockerRefId).filter((id) => id !== "" && id !== blockerId);
}

export type WorkItemBlockersProps = { task: Task; taskId: string; editable: boolean };

export function WorkItemBlockers({ task, taskId, editable }: WorkItemBlockersProps) {
  const { t } = useTranslation("tasks");
  const update = useUpdateTask();
  const blockers = task.blockers ?? [];
  if (blockers.length === 0) return null;

  const removeBlocker = (blockerId: string) => {
    if (update.isPending) return;
    update.mutate(
      { id: taskId, data: { blocked_by: blockedByWithout(task, blockerId) } },
      { onSuccess: () => toast.success(t("workItem.blockerRemoved")), onError: () => toast.error(t("workItem.blockerRemoveFailed")) },
    );
  };

  return (
    <section aria-label={t("workItem.blockedBy")} className="space-y-2">
      <h3 className="text-sm font-semibold text-foreground">{t("workItem.blockedBy")}</h3>
      <ul className="space-y-1">
        {blockers.map((blocker, index) => {
          const id = blocker.id ? idText(blocker.id) : "";
          return (
            <li key={id || `unknown-${index}`} className="flex items-center gap-2 rounded-md border border-border px-2 py-1 text-sm">
              <span className="min-w-0 flex-1 truncate">{blocker.title || t("workItem.hiddenBlocker")}</span>
              <span className={blocker.done ? "text-xs text-productive" : "text-xs text-idle"}>
                {blocker.done ? t("workItem.blockerDone") : t("workItem.blockerOpen")}
              </span>
              {editable && id ? (
                <button
                  type="button"
                  className={iconButton}
                  aria-label={t("workItem.removeBlocker")}
                  title={t("workItem.removeBlocker")}
                  disabled={update.isPending}
                  onClick={() => removeBlocker(id)}
                >
                  <X aria-hidden="true" className="h-4 w-4" />
                </button>
              ) : null}
            </li>
          );
        })}
      </ul>
    </section>
  );
}
