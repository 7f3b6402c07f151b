// A pill that shows a record's status and changes it: a click opens the
// statuses just under the pill, the current one highlighted; choosing one
// hands it to the owner, which saves it.
import { ChevronDown } from "lucide-react";

import { cn } from "../../../lib/cn";
import { focusRing } from "../../../ui/design/recipes";
import { MenuButton } from "../../../ui/layers/menu-button";
import { MenuItem } from "../../../ui/layers/menu-item";
import { BadgeDot } from "../../../ui/status/badge-dot";
import { colorVar, type ListColor } from "../vocabulary";

export type PillOption = { value: string; label: string; color: ListColor };

export type StatusPillMenuProps = { value: string; options: readonly PillOption[]; onChange: (value: string) => void; label?: string };

export function StatusPillMenu({ value, options, onChange, label }: StatusPillMenuProps) {
  const current = options.find((o) => o.value === value);
  const color = current?.color ?? "slate";
  return (
    <MenuButton
      isolated
      {...(label ? { label: `${label}: ${current?.label ?? value}` } : {})}
      className={cn(focusRing, "inline-flex items-center gap-1.5 rounded-full border border-border bg-muted px-2.5 py-0.5 text-xs font-medium text-foreground hover:bg-card")}
      trigger={
        <>
          <BadgeDot color={colorVar(color)} size="sm" />
          <span className="whitespace-nowrap">{current?.label ?? value}</span>
          <ChevronDown aria-hidden="true" className="h-3 w-3 text-muted-foreground" />
        </>
      }
      menuStyle={{ minWidth: 120 }}
      place={(pill) => ({ top: pill.bottom + 4, left: pill.left })}
    >
      {(close) =>
        options.map((o) => (
          <MenuItem
            key={o.value}
            close={close}
            onSelect={() => onChange(o.value)}
            aria-current={o.value === value || undefined}
            className={cn("py-1.5 text-xs", o.value === value && "bg-muted font-semibold")}
          >
            <BadgeDot color={colorVar(o.color)} size="sm" />
            {o.label}
          </MenuItem>
        ))
      }
    </MenuButton>
  );
}
