// Pieces the floating lists share: a choosable row (a chosen row shows a thin
// primary bar at its left edge and a tick), group headings, the search field
// with its match count, and the closing rules of a list.
import { Check, Search } from "lucide-react";
import { forwardRef, type ButtonHTMLAttributes, type ReactNode, type RefObject } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { useDismissLayer } from "../layers/use-popup-layer";

export function useListClosing(open: boolean, inside: ReadonlyArray<RefObject<HTMLElement | null>>, close: () => void): void {
  useDismissLayer(open, inside, close);
}

export type OptionRowProps = ButtonHTMLAttributes<HTMLButtonElement> & { chosen: boolean; children: ReactNode };

export const OptionRow = forwardRef<HTMLButtonElement, OptionRowProps>(function OptionRow({ chosen, children, className, ...rest }, ref) {
  return (
    <button
      ref={ref}
      type="button"
      role="option"
      aria-selected={chosen}
      className={cn(
        "relative flex w-full items-center gap-2 rounded-md px-2.5 py-1.5 text-left text-sm text-foreground hover:bg-muted focus-visible:bg-muted focus-visible:outline-none disabled:cursor-not-allowed disabled:opacity-45 disabled:hover:bg-transparent",
        chosen && "bg-primary/10",
        className,
      )}
      {...rest}
    >
      {chosen ? <span aria-hidden="true" className="absolute top-1 bottom-1 left-0 w-0.5 rounded-full bg-primary" /> : null}
      {children}
      {chosen ? <Check aria-hidden="true" className="ml-auto h-3.5 w-3.5 shrink-0 text-primary" /> : null}
    </button>
  );
});

export function GroupHeading({ children, count, className }: { children: ReactNode; count?: number; className?: string }) {
  return (
    <div role="presentation" className={cn("flex items-center gap-2 px-2.5 pt-2 pb-1 text-[10.5px] font-semibold tracking-wide text-muted-foreground uppercase", className)}>
      <span className="truncate">{children}</span>
      {count !== undefined ? <span className="rounded-full bg-muted px-1.5 text-[10px] tabular-nums">{count}</span> : null}
    </div>
  );
}

export function ThinSeparator({ label }: { label?: ReactNode }) {
  return (
    <div role="separator" className="flex items-center gap-2 px-2.5 py-1 text-[10.5px] text-muted-foreground">
      {label ? <span className="shrink-0">{label}</span> : null}
      <span className="h-px flex-1 bg-border" />
    </div>
  );
}

export type SearchFieldProps = {
  value: string;
  onChange: (value: string) => void;
  placeholder?: string;
  count?: number;
  inputRef?: RefObject<HTMLInputElement | null>;
  label?: string;
};

export function SearchField({ value, onChange, placeholder, count, inputRef, label }: SearchFieldProps) {
  const { t } = useTranslation("common");
  return (
    <div className="flex items-center gap-2 border-b border-border px-2.5 py-2">
      <Search aria-hidden="true" className="h-3.5 w-3.5 shrink-0 text-muted-foreground" />
      <input
        ref={inputRef}
        type="search"
        aria-label={label ?? placeholder ?? t("searchEllipsis")}
        placeholder={placeholder ?? t("searchEllipsis")}
        value={value}
        onChange={(e) => onChange(e.target.value)}
        className="min-w-0 flex-1 bg-transparent text-sm text-foreground outline-none"
      />
      {count !== undefined && value.trim() !== "" ? (
        <span className="shrink-0 text-[11px] tabular-nums text-muted-foreground">{t("matchCount", { count })}</span>
      ) : null}
    </div>
  );
}

export function EmptyRow({ children }: { children: ReactNode }) {
  return <p className="px-2.5 py-3 text-center text-sm text-muted-foreground">{children}</p>;
}
