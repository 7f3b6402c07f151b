// A multiple choice in named groups (and thin-titled subgroups) with a
// search, for filters such as people or projects. Pressing an item adds it
// to the end of the selection or takes it out.
import { Check, type LucideIcon } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { FloatingPanel } from "../layers/floating-panel";
import type { Box, Viewport } from "../layers/placement";
import { InitialsCircle } from "./field-trigger";
import { FilterTrigger } from "./filter-trigger";
import { initialsOf } from "./initials";
import { EmptyRow, GroupHeading, SearchField, ThinSeparator, useListClosing } from "./list-parts";
import { filterMultiGroups, groupItemCount, multiTriggerText, toggleValue, type MultiGroup, type MultiItem } from "./multi-select-filter";

export type GroupedMultiSelectProps = {
  selected: readonly string[];
  onChange: (values: string[]) => void;
  groups: readonly MultiGroup[];
  label: string;
  searchPlaceholder?: string;
  highlights?: readonly string[];
  showAvatars?: boolean;
  emptyText?: string;
  icon?: LucideIcon;
};

const BELOW_NEEDS_PX = 408;

function side(trigger: Box, vp: Viewport): { above: boolean; room: number } {
  const below = vp.height - trigger.bottom - 8;
  return below > BELOW_NEEDS_PX ? { above: false, room: below } : { above: true, room: trigger.top - 8 };
}

export function GroupedMultiSelect({
  selected,
  onChange,
  groups,
  label,
  searchPlaceholder,
  highlights = [],
  showAvatars = false,
  emptyText,
  icon: Icon,
}: GroupedMultiSelectProps) {
  const { t } = useTranslation("common");
  const [open, setOpen] = useState(false);
  const [query, setQuery] = useState("");
  const [above, setAbove] = useState(false);
  const triggerRef = useRef<HTMLButtonElement | null>(null);
  const panelRef = useRef<HTMLDivElement | null>(null);
  const searchRef = useRef<HTMLInputElement | null>(null);
  const close = () => {
    setOpen(false);
    setQuery("");
  };
  useListClosing(open, [triggerRef, panelRef], close);
  useEffect(() => {
    if (open) searchRef.current?.focus();
  }, [open]);

  const text = multiTriggerText(label, selected, groups);
  const active = selected.length > 0;
  const { groups: shown, count } = filterMultiGroups(groups, query);
  const search = (
    <SearchField value={query} onChange={setQuery} count={count} inputRef={searchRef} placeholder={searchPlaceholder ?? t("searchEllipsis")} />
  );
  const row = (item: MultiItem) => (
    <MultiRow
      key={item.value}
      item={item}
      chosen={selected.includes(item.value)}
      you={highlights.includes(item.value)}
      showAvatars={showAvatars}
      onToggle={() => onChange(toggleValue(selected, item.value))}
    />
  );

  return (
    <>
      <FilterTrigger
        triggerRef={triggerRef}
        open={open}
        tooltip={text}
        active={active}
        icon={Icon}
        narrowAt={1120}
        data-filter-trigger=""
        aria-label={text}
        onClick={() => (open ? close() : setOpen(true))}
      >
        <span className="truncate">{text}</span>
      </FilterTrigger>
      {open ? (
        <FloatingPanel
          anchorRef={triggerRef}
          panelRef={panelRef}
          follow
          className="flex flex-col p-0"
          prepare={(trigger, vp) => ({ width: Math.max(trigger.width, 280), maxHeight: Math.min(400, side(trigger, vp).room) })}
          place={(trigger, size, vp) => {
            const s = side(trigger, vp);
            if (s.above !== above) setAbove(s.above);
            return {
              left: Math.max(8, Math.min(trigger.left, vp.width - 8 - size.width)),
              top: s.above ? Math.max(8, trigger.top - 4 - size.height) : trigger.bottom + 4,
            };
          }}
        >
          {above ? null : search}
          <div role="listbox" aria-multiselectable="true" aria-label={label} className="min-h-0 flex-1 overflow-y-auto p-1">
            {count === 0 ? <EmptyRow>{emptyText ?? t("noOptionsAvailable")}</EmptyRow> : null}
            {shown.map((group) => (
              <div key={group.name} role="group" aria-label={group.name}>
                <GroupHeading count={groupItemCount(group)}>{group.name}</GroupHeading>
                {group.items.map(row)}
                {(group.subgroups ?? []).map((sub) => (
                  <div key={sub.name} role="group" aria-label={sub.name}>
                    <ThinSeparator label={sub.name} />
                    {sub.items.map(row)}
                  </div>
                ))}
              </div>
            ))}
          </div>
          <div className="border-t border-border p-1">
            <button
              type="button"
              disabled={!active}
              className="w-full rounded-md px-2.5 py-1.5 text-left text-xs text-muted-foreground hover:bg-muted hover:text-foreground disabled:opacity-50"
              onClick={() => onChange([])}
            >
              {t("clearSelection")}
            </button>
          </div>
          {above ? search : null}
        </FloatingPanel>
      ) : null}
    </>
  );
}

function MultiRow({
  item,
  chosen,
  you,
  showAvatars,
  onToggle,
}: {
  item: MultiItem;
  chosen: boolean;
  you: boolean;
  showAvatars: boolean;
  onToggle: () => void;
}) {
  const { t } = useTranslation("common");
  return (
    <button
      type="button"
      role="option"
      aria-selected={chosen}
      className={cn(
        "flex w-full items-center gap-2 rounded-md px-2.5 py-1.5 text-left text-sm text-foreground hover:bg-muted focus-visible:bg-muted focus-visible:outline-none",
        chosen && "bg-primary/10",
      )}
      onClick={onToggle}
    >
      {showAvatars ? (
        chosen ? (
          <span aria-hidden="true" className="inline-flex h-6 w-6 shrink-0 items-center justify-center rounded-full bg-primary text-primary-foreground">
            <Check className="h-3.5 w-3.5" />
          </span>
        ) : (
          <InitialsCircle text={initialsOf(item.label)} />
        )
      ) : (
        <span
          aria-hidden="true"
          className={cn(
            "inline-flex h-4 w-4 shrink-0 items-center justify-center rounded-sm border",
            chosen ? "border-primary bg-primary text-primary-foreground" : "border-input",
          )}
        >
          {chosen ? <Check className="h-3 w-3" /> : null}
        </span>
      )}
      <span className="min-w-0 flex-1">
        <span className="flex items-center gap-1.5">
          <span className="truncate">{item.label}</span>
          {item.badge ? <span className="shrink-0 rounded-md bg-muted px-1.5 text-[10px] font-semibold text-muted-foreground">{item.badge}</span> : null}
          {you ? <span className="shrink-0 rounded-full bg-primary/15 px-1.5 text-[10px] font-semibold text-primary">{t("youPill")}</span> : null}
        </span>
        {item.subtitle ? <span className="block truncate text-xs text-muted-foreground">{item.subtitle}</span> : null}
      </span>
    </button>
  );
}
