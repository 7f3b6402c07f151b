// The text area for the reason of a transfer's rejection.
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { field } from "../../ui/design/recipes";

export function RejectionReasonField({ value, onChange }: { value: string; onChange: (value: string) => void }) {
  const { t } = useTranslation("approvals");
  return (
    <textarea
      rows={3}
      aria-label={t("reasonForRejectionPlaceholder")}
      className={cn(field, "h-auto resize-y py-1.5")}
      placeholder={t("reasonForRejectionPlaceholder")}
      value={value}
      onChange={(e) => onChange(e.target.value)}
    />
  );
}
