// One field of the work-item dialog that edits in place: a click opens the
// editor, Enter saves (not in a multi-line field), Escape or the cancel
// button brings the value back. The editor stays open, and its controls
// disabled, until the save has finished, so a second press sends nothing.
import { Check, X } from "lucide-react";
import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { field, iconButton } from "../../../ui/design/recipes";
import { useEscapeLayer } from "../../../ui/layers/use-escape-layer";

export type InlineFieldProps = {
  label: string;
  value: string;
  display: ReactNode;
  onSave: (value: string) => Promise<unknown>;
  readOnly?: boolean;
  multiline?: boolean;
  inputType?: "text" | "number";
  maxLength?: number;
  className?: string;
};

export function InlineField({ label, value, display, onSave, readOnly = false, multiline = false, inputType = "text", maxLength, className }: InlineFieldProps) {
  const { t } = useTranslation("tasks");
  const [draft, setDraft] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);
  const editing = draft !== null;
  useEscapeLayer(editing && !saving, () => setDraft(null));

  const save = async () => {
    if (draft === null || saving) return;
    if (draft === value) {
      setDraft(null);
      return;
    }
    setSaving(true);
    try {
      await onSave(draft);
    } finally {
      setSaving(false);
      setDraft(null);
    }
  };

  if (!editing) {
    if (readOnly) return <div className={cn("min-h-[38px] py-2 text-sm text-foreground", className)}>{display}</div>;
    return (
      <button
        type="button"
        aria-label={t("workItem.editField", { field: label })}
        className={cn("block min-h-[38px] w-full rounded-md px-2 py-2 text-left text-sm text-foreground hover:bg-muted", className)}
        onClick={() => setDraft(value)}
      >
        {display}
      </button>
    );
  }

  const common = {
    "aria-label": label,
    value: draft,
    disabled: saving,
    autoFocus: true,
    maxLength,
    onChange: (e: { target: { value: string } }) => setDraft(e.target.value),
  };
  return (
    <div className={cn("flex items-start gap-2", className)}>
      {multiline ? (
        <textarea {...common} rows={4} className={cn(field, "h-auto min-h-[96px] py-2")} />
      ) : (
        <input
          {...common}
          type={inputType}
          min={inputType === "number" ? 0 : undefined}
          step={inputType === "number" ? "0.5" : undefined}
          className={field}
          onKeyDown={(e) => {
            if (e.key === "Enter") {
              e.preventDefault();
              void save();
            }
          }}
        />
      )}
      <button type="button" className={iconButton} aria-label={t("workItem.save")} disabled={saving} onClick={() => void save()}>
        <Check aria-hidden="true" className="h-4 w-4" />
      </button>
      <button type="button" className={iconButton} aria-label={t("workItem.cancel")} disabled={saving} onClick={() => setDraft(null)}>
        <X aria-hidden="true" className="h-4 w-4" />
      </button>
    </div>
  );
}
