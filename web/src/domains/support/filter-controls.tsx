// The three filter controls of the support lists. Each shrinks to an icon
// square when the filter bar is narrow and shows its full text inside the
// bar's overflow menu.
import { CalendarRange, Check, Search, User, X, type LucideIcon } from "lucide-react";
import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { field, focusRing } from "../../ui/design/recipes";
import { useInFilterOverflow } from "../../ui/frame/filter-overflow";
import { Tooltip } from "../../ui/blocks/tooltip";
import { FloatingPanel } from "../../ui/layers/floating-panel";
import { usePopupLayer } from "../../ui/layers/use-popup-layer";
import { DatePicker } from "../../ui/pickers/date-picker";
import { FilterTrigger } from "../../ui/selects/filter-trigger";
import { useListClosing } from "../../ui/selects/list-parts";
import { toggleValue } from "../../ui/selects/multi-select-filter";
import type { FilterOption } from "./filter-options";

const triggerLook = (active: boolean, open: boolean, iconOnly: boolean, inOverflow: boolean) =>
  cn(
    focusRing,
    "inline-flex h-9 items-center gap-2 rounded-md border px-3 text-sm whitespace-nowrap transition-colors",
    iconOnly && !inOverflow && "@max-[1120px]/filters:w-9 @max-[1120px]/filters:justify-center @max-[1120px]/filters:px-0",
    active ? "border-primary/50 bg-primary/10 text-primary" : "border-border bg-card text-muted-foreground hover:bg-muted",
    open && "ring-1 ring-primary",
    inOverflow && "w-full",
  );

export function multiFilterText(label: string, selected: readonly string[], options: readonly FilterOption[]): string {
  if (selected.length === 0) return label;
  if (selected.length === 1) return options.find((o) => o.value === selected[0])?.label ?? label;
  return `${label} (${selected.length})`;
}

export type MultiSelectFilterProps = {
  selected: readonly string[];
  onChange: (values: string[]) => void;
  options: readonly FilterOption[];
  label: string;
  highlights?: ReadonlySet<string>;
  icon?: LucideIcon;
};

export function MultiSelectFilter({ selected, onChange, options, label, highlights, icon: Icon }: MultiSelectFilterProps) {
  const { t } = useTranslation("support");
  const [open, setOpen] = useState(false);
  const triggerRef = useRef<HTMLButtonElement | null>(null);
  const panelRef = useRef<HTMLDivElement | null>(null);
  useListClosing(open, [triggerRef, panelRef], () => setOpen(false));
  const text = multiFilterText(label, selected, options);
  return (
    <>
      <FilterTrigger
        triggerRef={triggerRef}
        open={open}
        tooltip={text}
        active={selected.length > 0}
        icon={Icon}
        narrowAt={1120}
        ringWhenOpen
        aria-label={text}
        onClick={() => setOpen((o) => !o)}
      >
        <span className="truncate">{text}</span>
      </FilterTrigger>
      {open ? (
        <FloatingPanel
          anchorRef={triggerRef}
          panelRef={panelRef}
          follow
          className="flex flex-col p-0"
          prepare={(trigger) => ({ width: Math.max(trigger.width, 208) })}
          place={(trigger, size, vp) => ({ left: Math.max(8, Math.min(trigger.left, vp.width - 8 - size.width)), top: trigger.bottom + 4 })}
        >
          <div role="listbox" aria-multiselectable="true" aria-label={label} className="max-h-[224px] overflow-y-auto p-1">
            {options.length === 0 ? <div className="px-2 py-3 text-center text-xs text-muted-foreground">{t("noOptionsAvailableFilter")}</div> : null}
            {options.map((o) => {
              const chosen = selected.includes(o.value);
              return (
                <button
                  key={o.value}
                  type="button"
                  role="option"
                  aria-selected={chosen}
                  className="flex w-full items-center gap-2 rounded px-2 py-1.5 text-left text-sm hover:bg-muted"
                  onClick={() => onChange(toggleValue(selected, o.value))}
                >
                  <span aria-hidden="true" className={cn("flex h-4 w-4 shrink-0 items-center justify-center rounded border", chosen ? "border-primary bg-primary text-primary-foreground" : "border-border")}>
                    {chosen ? <Check className="h-3 w-3" /> : null}
                  </span>
                  <span className="min-w-0 flex-1 truncate">{o.label}</span>
                  {highlights?.has(o.value) ? (
                    <span className="inline-flex items-center gap-0.5 rounded-full bg-primary/10 px-1.5 text-[10px] text-primary">
                      <User aria-hidden="true" className="h-2.5 w-2.5" />
                      {t("youLabel")}
                    </span>
                  ) : null}
                </button>
              );
            })}
          </div>
          {selected.length > 0 ? (
            <button type="button" className="border-t border-border px-3 py-2 text-left text-xs text-primary hover:underline" onClick={() => onChange([])}>
              {t("clearSelection")}
            </button>
          ) : null}
        </FloatingPanel>
      ) : null}
    </>
  );
}

export type SearchFilterProps = { value: string; onChange: (value: string) => void; placeholder: string };

function SearchField({ value, onChange, placeholder, autoFocus }: SearchFilterProps & { autoFocus?: boolean }) {
  return (
    <label className={cn(field, "min-w-[160px] flex-1")}>
      <Search aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" />
      <input
        type="text"
        aria-label={placeholder}
        placeholder={placeholder}
        value={value}
        autoFocus={autoFocus}
        onChange={(e) => onChange(e.target.value)}
        className="min-w-0 flex-1 bg-transparent outline-none"
      />
      {value !== "" ? (
        <button type="button" aria-label="×" className="text-muted-foreground hover:text-foreground" onClick={() => onChange("")}>
          <X aria-hidden="true" className="h-3.5 w-3.5" />
        </button>
      ) : null}
    </label>
  );
}

export function SearchFilter(props: SearchFilterProps) {
  const inOverflow = useInFilterOverflow();
  const [open, setOpen] = useState(false);
  const buttonRef = useRef<HTMLButtonElement | null>(null);
  const panelRef = useRef<HTMLDivElement | null>(null);
  useListClosing(open, [buttonRef, panelRef], () => setOpen(false));
  if (inOverflow) return <SearchField {...props} />;
  return (
    <>
      <span className="hidden min-w-[160px] flex-1 @min-[900px]/filters:flex">
        <SearchField {...props} />
      </span>
      <span className="flex @min-[900px]/filters:hidden">
        <Tooltip content={props.placeholder}>
          <button
            ref={buttonRef}
            type="button"
            aria-label={props.placeholder}
            className={triggerLook(props.value !== "", open, true, false) + " w-9 justify-center px-0"}
            onClick={() => setOpen((o) => !o)}
          >
            <Search aria-hidden="true" className="h-4 w-4" />
          </button>
        </Tooltip>
      </span>
      {open ? (
        <FloatingPanel
          anchorRef={buttonRef}
          panelRef={panelRef}
          className="p-2"
          style={{ width: 280 }}
          place={(anchor, _size, vp) => ({ left: Math.min(anchor.left, vp.width - 300), top: anchor.bottom + 4 })}
        >
          <SearchField {...props} autoFocus />
        </FloatingPanel>
      ) : null}
    </>
  );
}

export type DateRangeFilterProps = {
  from: string;
  to: string;
  onFromChange: (value: string) => void;
  onToChange: (value: string) => void;
  fromLabel: string;
  toLabel: string;
  rangeLabel: string;
};

export function DateRangeFilter({ from, to, onFromChange, onToChange, fromLabel, toLabel, rangeLabel }: DateRangeFilterProps) {
  const inOverflow = useInFilterOverflow();
  // The pickers' calendars float on their own, so presses in them stay inside.
  const { open, setOpen, buttonRef, panelRef } = usePopupLayer({ sparePanels: true });
  const pickers = (
    <>
      <DatePicker className="w-[170px]" value={from} onChange={onFromChange} placeholder={fromLabel} max={to || undefined} />
      <span aria-hidden="true">–</span>
      <DatePicker className="w-[170px]" value={to} onChange={onToChange} placeholder={toLabel} min={from || undefined} />
    </>
  );
  return (
    <>
      {inOverflow ? null : <span className="hidden items-center gap-1 @min-[1360px]/filters:flex">{pickers}</span>}
      <span className={cn("flex", !inOverflow && "@min-[1360px]/filters:hidden", inOverflow && "w-full")}>
        <Tooltip content={rangeLabel} triggerClassName={inOverflow ? "flex w-full" : "inline-flex"}>
          <button
            ref={buttonRef}
            type="button"
            aria-label={rangeLabel}
            className={cn(triggerLook(from !== "" || to !== "", open, true, inOverflow), !inOverflow && "w-9 justify-center px-0")}
            onClick={() => setOpen(!open)}
          >
            <CalendarRange aria-hidden="true" className="h-4 w-4" />
            {inOverflow ? <span>{rangeLabel}</span> : null}
          </button>
        </Tooltip>
      </span>
      {open ? (
        <FloatingPanel
          anchorRef={buttonRef}
          panelRef={panelRef}
          className="flex flex-col gap-2 p-3"
          style={{ width: 260 }}
          place={(anchor, _size, vp) => ({ left: Math.min(anchor.left, vp.width - 280), top: anchor.bottom + 4 })}
        >
          <span className="text-xs text-muted-foreground">{fromLabel}</span>
          <DatePicker value={from} onChange={onFromChange} placeholder={fromLabel} max={to || undefined} />
          <span className="text-xs text-muted-foreground">{toLabel}</span>
          <DatePicker value={to} onChange={onToChange} placeholder={toLabel} min={from || undefined} />
        </FloatingPanel>
      ) : null}
    </>
  );
}
