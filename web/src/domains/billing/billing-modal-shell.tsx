// The frame of the billing detail modals: a dimmed, blurred layer over the
// window (Escape or a click on it closes), a card with a bar in the
// record's accent along its top, and a header of icon tile, the record's
// number in a monospace chip (cut with an ellipsis, the whole number as its
// tooltip), its badge, a one-line title and a close button. The invoice
// modal sits on the ordinary dialog layer; the transaction and billable-item
// modals above every other layer of the page.
import type { LucideIcon } from "lucide-react";
import { useId, type ReactNode } from "react";

import { DialogCloseButton, DialogPanel } from "../../ui/dialogs/dialog-panel";
import { ACCENT_FILL } from "../../ui/status/accent-pill";
import { cn } from "../../lib/cn";
import type { Accent } from "./vocabulary";

export type BillingModalShellProps = {
  onClose: () => void;
  accent: Accent;
  icon: LucideIcon;
  number: string;
  numberMaxWidth: number;
  badge: ReactNode;
  title: ReactNode;
  subtitle?: ReactNode;
  topLayer?: boolean;
  className?: string;
  children: ReactNode;
};

export function BillingModalShell({
  onClose,
  accent,
  icon: Icon,
  number,
  numberMaxWidth,
  badge,
  title,
  subtitle,
  topLayer = false,
  className,
  children,
}: BillingModalShellProps) {
  const titleId = useId();
  return (
    <DialogPanel
      onClose={onClose}
      layerClassName={cn("items-center justify-center p-4", topLayer && "z-[100]")}
      labelledBy={titleId}
      className={cn("flex w-full flex-col overflow-hidden", className)}
    >
      <div aria-hidden="true" className={cn("h-1 w-full shrink-0", ACCENT_FILL[accent])} />
      <header className="flex shrink-0 items-start gap-3 border-b border-border px-5 py-4">
        <span className="inline-flex h-9 w-9 shrink-0 items-center justify-center rounded-md border border-border bg-muted text-muted-foreground">
          <Icon aria-hidden="true" className="h-4 w-4" />
        </span>
        <div className="min-w-0 flex-1">
          <div className="flex min-w-0 flex-wrap items-center gap-2">
            <span
              title={number}
              className="truncate rounded border border-border bg-muted px-1.5 py-0.5 font-mono text-xs text-foreground"
              style={{ maxWidth: numberMaxWidth }}
            >
              {number}
            </span>
            {badge}
          </div>
          <h2 id={titleId} className="mt-1 truncate text-base font-semibold text-foreground">
            {title}
          </h2>
          {subtitle ? <p className="truncate text-sm text-muted-foreground">{subtitle}</p> : null}
        </div>
        <DialogCloseButton onClose={onClose} />
      </header>
      {children}
    </DialogPanel>
  );
}
