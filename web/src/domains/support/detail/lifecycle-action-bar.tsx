// The lifecycle actions of a support record's side panel, one full-width
// button each, and the labelled blocks the side panel is made of.
import type { LucideIcon } from "lucide-react";
import type { ReactNode } from "react";

import { cn } from "../../../lib/cn";
import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { SidePanelLabel } from "../incident-widgets";

export type LifecycleTone = "primary" | "neutral" | "danger" | "success" | "quiet";

export type LifecycleAction = {
  key: string;
  label: string;
  icon?: LucideIcon;
  onClick: () => void;
  disabled?: boolean;
  tone?: LifecycleTone;
  // A short count or mark at the button's right end.
  trailing?: string;
};

const TONE: Record<LifecycleTone, string> = {
  primary: buttonPrimary,
  neutral: buttonSecondary,
  danger: `${buttonSecondary} border-terracotta/50 text-terracotta hover:bg-terracotta/10`,
  success: `${buttonSecondary} border-sage/50 text-sage hover:bg-sage/10`,
  // Drawn muted, red only under the pointer: for a final step taken without a confirmation.
  quiet: `${buttonSecondary} text-muted-foreground hover:border-terracotta/50 hover:bg-terracotta/10 hover:text-terracotta`,
};

export function LifecycleActionBar({ actions }: { actions: readonly LifecycleAction[] }) {
  if (actions.length === 0) return null;
  return (
    <div className="flex flex-col gap-2">
      {actions.map(({ key, label, icon: Icon, onClick, disabled, tone = "neutral", trailing }) => (
        <button key={key} type="button" data-action={key} className={cn(TONE[tone], "h-8 w-full justify-start gap-2 px-3 text-sm")} disabled={disabled} onClick={onClick}>
          {Icon ? <Icon aria-hidden="true" className="h-4 w-4 shrink-0" /> : null}
          <span className="truncate">{label}</span>
          {trailing ? <span className="ml-auto rounded-full bg-amber/20 px-1.5 text-xs font-semibold text-amber">{trailing}</span> : null}
        </button>
      ))}
    </div>
  );
}

export function SidePanelBlock({ label, children }: { label: ReactNode; children: ReactNode }) {
  return (
    <section className="flex flex-col gap-2">
      <SidePanelLabel>{label}</SidePanelLabel>
      {children}
    </section>
  );
}
