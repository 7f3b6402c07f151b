// The small pieces the hire steps are made of: a text field with its hint
// and message, a list of exclusive choices with hints, and a note box.
import type { ReactNode } from "react";

import { cn } from "../../../lib/cn";
import { field, fieldError } from "../../../ui/design/recipes";
import { LabelledField } from "../../../ui/selects/select-field";

export type HireTextFieldProps = {
  label: string;
  value: string;
  onChange: (value: string) => void;
  required?: boolean;
  maxLength?: number;
  placeholder?: string;
  hint?: ReactNode;
  error?: string;
  multiline?: boolean;
  type?: "text" | "url" | "number";
  after?: ReactNode;
  inputProps?: { min?: number; step?: number };
};

export function HireTextField({ label, value, onChange, required, maxLength, placeholder, hint, error, multiline, type = "text", after, inputProps }: HireTextFieldProps) {
  return (
    <LabelledField label={label} required={required} hint={hint} error={error}>
      {({ id, errorId }) => {
        const shared = {
          id,
          value,
          maxLength,
          placeholder,
          "aria-invalid": Boolean(error),
          "aria-describedby": errorId,
          className: cn(field, multiline && "h-auto py-2", error && fieldError),
        };
        const control = multiline ? (
          <textarea {...shared} rows={3} onChange={(e) => onChange(e.target.value)} />
        ) : (
          <input {...shared} {...inputProps} type={type} onChange={(e) => onChange(e.target.value)} />
        );
        return after ? (
          <div className="flex items-center gap-2">
            {control}
            {after}
          </div>
        ) : (
          control
        );
      }}
    </LabelledField>
  );
}

export type HireChoice<T extends string> = { value: T; label: string; hint?: string; disabled?: boolean };

export function HireChoices<T extends string>({ legend, name, choices, value, onChange }: { legend: string; name: string; choices: readonly HireChoice<T>[]; value: T; onChange: (value: T) => void }) {
  return (
    <fieldset className="flex flex-col gap-2">
      <legend className="mb-1 text-sm font-medium text-foreground">
        {legend}
        <span className="ml-0.5 text-destructive">*</span>
      </legend>
      {choices.map((c) => (
        <label
          key={c.value}
          className={cn(
            "flex cursor-pointer items-start gap-2 rounded-md border border-border px-3 py-2 text-sm",
            value === c.value && "border-primary bg-primary/5",
            c.disabled && "cursor-not-allowed opacity-50",
          )}
        >
          <input type="radio" name={name} className="mt-0.5" checked={value === c.value} disabled={c.disabled} onChange={() => onChange(c.value)} />
          <span className="min-w-0">
            <span className="block font-medium text-foreground">{c.label}</span>
            {c.hint ? <span className="block text-xs text-muted-foreground">{c.hint}</span> : null}
          </span>
        </label>
      ))}
    </fieldset>
  );
}

export function HireNote({ children, tone = "muted" }: { children: ReactNode; tone?: "muted" | "warning" }) {
  return (
    <div
      className={cn(
        "rounded-md border px-3 py-2 text-xs",
        tone === "warning" ? "border-amber-500/40 bg-amber-500/10 text-foreground" : "border-border bg-muted/40 text-muted-foreground",
      )}
    >
      {children}
    </div>
  );
}
