// The whole description of a task or subtask, edited in a large text area.
// A failed save keeps the dialog open with the text as typed.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { field } from "../../../../ui/design/recipes";
import { Modal } from "../../../../ui/dialogs/modal";
import { cn } from "../../../../lib/cn";
import { toast } from "../../../../ui/toast/toast-store";
import { EditDialogFooter } from "./edit-dialog-footer";
import { failureText, useWorkItemUpdate } from "./work-item-update";

export type DescriptionTarget = { kind: "task" | "subtask"; id: string; title: string; description?: string | null };

export type DescriptionDialogProps = {
  target: DescriptionTarget | null;
  readOnly: boolean;
  onClose: () => void;
};

export function DescriptionDialog(props: DescriptionDialogProps) {
  if (!props.target) return null;
  return <OpenDescriptionDialog key={`${props.target.kind}:${props.target.id}`} {...props} target={props.target} />;
}

function OpenDescriptionDialog({ target, readOnly, onClose }: DescriptionDialogProps & { target: DescriptionTarget }) {
  const { t } = useTranslation(["projects", "common"]);
  const [text, setText] = useState(target.description ?? "");
  const { update, pending } = useWorkItemUpdate();

  const save = async () => {
    if (readOnly || pending) return;
    try {
      await update(target.kind, target.id, { description: text });
      toast.success(t("projects:descriptionUpdatedToast"));
      onClose();
    } catch (error) {
      toast.error(failureText(error, t("projects:failedToUpdateDescriptionToast")));
    }
  };

  return (
    <Modal
      open
      size="lg"
      onClose={onClose}
      title={t("projects:descriptionDialogTitle", { title: target.title })}
      footer={<EditDialogFooter pending={pending} onCancel={onClose} onSave={() => void save()} />}
    >
      <textarea
        data-autofocus=""
        rows={10}
        aria-label={t("projects:descriptionDialogTitle", { title: target.title })}
        className={cn(field, "h-auto min-h-[120px] resize-y py-2")}
        placeholder={t("projects:enterDescriptionPlaceholder")}
        value={text}
        onChange={(e) => setText(e.target.value)}
      />
    </Modal>
  );
}
