// The frame the transaction and billable-item modals share: the billing
// modal's header at the narrow width, above every other layer of the page,
// over one scrolling column of sections. Also the pieces both columns hold:
// a section of free text, the row that links to the record an entry came
// from or belongs to, and the row of buttons that act on the entry.
import type { LucideIcon } from "lucide-react";
import type { ReactNode } from "react";

import { cn } from "../../lib/cn";
import { buttonDanger, buttonSecondary } from "../../ui/design/recipes";
import { BillingModalShell } from "./billing-modal-shell";
import { ACCENT_FILL } from "../../ui/status/accent-pill";
import { AccentBadge, RelatedRow, SectionLabel } from "./modal-parts";
import type { Accent } from "./vocabulary";

export type LedgerDetailFrameProps = {
  onClose: () => void;
  // The entry's kind: its accent and icon, and the badge that names it.
  kind: { accent: Accent; icon: LucideIcon };
  kindLabel: ReactNode;
  number: string;
  title: ReactNode;
  children: ReactNode;
};

export function LedgerDetailFrame({ onClose, kind, kindLabel, number, title, children }: LedgerDetailFrameProps) {
  return (
    <BillingModalShell
      onClose={onClose}
      accent={kind.accent}
      icon={kind.icon}
      number={number}
      numberMaxWidth={200}
      badge={<AccentBadge accent={kind.accent}>{kindLabel}</AccentBadge>}
      title={title}
      topLayer
      className="max-h-[85vh] max-w-[36rem]"
    >
      <div className="min-h-0 flex-1 space-y-4 overflow-y-auto px-5 py-4">{children}</div>
    </BillingModalShell>
  );
}

export function TextSection({ label, text }: { label: ReactNode; text: string }) {
  return (
    <section>
      <SectionLabel>{label}</SectionLabel>
      <p className="text-sm break-words whitespace-pre-wrap text-foreground">{text}</p>
    </section>
  );
}

export type LinkedRecordSectionProps = {
  label: ReactNode;
  accent: Accent;
  // The record's number, in monospace, and the line under it.
  number: string;
  caption: ReactNode;
  onOpen: (() => void) | undefined;
  icon?: LucideIcon;
  // An arrow at the end says the row opens the record.
  arrow?: ReactNode;
};

export function LinkedRecordSection({ label, accent, number, caption, onOpen, icon: Icon, arrow }: LinkedRecordSectionProps) {
  return (
    <section>
      <SectionLabel>{label}</SectionLabel>
      <RelatedRow onClick={onOpen}>
        <span aria-hidden="true" className={cn("h-2 w-2 shrink-0 rounded-full", ACCENT_FILL[accent])} />
        {Icon ? <Icon aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" /> : null}
        <span className="min-w-0 flex-1">
          <span className="block truncate font-mono text-xs text-foreground">{number}</span>
          <span className="block text-xs text-muted-foreground">{caption}</span>
        </span>
        {arrow}
      </RelatedRow>
    </section>
  );
}

export type LedgerAction = { key: string; label: ReactNode; danger?: boolean; onClick: () => void };

export function ActionsSection({ label, actions }: { label: ReactNode; actions: readonly LedgerAction[] }) {
  return (
    <section>
      <SectionLabel>{label}</SectionLabel>
      <div className="flex flex-wrap gap-2">
        {actions.map((action) => (
          <button key={action.key} type="button" className={action.danger ? buttonDanger : buttonSecondary} onClick={action.onClick}>
            {action.label}
          </button>
        ))}
      </div>
    </section>
  );
}
