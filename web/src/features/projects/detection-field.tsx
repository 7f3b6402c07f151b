// `DetectionField`: one list of declared websites, programs or keywords,
// typed as comma-separated text, with the places this computer has seen on
// offer and the attribution engine's finding for each entry underneath.
import { AlertTriangle } from "lucide-react";
import { useId } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { placeSuggestions, withSuggestion, type DeclarationCheckRow, type SeenPlace } from "../../native/detection";
import { field } from "../../ui/design/recipes";

export type DetectionFieldProps = {
  label: string;
  placeholder: string;
  raw: string;
  entries: string[];
  seen: readonly SeenPlace[];
  issues: DeclarationCheckRow[];
  onChange: (raw: string) => void;
  // Each caller decides what a finding without words of its own says.
  reason: (row: DeclarationCheckRow) => string;
};

// An entry nobody has recorded yet is only a hint, not a problem.
export const isDetectionHint = (row: DeclarationCheckRow) => row.status === "unseen";

export function DetectionField({ label, placeholder, raw, entries, seen, issues, onChange, reason }: DetectionFieldProps) {
  const { t } = useTranslation("projects");
  const id = useId();
  const suggestions = placeSuggestions(seen, entries);
  return (
    <div>
      <label htmlFor={id} className="mb-1 block text-sm font-medium text-foreground">
        {label}
      </label>
      <input id={id} className={field} value={raw} placeholder={placeholder} onChange={(e) => onChange(e.target.value)} />
      {suggestions.length > 0 ? (
        <div className="mt-2">
          <p className="text-xs text-muted-foreground">{t("detectionSeenHint", { defaultValue: "Seen on this computer — click to add:" })}</p>
          <div className="mt-1 flex flex-wrap gap-1.5">
            {suggestions.map((place) => (
              <button
                key={place.value}
                type="button"
                title={t("detectionSeenMinutes", { defaultValue: "{{minutes}} min recorded", minutes: place.minutes })}
                className="rounded-md border border-border bg-muted px-2 py-0.5 text-xs text-foreground hover:border-primary/60 hover:bg-primary/5"
                onClick={() => onChange(withSuggestion(raw, place.value))}
              >
                {place.value}
              </button>
            ))}
          </div>
        </div>
      ) : null}
      {issues.length > 0 ? (
        <ul className="mt-2 flex flex-col gap-1">
          {issues.map((row) => (
            <li key={row.value} className={cn("flex items-start gap-1.5 text-xs", isDetectionHint(row) ? "text-muted-foreground" : "text-destructive")}>
              <AlertTriangle aria-hidden="true" className="mt-0.5 h-3.5 w-3.5 shrink-0" />
              <span>
                <span className="font-medium">{row.value}</span> — {reason(row)}
              </span>
            </li>
          ))}
        </ul>
      ) : null}
    </div>
  );
}
