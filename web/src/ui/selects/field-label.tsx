// A field's caption and the red asterisk that marks a required field, for
// the forms that lay out their own fields as well as the labelled field.
import type { ReactNode } from "react";

import { cn } from "../../lib/cn";

export function RequiredMark({ required = false }: { required?: boolean }) {
  return required ? <span className="ml-0.5 text-destructive">*</span> : null;
}

export type FieldLabelProps = { htmlFor?: string; required?: boolean; className?: string; children: ReactNode };

export function FieldLabel({ htmlFor, required = false, className, children }: FieldLabelProps) {
  return (
    <label htmlFor={htmlFor} className={cn("text-sm font-medium text-foreground", className)}>
      {children}
      <RequiredMark required={required} />
    </label>
  );
}
