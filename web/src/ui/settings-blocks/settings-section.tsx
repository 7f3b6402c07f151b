// The card every settings panel is made of, and the read-only line inside
// it. The header strip carries the card's own actions and, when the reader
// may change what the card shows, an Edit button.
import type { LucideIcon } from "lucide-react";
import { useId, type ReactNode } from "react";

import { cn } from "../../lib/cn";
import { card } from "../design/recipes";
import { EditButton } from "../sections/section-widgets";

export type SettingsSectionProps = {
  title: ReactNode;
  icon: LucideIcon;
  children?: ReactNode;
  onEdit?: () => void;
  actions?: ReactNode;
  flush?: boolean;
  className?: string;
  "data-tour"?: string;
};

export function SettingsSection({ title, icon: Icon, children, onEdit, actions, flush = false, className, ...rest }: SettingsSectionProps) {
  const headingId = useId();
  return (
    <section aria-labelledby={headingId} data-tour={rest["data-tour"]} className={cn(card, "flex min-w-0 flex-col overflow-hidden", className)}>
      <header className="flex items-center gap-3 border-b border-border bg-muted/40 px-4 py-3">
        <span className="flex h-7 w-7 shrink-0 items-center justify-center rounded-md bg-primary/10 text-primary">
          <Icon aria-hidden="true" className="h-4 w-4" />
        </span>
        <h3 id={headingId} className="min-w-0 flex-1 truncate text-sm font-semibold text-foreground">
          {title}
        </h3>
        {actions ? <div className="flex shrink-0 items-center gap-2">{actions}</div> : null}
        {onEdit ? <EditButton onClick={onEdit} /> : null}
      </header>
      <div className={cn(!flush && "p-4")}>{children}</div>
    </section>
  );
}

export type SettingsRowProps = { label: ReactNode; value: ReactNode };

export function SettingsRow({ label, value }: SettingsRowProps) {
  return (
    <div className="flex items-start justify-between gap-4 py-1.5 text-sm">
      <span className="shrink-0 text-muted-foreground">{label}</span>
      <span className="min-w-0 text-right font-medium break-words text-foreground">{value}</span>
    </div>
  );
}
