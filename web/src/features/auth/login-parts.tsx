// Small pieces the login screens share: the heading with its subtitle, a
// labelled field with its error, and the busy spinner.
import { Loader2 } from "lucide-react";
import { useId, type InputHTMLAttributes, type ReactNode } from "react";

import { field, fieldError } from "../../ui/design/recipes";
import { cn } from "../../lib/cn";

// Screens with more to show (the QR code, the backup codes) take a smaller
// heading so that they fit the login window.
export type ScreenHeadingProps = { title: string; subtitle: ReactNode; compact?: boolean };

export function ScreenHeading({ title, subtitle, compact = false }: ScreenHeadingProps) {
  return (
    <div className={cn("text-center", compact ? "mb-1" : "mb-5")}>
      <h1 className={cn("font-semibold tracking-tight text-foreground", compact ? "text-xl" : "text-2xl")}>{title}</h1>
      <p className={cn("text-muted-foreground", compact ? "mt-1 text-xs" : "mt-1.5 text-sm")}>{subtitle}</p>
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
