// One card of the settings page: an icon, a heading and what it holds. Each
// card is a labelled region, so the page reads as a list of sections.
import type { LucideIcon } from "lucide-react";
import { useId, type ReactNode } from "react";

import { card } from "../../ui/design/recipes";
import { cn } from "../../lib/cn";

export type SettingsSectionProps = { icon: LucideIcon; title: ReactNode; children: ReactNode; className?: string };

export function SettingsSection({ icon: Icon, title, children, className }: SettingsSectionProps) {
  const headingId = useId();
  return (
    <section aria-labelledby={headingId} className={cn(card, "p-5", className)}>
      <h2 id={headingId} className="mb-4 flex items-center gap-2 text-base font-semibold text-foreground">
        <Icon aria-hidden="true" className="h-4 w-4 text-primary" />
        {title}
      </h2>
      <div className="space-y-4">{children}</div>
    </section>
  );
}

// A labelled row inside a section: text on the left, the control on the right.
export function SettingRow({ label, description, children }: { label: ReactNode; description?: ReactNode; children: ReactNode }) {
  return (
    <div className="flex items-start justify-between gap-4">
      <div className="min-w-0">
        <div className="text-sm font-medium text-foreground">{label}</div>
        {description ? <p className="mt-0.5 text-xs text-muted-foreground">{description}</p> : null}
      </div>
      <div className="flex shrink-0 items-center gap-2">{children}</div>
    </div>
  );
}
