// A number input of the wizard's budget: an empty field stands for 0, and
// what the user types is kept as typed ("0.", "1e") while its value is
// reported, so a half-typed number is never rewritten under the caret. A
// value set from outside (a rate taken from a role, hours held to a limit)
// replaces the text.
import { useState, type ReactNode } from "react";

import { inputNumber } from "../../wizard-budget";
import { cn } from "../../../../lib/cn";
import { field, fieldError } from "../../../../ui/design/recipes";

export type NumberFieldProps = {
  value: number;
  onChange: (typed: string) => void;
  min?: number;
  max?: number;
  step?: number | "any";
  placeholder?: string;
  id?: string;
  invalid?: boolean;
  warning?: boolean;
  prefix?: ReactNode;
  className?: string;
  "aria-label"?: string;
  "aria-describedby"?: string;
};

const shown = (value: number) => (inputNumber(value) === 0 ? "" : String(value));

export function NumberField({
  value,
  onChange,
  min = 0,
  max,
  step = "any",
  placeholder,
  id,
  invalid = false,
  warning = false,
  prefix,
  className,
  "aria-label": ariaLabel,
  "aria-describedby": describedBy,
}: NumberFieldProps) {
  const [text, setText] = useState(() => shown(value));
  if (inputNumber(text) !== inputNumber(value)) setText(shown(value));

  return (
    <div className={cn(field, "px-0", invalid && fieldError, !invalid && warning && "border-amber-500", className)}>
      {prefix ? <span className="pl-3 text-xs font-medium text-muted-foreground">{prefix}</span> : null}
      <input
        id={id}
        type="number"
        inputMode="decimal"
        min={min}
        max={max}
        step={step}
        placeholder={placeholder}
        value={text}
        aria-label={ariaLabel}
        aria-invalid={invalid || undefined}
        aria-describedby={describedBy}
        className="h-full w-full min-w-0 bg-transparent px-3 text-sm outline-none"
        onChange={(event) => {
          setText(event.target.value);
          onChange(event.target.value);
        }}
      />
    </div>
  );
}
