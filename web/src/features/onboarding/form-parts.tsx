// The small pieces the step forms share: a labelled text field and text
// area with the message under them, a boxed note, and the box that names
// what the step already created.
import { Info } from "lucide-react";
import type { InputHTMLAttributes, ReactNode } from "react";

import { EmphasisedText } from "../../ui/blocks/emphasised-text";
import { inputClass } from "../../domains/company/settings/company-settings-controls";
import { LabelledField } from "../../ui/selects/select-field";
import { field } from "../../ui/design/recipes";
import { cn } from "../../lib/cn";

export type TextFieldProps = Omit<InputHTMLAttributes<HTMLInputElement>, "onChange" | "value" | "id"> & {
  label: string;
  value: string;
  onChange: (value: string) => void;
  error?: string;
};

export function TextField({ label, value, onChange, error, className, ...rest }: TextFieldProps) {
  return (
    <LabelledField label={label} error={error} className={className}>
      {({ id, errorId }) => (
        <input
          id={id}
          className={inputClass(Boolean(error))}
          value={value}
          aria-invalid={error ? true : undefined}
          aria-describedby={errorId}
          onChange={(e) => onChange(e.target.value)}
          {...rest}
        />
      )}
    </LabelledField>
  );
}

export function TextAreaField({ label, value, onChange }: { label: string; value: string; onChange: (value: string) => void }) {
  return (
    <LabelledField label={label}>
      {({ id }) => <textarea id={id} rows={3} className={cn(field, "h-auto py-2")} value={value} onChange={(e) => onChange(e.target.value)} />}
    </LabelledField>
  );
}

export function Note({ children, className }: { children: ReactNode; className?: string }) {
  return (
    <div className={cn("flex items-start gap-2 rounded-md border border-primary/30 bg-primary/5 p-3 text-sm text-foreground", className)}>
      <Info aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0 text-primary" />
      <div className="min-w-0">{children}</div>
    </div>
  );
}

// "You already created …": the names are data, shown as plain text.
export function CreatedBox({ text, names }: { text: string; names: readonly string[] }) {
  if (names.length === 0) return null;
  return (
    <div role="status" className="rounded-md border border-emerald-500/30 bg-emerald-500/5 p-3 text-sm text-muted-foreground">
      <EmphasisedText text={text} values={[names.join(", ")]} />
    </div>
  );
}
