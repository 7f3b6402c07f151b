// Which occurrences of a repeating event a change or a deletion applies to.
import { useTranslation } from "react-i18next";

import { buttonSecondary } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { cn } from "../../../lib/cn";
import type { RecurrenceScope } from "../recurrence";

export type RecurrenceScopeDialogProps = {
  open: boolean;
  mode: "edit" | "delete";
  onPick: (scope: RecurrenceScope) => void;
  onClose: () => void;
};

const CHOICES: Array<[RecurrenceScope, string]> = [
  ["this", "recurScopeThis"],
  ["following", "recurScopeFollowing"],
  ["all", "recurScopeAll"],
];

export function RecurrenceScopeDialog({ open, mode, onPick, onClose }: RecurrenceScopeDialogProps) {
  const { t } = useTranslation("schedule");
  return (
    <Modal
      open={open}
      onClose={onClose}
      size="sm"
      title={t(mode === "edit" ? "recurScopeEditTitle" : "recurScopeDeleteTitle")}
      footer={
        <button type="button" className={buttonSecondary} onClick={onClose}>
          {t("common:cancel")}
        </button>
      }
    >
      <div className="flex flex-col gap-2">
        {CHOICES.map(([scope, key]) => (
          <button
            key={scope}
            type="button"
            className={cn(buttonSecondary, "w-full justify-start", mode === "delete" && "hover:border-destructive hover:text-destructive")}
            onClick={() => onPick(scope)}
          >
            {t(key)}
          </button>
        ))}
      </div>
    </Modal>
  );
}
