// A single choice with its caption above it (a red asterisk when required)
// and an optional hint under it.
import { useId, type ReactNode } from "react";

import { Select, type SelectProps } from "./select";

export type SelectFieldProps = SelectProps & { label: ReactNode; required?: boolean; hint?: ReactNode };

export function SelectField({ label, required = false, hint, id, ...select }: SelectFieldProps) {
  const ownId = useId();
  const fieldId = id ?? ownId;
  return (
    <div className="flex flex-col gap-1.5">
      <label htmlFor={fieldId} className="text-sm font-medium text-foreground">
        {label}
        {required ? <span className="ml-0.5 text-destructive">*</span> : null}
      </label>
      <Select id={fieldId} {...select} />
      {hint ? <p className="text-xs text-muted-foreground">{hint}</p> : null}
    </div>
  );
}
