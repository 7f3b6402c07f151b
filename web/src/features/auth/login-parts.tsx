// Small pieces the login screens share: the heading with its subtitle, a
// labelled field with its error, and the busy spinner.
import { Loader2 } from "lucide-react";
import { useId, type InputHTMLAttributes, type ReactNode } from "react";

import { field, fieldError } from "../../components/design/recipes";
import { cn } from "../../lib/cn";

export function ScreenHeading({ title, subtitle }: { title: string; subtitle: ReactNode }) {
  return (
    <div className="mb-5 text-center">
      <h1 className="text-2xl font-semibold tracking-tight text-foreground">{title}</h1>
      <p className="mt-1.5 text-sm text-muted-foreground">{subtitle}</p>
    </div>
  );
}

export type LabelledFieldProps = InputHTMLAttributes<HTMLInputElement> & {
  label: string;
  error?: string | undefined;
};

export function LabelledField({ label, error, className, ...input }: LabelledFieldProps) {
  const id = useId();
  const errorId = `${id}-error`;
  return (
    <div className="flex flex-col gap-1.5">
      <label htmlFor={id} className="text-xs font-medium text-muted-foreground">
        {label}
      </label>
      <input
        id={id}
        aria-invalid={error ? true : undefined}
        aria-describedby={error ? errorId : undefined}
        className={cn(field, error && fieldError, className)}
        {...input}
      />
      {error ? (
        <p id={errorId} className="text-xs text-destructive">
          {error}
        </p>
      ) : null}
    </div>
  );
}

export function BusyLabel({ busy, idle, working }: { busy: boolean; idle: string; working: string }) {
  if (!busy) return <>{idle}</>;
  return (
    <>
      <Loader2 aria-hidden="true" className="h-4 w-4 animate-spin" />
      {working}
    </>
  );
}
