// One credential to hand over: its text in a read-only box that selects
// itself when focused, and a copy button that shows a check mark while the
// copy is fresh.
import { Check, Copy } from "lucide-react";
import { useId } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { field, iconButtonLarge } from "../../../ui/design/recipes";

export type CopyableFieldProps = { label: string; value: string; copied: boolean; onCopy: () => void; monospace?: boolean };

export function CopyableField({ label, value, copied, onCopy, monospace = false }: CopyableFieldProps) {
  const { t } = useTranslation("clients");
  const id = useId();
  const title = copied ? t("copiedLabel") : t("copyBtn");
  return (
    <div className="flex flex-col gap-1 text-sm">
      <label htmlFor={id} className="font-medium text-foreground">
        {label}
      </label>
      <div className="flex items-center gap-2">
        <input
          id={id}
          readOnly
          value={value}
          onFocus={(e) => e.currentTarget.select()}
          className={cn(field, "min-w-0 flex-1", monospace && "font-mono")}
        />
        <button type="button" className={iconButtonLarge} title={title} aria-label={`${title}: ${label}`} onClick={onCopy}>
          {copied ? <Check aria-hidden="true" className="h-4 w-4 text-sage" /> : <Copy aria-hidden="true" className="h-4 w-4" />}
        </button>
      </div>
    </div>
  );
}
