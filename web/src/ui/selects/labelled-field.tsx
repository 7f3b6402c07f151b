// The labelled field: a caption above its control (a red asterisk when
// required), an optional hint and an error message under it. The control
// is handed the ids the caption and the message point at. Apart from the
// select, so that a form of plain inputs draws it without the select's code.
// The caption and the asterisk also serve forms that lay out their own fields.
import { useId, type ReactNode } from "react";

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

export type FieldIds = { id: string; errorId: string | undefined };

export type LabelledFieldProps = {
  label: ReactNode;
  required?: boolean;
  hint?: ReactNode;
  error?: ReactNode;
  id?: string;
  className?: string;
  labelClassName?: string;
  "data-tour"?: string;
  children: (ids: FieldIds) => ReactNode;
};

export function LabelledField({ label, required = false, hint, error, id, className, labelClassName, "data-tour": dataTour, children }: LabelledFieldProps) {
  const ownId = useId();
  const fieldId = id ?? ownId;
  const errorId = error ? `${fieldId}-error` : undefined;
  return (
    <div className={cn("flex min-w-0 flex-col gap-1.5", className)} data-tour={dataTour}>
      <FieldLabel htmlFor={fieldId} required={required} className={labelClassName}>
        {label}
      </FieldLabel>
      {children({ id: fieldId, errorId })}
      {hint ? <p className="text-xs text-muted-foreground">{hint}</p> : null}
      {error ? (
        <p id={errorId} className="text-xs text-destructive">
          {error}
        </p>
      ) : null}
    </div>
  );
}
