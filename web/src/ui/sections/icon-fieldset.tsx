// A group of form fields under a legend with an icon, and an optional line
// under the legend saying what the group is for.
import type { LucideIcon } from "lucide-react";
import type { ReactNode } from "react";

import { cn } from "../../lib/cn";

export type IconFieldsetProps = { icon: LucideIcon; title: string; hint?: string; dataTour?: string; children: ReactNode };

export function IconFieldset({ icon: Icon, title, hint, dataTour, children }: IconFieldsetProps) {
  return (
    <fieldset className="flex flex-col gap-4" data-tour={dataTour}>
      <legend className={cn("flex items-center gap-2 text-sm font-semibold text-foreground", hint === undefined ? "mb-3" : "mb-1")}>
        <Icon aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
        {title}
      </legend>
      {hint === undefined ? null : <p className="-mt-2 text-xs text-muted-foreground">{hint}</p>}
      {children}
    </fieldset>
  );
}
