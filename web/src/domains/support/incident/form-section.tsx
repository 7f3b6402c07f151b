// One collapsible section of the new incident form: a bordered box with an
// icon, a title and a chevron that turns a quarter while open.
import { ChevronRight, type LucideIcon } from "lucide-react";
import { useId, type ReactNode } from "react";

import { cn } from "../../../lib/cn";
import { focusRing } from "../../../ui/design/recipes";

export type CollapsibleFormSectionProps = { icon: LucideIcon; title: string; open: boolean; onToggle: () => void; children: ReactNode; hasError?: boolean };

export function CollapsibleFormSection({ icon: Icon, title, open, onToggle, children, hasError = false }: CollapsibleFormSectionProps) {
  const bodyId = useId();
  return (
    <section className={cn("rounded-md border", hasError ? "border-destructive/60" : "border-border")}>
      <button type="button" aria-expanded={open} aria-controls={bodyId} className={cn(focusRing, "flex w-full items-center gap-2 rounded-md px-3 py-2.5 text-left text-sm font-semibold")} onClick={onToggle}>
        <Icon aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
        <span className="flex-1">{title}</span>
        <ChevronRight aria-hidden="true" className={cn("h-4 w-4 transition-transform", open && "rotate-90")} />
      </button>
      {open ? (
        <div id={bodyId} className="flex flex-col gap-3 border-t border-border px-3 py-3">
          {children}
        </div>
      ) : null}
    </section>
  );
}

export const FORM_ERROR_CLASS = "text-xs text-destructive";
