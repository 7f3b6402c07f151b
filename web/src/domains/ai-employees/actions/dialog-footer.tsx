// Cancel and the primary button of a placement dialog: the button waits
// for a choice and shows a spinner while its one request runs.
import { Loader2 } from "lucide-react";
import { useTranslation } from "react-i18next";

import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";

export type PlacementFooterProps = {
  onCancel: () => void;
  onConfirm: () => void;
  label: string;
  ready: boolean;
  pending: boolean;
};

export function PlacementFooter({ onCancel, onConfirm, label, ready, pending }: PlacementFooterProps) {
  const { t } = useTranslation("common");
  return (
    <>
      <button type="button" className={buttonSecondary} onClick={onCancel}>
        {t("cancel")}
      </button>
      <button type="button" className={buttonPrimary} disabled={!ready || pending} aria-busy={pending} onClick={onConfirm}>
        {pending ? <Loader2 aria-hidden="true" className="h-4 w-4 animate-spin" /> : null}
        {label}
      </button>
    </>
  );
}
