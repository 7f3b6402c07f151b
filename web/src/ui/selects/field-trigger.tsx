// The 38 px trigger of the searchable pickers: an optional upper-case
// caption (with a red asterisk when required), the chosen entry or the
// placeholder, a clear button while something is chosen, a spinner while
// loading, the chevron, and an error message under the field.
import { ChevronDown, Loader2 } from "lucide-react";
import { useId, type ReactNode, type RefObject } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { SmallXButton } from "../blocks/small-x-button";
import { field, fieldError } from "../design/recipes";
import { RequiredMark } from "./labelled-field";

export type FieldTriggerProps = {
  triggerRef: RefObject<HTMLDivElement | null>;
  open: boolean;
  onToggle: () => void;
  onClear?: () => void;
  label?: ReactNode;
  required?: boolean;
  isLoading?: boolean;
  disabled?: boolean;
  error?: string;
  className?: string;
  children: ReactNode;
  hasValue: boolean;
};

export function FieldTrigger({
  triggerRef,
  open,
  onToggle,
  onClear,
  label,
  required = false,
  isLoading = false,
  disabled = false,
  error,
  className,
  children,
  hasValue,
}: FieldTriggerProps) {
  const { t } = useTranslation("common");
  const captionId = useId();
  const errorId = useId();
  const off = disabled || isLoading;
  return (
    <div className={cn("flex flex-col gap-1", className)}>
      {label ? (
        <span id={captionId} className="text-[11px] font-semibold tracking-wide text-muted-foreground uppercase">
          {label}
          <RequiredMark required={required} />
        </span>
      ) : null}
      <div
        ref={triggerRef}
        className={cn(
          field,
          "relative pr-1 focus-within:ring-2 focus-within:ring-primary/50",
          error && fieldError,
          off && "pointer-events-none opacity-50",
        )}
      >
        <button
          type="button"
          disabled={off}
          aria-haspopup="listbox"
          aria-expanded={open}
          aria-labelledby={label ? captionId : undefined}
          aria-describedby={error ? errorId : undefined}
          aria-invalid={error ? true : undefined}
          className="flex h-full min-w-0 flex-1 items-center gap-2 text-left outline-none"
          onClick={onToggle}
        >
          {children}
        </button>
        {isLoading ? <Loader2 aria-hidden="true" className="h-4 w-4 shrink-0 animate-spin text-muted-foreground" /> : null}
        {hasValue && onClear && !off ? (
          <SmallXButton label={t("clear")} onClick={onClear} />
        ) : null}
        <ChevronDown aria-hidden="true" className={cn("mr-1 h-4 w-4 shrink-0 text-muted-foreground transition-transform", open && "rotate-180")} />
      </div>
      {error ? (
        <p id={errorId} className="text-xs text-destructive">
          {error}
        </p>
      ) : null}
    </div>
  );
}

export function InitialsCircle({ text, className }: { text: string; className?: string }) {
  return (
    <span
      aria-hidden="true"
      className={cn("inline-flex h-6 w-6 shrink-0 items-center justify-center rounded-full bg-primary/15 text-[10px] font-semibold text-primary", className)}
    >
      {text}
    </span>
  );
}
