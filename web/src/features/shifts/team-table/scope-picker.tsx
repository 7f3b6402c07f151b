// Narrows the company table to one team, searching teams and departments.
import { Check, ChevronDown, Filter } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import type { RosterDepartment } from "../../../domains/shifts/page-records";
import { cn } from "../../../lib/cn";
import { buttonSecondary, field } from "../../../ui/design/recipes";
import { FloatingPanel } from "../../../ui/layers/floating-panel";
import type { Box, Size, Viewport } from "../../../ui/layers/placement";
import { filterDepartments } from "./scope-model";

// 6 px under the trigger, right-aligned with it, kept inside the window.
const rightAligned = (anchor: Box, size: Size, vp: Viewport) => ({
  top: anchor.bottom + 6,
  left: Math.max(8, Math.min(anchor.right - size.width, vp.width - size.width - 8)),
});

export function ShiftScopePicker({ departments, value, allLabel, onChange }: { departments: readonly RosterDepartment[]; value: string; allLabel: string; onChange: (v: string) => void }) {
  const { t } = useTranslation("shifts");
  const [open, setOpen] = useState(false);
  const [search, setSearch] = useState("");
  const trigger = useRef<HTMLButtonElement | null>(null);
  const panel = useRef<HTMLDivElement | null>(null);
  const close = () => {
    setOpen(false);
    setSearch("");
  };
  useEffect(() => {
    if (!open) return;
    const press = (e: PointerEvent) => {
      const target = e.target as Node;
      if (!trigger.current?.contains(target) && !panel.current?.contains(target)) close();
    };
    const key = (e: KeyboardEvent) => (e.key === "Escape" ? close() : undefined);
    window.addEventListener("pointerdown", press);
    window.addEventListener("keydown", key);
    return () => {
      window.removeEventListener("pointerdown", press);
      window.removeEventListener("keydown", key);
    };
  }, [open]);

  const selectedDept = departments.find((d) => d.teams.some((team) => team.id === value));
  const selected = selectedDept?.teams.find((team) => team.id === value);
  const remaining = filterDepartments(departments, search);
  const q = search.trim().toLowerCase();
  const showAll = !q || allLabel.toLowerCase().includes(q);
  const choose = (v: string) => {
    onChange(v);
    close();
  };
  const maxHeight = window.innerHeight < 520 ? window.innerHeight - 80 : 440;
  return (
    <>
      <button ref={trigger} type="button" data-tour="shifts-team-filter-select" data-testid="scope-picker" aria-expanded={open} className={cn(buttonSecondary, "h-9 max-w-64 gap-2 px-3 text-left")} onClick={() => (open ? close() : setOpen(true))}>
        <Filter aria-hidden="true" className="h-4 w-4 shrink-0" />
        <span className="min-w-0 leading-tight">
          <span className="block truncate text-sm">{selected ? selected.name : allLabel}</span>
          {selected && selectedDept ? <span className="block truncate text-[10px] text-muted-foreground">{selectedDept.name}</span> : null}
        </span>
        <ChevronDown aria-hidden="true" className={cn("h-4 w-4 shrink-0 transition-transform", open && "rotate-180")} />
      </button>
      {open ? (
        <FloatingPanel
          anchorRef={trigger}
          panelRef={panel}
          place={rightAligned}
          prepare={(anchor) => ({ minWidth: Math.max(280, anchor.width), maxHeight })}
          data-testid="scope-panel"
          className="flex flex-col rounded-md border border-border bg-popover p-2 shadow-lg"
        >
          <input autoFocus className={cn(field, "mb-2 h-8 text-sm")} placeholder={t("teamSearchPlaceholder")} value={search} onChange={(e) => setSearch(e.target.value)} />
          <div role="listbox" className="overflow-y-auto" style={{ maxHeight: Math.min(380, window.innerHeight - 130) }}>
            {showAll ? <Choice label={allLabel} selected={value === "all"} onPick={() => choose("all")} /> : null}
            {showAll && remaining.length ? <hr className="my-1 border-border" /> : null}
            {!remaining.length && !showAll ? <p className="px-2 py-3 text-sm text-muted-foreground">{t("teamNoResults")}</p> : null}
            {remaining.map((d) => (
              <div key={d.id} className="mt-1">
                <p className="flex items-center gap-2 px-2 py-1 text-[11px] font-semibold uppercase text-muted-foreground">
                  <span className="flex h-4 w-4 items-center justify-center rounded bg-muted text-[9px]">{d.name.charAt(0)}</span>
                  <span className="flex-1 truncate">{d.name}</span>
                  <span className="rounded bg-muted px-1">{d.teams.length}</span>
                </p>
                {d.teams.map((team) => (
                  <Choice key={team.id} label={team.name} indent selected={value === team.id} onPick={() => choose(team.id)} />
                ))}
              </div>
            ))}
          </div>
        </FloatingPanel>
      ) : null}
    </>
  );
}

function Choice({ label, selected, indent, onPick }: { label: string; selected: boolean; indent?: boolean; onPick: () => void }) {
  return (
    <button type="button" role="option" aria-selected={selected} className={cn("flex w-full items-center gap-2 rounded px-2 py-1.5 text-left text-sm hover:bg-hover", indent && "pl-8")} onClick={onPick}>
      <span className="flex-1 truncate">{label}</span>
      {selected ? <Check aria-hidden="true" className="h-4 w-4 text-primary" /> : null}
    </button>
  );
}
