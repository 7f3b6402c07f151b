// The frame of the work-item dialog around its fields: the delete action in
// the header, asked for once more before it runs, and the created and
// updated dates in the footer.
import { format } from "date-fns";
import { Trash2 } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { dateLocale } from "../../../lib/date-locale";
import { buttonDanger, buttonSecondary, iconButton } from "../../../ui/design/recipes";
import { toast } from "../../../ui/toast/toast-store";
import type { WorkItemType } from "./work-item-figures";
import { useDeleter } from "./work-item-kinds";

export function WorkItemDeleteAction({ type, id, onDeleted }: { type: WorkItemType; id: string; onDeleted: () => void }) {
  const { t } = useTranslation("tasks");
  const [confirmingDelete, setConfirmingDelete] = useState(false);
  const remove = useDeleter(type);
  const deleteItem = () => {
    if (remove.isPending) return;
    remove.mutate(id, {
      onSuccess: () => {
        toast.success(t(`workItem.deleted.${type}`));
        onDeleted();
      },
      onError: () => toast.error(t(`workItem.deleteFailed.${type}`)),
    });
  };
  if (!confirmingDelete) {
    return (
      <button type="button" className={iconButton} aria-label={t(`workItem.deleteKind.${type}`)} onClick={() => setConfirmingDelete(true)}>
        <Trash2 aria-hidden="true" className="h-4 w-4" />
      </button>
    );
  }
  return (
    <>
      <button type="button" className={`${buttonDanger} h-8 px-3 text-xs`} disabled={remove.isPending} onClick={deleteItem}>
        {remove.isPending ? t("workItem.deleting") : t("common:delete")}
      </button>
      <button type="button" className={`${buttonSecondary} h-8 px-3 text-xs`} disabled={remove.isPending} onClick={() => setConfirmingDelete(false)}>
        {t("common:cancel")}
      </button>
    </>
  );
}

function useStamp() {
  const locale = dateLocale();
  return (value: string | undefined) => {
    const date = value ? new Date(value) : null;
    return date && !Number.isNaN(date.getTime()) ? format(date, "MMM d, yyyy", { locale }) : "";
  };
}

// Undefined when the item carries neither date, so the dialog has no footer.
export function useWorkItemStamps(createdAt: string | undefined, updatedAt: string | undefined) {
  const { t } = useTranslation("tasks");
  const stamp = useStamp();
  const created = stamp(createdAt);
  const updated = stamp(updatedAt);
  if (!created && !updated) return undefined;
  return (
    <div className="flex w-full justify-between text-xs text-muted-foreground">
      <span>{created ? t("workItem.created", { date: created }) : ""}</span>
      <span>{updated ? t("workItem.updatedAt", { date: updated }) : ""}</span>
    </div>
  );
}
