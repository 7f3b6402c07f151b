// A compact filter for filter bars. Its first option is "no filter": the
// trigger stays neutral while it is chosen and lights up otherwise. In a
// filter bar narrower than 1100 px a trigger with an icon shrinks to a
// square; in the bar's overflow menu it takes the full width.
import type { LucideIcon } from "lucide-react";

import { ColorDot, FilterListbox } from "./filter-listbox";
import { FilterTrigger } from "./filter-trigger";
import { OptionRow } from "./list-parts";
import { useListPanel } from "./use-list-panel";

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
  const { open, toggle, close, triggerRef, panelRef } = useListPanel();
  const chosen = options.find((o) => o.value === value);
  const neutral = subtleActive || value === options[0]?.value;
  const label = chosen?.label ?? ariaLabel ?? "";

  return (
    <>
      <FilterTrigger
        triggerRef={triggerRef}
        open={open}
        tooltip={label}
        active={!neutral}
        icon={Icon}
        narrowAt={1100}
        data-filter-trigger=""
        data-tour={dataTour}
        aria-label={ariaLabel}
        style={{ minWidth: Icon ? undefined : minWidth }}
        onClick={toggle}
      >
        {!neutral && chosen?.dotColor ? <ColorDot color={chosen.dotColor} /> : null}
        <span className="truncate">{chosen?.label}</span>
      </FilterTrigger>
      {open ? (
        <FilterListbox anchorRef={triggerRef} panelRef={panelRef} label={ariaLabel} minWidth={180} maxHeight={320}>
          {options.map((option, i) => (
            <div key={option.value}>
              <OptionRow
                chosen={option.value === value}
                onClick={() => {
                  onChange(option.value);
                  close();
                }}
              >
                {option.dotColor ? <ColorDot color={option.dotColor} /> : null}
                <span className="min-w-0 flex-1 truncate">{option.label}</span>
              </OptionRow>
              {i === 0 && isAllValue(option.value) ? <hr role="separator" className="my-1 border-border" /> : null}
            </div>
          ))}
        </FilterListbox>
      ) : null}
    </>
  );
}
