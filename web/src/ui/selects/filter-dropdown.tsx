// A compact filter for filter bars. Its first option is "no filter": the
// trigger stays neutral while it is chosen and lights up otherwise. In a
// filter bar narrower than 1100 px a trigger with an icon shrinks to a
// square; in the bar's overflow menu it takes the full width.
import { ChevronDown, type LucideIcon } from "lucide-react";
import { useRef, useState } from "react";

import { cn } from "../../lib/cn";
import { focusRing } from "../design/recipes";
import { FloatingPanel } from "../layers/floating-panel";
import { filterListLeft } from "../layers/placement";
import { Tooltip } from "../blocks/tooltip";
import { useInFilterOverflow } from "../frame/filter-overflow";
import { OptionRow, useListClosing } from "./list-parts";

export type FilterOption = { value: string; label: string; dotColor?: string };

export type FilterDropdownProps = {
  value: string;
  onChange: (value: string) => void;
  options: readonly FilterOption[];
  icon?: LucideIcon;
  minWidth?: number;
  ariaLabel?: string;
  "data-tour"?: string;
  subtleActive?: boolean;
};

export function isAllValue(value: string | undefined): boolean {
  return value === "all" || (value?.startsWith("all_") ?? false);
}

export function FilterDropdown({
  value,
  onChange,
  options,
  icon: Icon,
  minWidth = 140,
  ariaLabel,
  "data-tour": dataTour,
  subtleActive = false,
}: FilterDropdownProps) {
  const [open, setOpen] = useState(false);
  const triggerRef = useRef<HTMLButtonElement | null>(null);
  const panelRef = useRef<HTMLDivElement | null>(null);
  const inOverflow = useInFilterOverflow();
  const close = () => setOpen(false);
  useListClosing(open, [triggerRef, panelRef], close);
  const chosen = options.find((o) => o.value === value);
  const neutral = subtleActive || value === options[0]?.value;
  const label = chosen?.label ?? ariaLabel ?? "";

  return (
    <>
      <Tooltip content={label} delay={200} triggerClassName={inOverflow ? "flex w-full" : "inline-flex"}>
        <button
          ref={triggerRef}
          type="button"
          data-filter-trigger=""
          data-tour={dataTour}
          aria-label={ariaLabel}
          aria-haspopup="listbox"
          aria-expanded={open}
          style={{ minWidth: Icon ? undefined : minWidth }}
          className={cn(
            focusRing,
            "inline-flex h-9 items-center gap-2 rounded-md border px-3 text-sm whitespace-nowrap transition-colors",
            Icon && !inOverflow && "@max-[1100px]/filters:w-9 @max-[1100px]/filters:justify-center @max-[1100px]/filters:px-0",
            neutral ? "border-border bg-card text-muted-foreground hover:bg-muted" : "border-primary/50 bg-primary/10 text-primary",
            inOverflow && "w-full",
          )}
          onClick={() => setOpen((v) => !v)}
        >
          {Icon ? <Icon aria-hidden="true" className="h-4 w-4 shrink-0" /> : null}
          <span className={cn("flex min-w-0 flex-1 items-center gap-2", Icon && !inOverflow && "@max-[1100px]/filters:hidden")}>
            {!neutral && chosen?.dotColor ? <span aria-hidden="true" className="h-2 w-2 shrink-0 rounded-full" style={{ backgroundColor: chosen.dotColor }} /> : null}
            <span className="truncate">{chosen?.label}</span>
            <ChevronDown aria-hidden="true" className={cn("ml-auto h-3.5 w-3.5 shrink-0 transition-transform", open && "rotate-180")} />
          </span>
        </button>
      </Tooltip>
      {open ? (
        <FloatingPanel
          anchorRef={triggerRef}
          panelRef={panelRef}
          role="listbox"
          aria-label={ariaLabel}
          className="overflow-y-auto"
          prepare={(trigger, vp) => ({ minWidth: Math.max(trigger.width, 180), maxHeight: Math.min(320, vp.height - 80) })}
          place={(trigger, size, vp) => ({ top: trigger.bottom + 4, left: filterListLeft(trigger, size.width, vp) })}
        >
          {options.map((option, i) => (
            <div key={option.value}>
              <OptionRow
                chosen={option.value === value}
                onClick={() => {
                  onChange(option.value);
                  close();
                }}
              >
                {option.dotColor ? <span aria-hidden="true" className="h-2 w-2 shrink-0 rounded-full" style={{ backgroundColor: option.dotColor }} /> : null}
                <span className="min-w-0 flex-1 truncate">{option.label}</span>
              </OptionRow>
              {i === 0 && isAllValue(option.value) ? <hr role="separator" className="my-1 border-border" /> : null}
            </div>
          ))}
        </FloatingPanel>
      ) : null}
    </>
  );
}
