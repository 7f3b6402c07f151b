// `AiAddSkillDialog`: names a new skill. It sends nothing: the skill comes
// into being when the editor first saves it.
import { useId, useState } from "react";
import { useTranslation } from "react-i18next";

import { field } from "../../../ui/design/recipes";
import { CancelConfirmActions } from "../../../ui/dialogs/cancel-confirm-actions";
import { Modal } from "../../../ui/dialogs/modal";
import { AI_SKILL_NAME_MAX, checkSkillName } from "./doc-rules";

export type AiAddSkillDialogProps = {
  open: boolean;
  onClose: () => void;
  existing: readonly string[];
  maxLength?: number;
  onAdd: (slug: string) => void;
};

export function AiAddSkillDialog(props: AiAddSkillDialogProps) {
  return props.open ? <OpenDialog {...props} /> : null;
}

function OpenDialog({ onClose, existing, maxLength = AI_SKILL_NAME_MAX, onAdd }: AiAddSkillDialogProps) {
  const { t } = useTranslation(["team", "common"]);
  const [entry, setEntry] = useState("");
  const inputId = useId();
  const check = checkSkillName(entry, existing, maxLength);
  const add = () => {
    if (!check.addable) return;
    onAdd(check.slug);
    onClose();
  };

  return (
    <Modal
      open
      onClose={onClose}
      size="sm"
      title={t("team:aiDetailAddSkillTitle")}
      description={t("team:aiDetailAddSkillDescription")}
      footer={<CancelConfirmActions onCancel={onClose} onConfirm={add} confirmLabel={t("team:aiDetailAddSkillSubmit")} confirmDisabled={!check.addable} />}
    >
      <form
        className="space-y-2"
        onSubmit={(event) => {
          event.preventDefault();
          add();
        }}
      >
        <label htmlFor={inputId} className="block text-sm font-medium text-foreground">
          {t("team:aiDetailSkillName")}
        </label>
        <input
          id={inputId}
          className={field}
          autoFocus
          maxLength={maxLength}
          placeholder={t("team:aiDetailSkillNamePlaceholder")}
          value={entry}
          onChange={(event) => setEntry(event.target.value)}
        />
        {check.slug ? (
          <p className="text-xs text-muted-foreground">
            {t("team:aiDetailSkillSlug", { slug: check.slug })}
          </p>
        ) : null}
        {check.duplicate ? <p className="text-xs text-destructive">{t("team:aiDetailSkillDuplicate")}</p> : null}
      </form>
    </Modal>
  );
}
