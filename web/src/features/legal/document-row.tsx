// One row of the legal page's lists: the document's title and version, the
// acceptance dot for the accepted documents, its description, and an arrow
// for what opens here or an outward mark for what opens in the browser.
import { ArrowRight, ExternalLink } from "lucide-react";
import type { ReactNode } from "react";

import { focusRing } from "../../ui/design/recipes";
import { Tooltip } from "../../ui/blocks/tooltip";
import { cn } from "../../lib/cn";
import type { AcceptanceDot } from "./terms-summary";

export type DocumentRowProps = {
  title: string;
  description?: string;
  version?: string;
  dot?: { state: AcceptanceDot; label: string } | null;
  badge?: ReactNode;
  external?: boolean;
  onOpen: () => void;
};

export function DocumentRow({ title, description, version, dot, badge, external = false, onOpen }: DocumentRowProps) {
  const Mark = external ? ExternalLink : ArrowRight;
  return (
    <li className="border-b border-border last:border-b-0">
      <button
        type="button"
        onClick={onOpen}
        className={cn(focusRing, "flex w-full items-center gap-3 px-4 py-3 text-left transition-colors hover:bg-muted/60")}
      >
        <span className="min-w-0 flex-1">
          <span className="flex items-center gap-2">
            <span className="truncate text-sm font-medium text-foreground">{title}</span>
            {version ? <span className="text-xs text-muted-foreground">{version}</span> : null}
            {dot ? (
              <Tooltip content={dot.label}>
                <span
                  role="img"
                  aria-label={dot.label}
                  data-current={dot.state.current}
                  className={cn("h-2 w-2 rounded-full", dot.state.current ? "bg-primary" : "bg-amber-500")}
                />
              </Tooltip>
            ) : null}
            {badge}
          </span>
          {description ? <span className="mt-0.5 block text-xs text-muted-foreground">{description}</span> : null}
        </span>
        <Mark aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" />
      </button>
    </li>
  );
}
