// A labelled field of the add-member forms with its error under it; a
// required field's label carries a star.
import type { ReactNode } from "react";

export type MemberFieldProps = {
  label: string;
  htmlFor?: string;
  required?: boolean;
  error?: string | null;
  hint?: ReactNode;
  children: ReactNode;
};

export function MemberField({ label, htmlFor, required = false, error, hint, children }: MemberFieldProps) {
  return (
    <div className="flex min-w-0 flex-col gap-1 text-sm">
      <label htmlFor={htmlFor} className="font-medium text-foreground">
        {label}
        {required ? <span className="ml-0.5 text-destructive" aria-hidden="true">*</span> : null}
      </label>
      {children}
      {error ? (
        <span role="alert" className="text-xs text-destructive">
          {error}
        </span>
      ) : hint ? (
        <span className="text-xs text-muted-foreground">{hint}</span>
      ) : null}
    </div>
  );
}
