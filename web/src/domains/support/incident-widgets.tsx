// The small display pieces of the incident screens. Every text arrives
// translated; values from clients are drawn as text only.
import { ChevronDown, Pencil } from "lucide-react";
import { useRef, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { buttonPrimary, buttonSecondary, focusRing, iconButton } from "../../ui/design/recipes";
import { FloatingPanel } from "../../ui/layers/floating-panel";
import { useOutsidePress } from "../../ui/layers/use-outside-press";
import { nameInitials } from "./incident-format";

export function ColorDotChip({ children, color }: { children: ReactNode; color: string }) {
  return (
    <span className="inline-flex items-center gap-1.5 rounded-[4px] border border-border bg-muted px-1.5 py-0.5 text-xs font-semibold">
      <span aria-hidden="true" className="h-1.5 w-1.5 shrink-0 rounded-full" style={{ backgroundColor: color }} />
      {children}
    </span>
  );
}

export function InitialsAvatar({ name, size = "sm" }: { name: string; size?: "sm" | "md" }) {
  return (
    <span
      aria-hidden="true"
      className={cn(
        "inline-flex shrink-0 items-center justify-center rounded-full border border-border bg-muted font-bold",
        size === "sm" ? "h-6 w-6 text-[10px]" : "h-8 w-8 text-[11px]",
      )}
    >
      {nameInitials(name)}
    </span>
  );
}

const sideLabel = "text-[11px] font-semibold uppercase tracking-wider text-muted-foreground";

export function SidePanelLabel({ children }: { children: ReactNode }) {
  return <div className={sideLabel}>{children}</div>;
}

export type EditableSectionHeaderProps = { children: ReactNode; onEdit: () => void; isEditing: boolean; isClosed: boolean };

export function EditableSectionHeader({ children, onEdit, isEditing, isClosed }: EditableSectionHeaderProps) {
  const { t } = useTranslation("support");
  return (
    <div className="group flex items-center justify-between gap-2">
      <span className={sideLabel}>{children}</span>
      {!isClosed && !isEditing ? (
        <button type="button" title={t("dialogEditTitle")} aria-label={t("dialogEditTitle")} className={cn(iconButton, "h-6 w-6 opacity-0 group-hover:opacity-100 focus-visible:opacity-100")} onClick={onEdit}>
          <Pencil aria-hidden="true" className="h-3 w-3" />
        </button>
      ) : null}
    </div>
  );
}

export function InlineSaveBar({ onSave, onCancel }: { onSave: () => void; onCancel: () => void }) {
  const { t } = useTranslation(["support", "common"]);
  return (
    <div className="flex justify-end gap-2">
      <button type="button" className={cn(buttonSecondary, "h-7 px-2 text-xs")} onClick={onCancel}>
        {t("common:cancel")}
      </button>
      <button type="button" className={cn(buttonPrimary, "h-7 px-2 text-xs")} onClick={onSave}>
        {t("saveBtn")}
      </button>
    </div>
  );
}

export type InlineOptionMenuProps<T> = {
  trigger: ReactNode;
  options: readonly T[];
  value: T | null;
  onSelect: (option: T) => void;
  renderOption: (option: T, current: boolean) => ReactNode;
};

export function InlineOptionMenu<T>({ trigger, options, value, onSelect, renderOption }: InlineOptionMenuProps<T>) {
  const [open, setOpen] = useState(false);
  const triggerRef = useRef<HTMLButtonElement | null>(null);
  const panelRef = useRef<HTMLDivElement | null>(null);
  useOutsidePress(open, [triggerRef, panelRef], () => setOpen(false));
  return (
    <>
      <button ref={triggerRef} type="button" aria-expanded={open} className={cn(focusRing, "inline-flex items-center gap-1 rounded")} onClick={() => setOpen((o) => !o)}>
        {trigger}
        <ChevronDown aria-hidden="true" className={cn("h-3.5 w-3.5 transition-transform", open && "rotate-180")} />
      </button>
      {open ? (
        <FloatingPanel
          anchorRef={triggerRef}
          panelRef={panelRef}
          role="listbox"
          className="z-[60] min-w-[180px] overflow-y-auto p-1"
          style={{ maxHeight: 260 }}
          place={(anchor) => ({ left: anchor.left, top: anchor.bottom + 4 })}
        >
          {options.map((option, at) => {
            const current = option === value;
            return (
              <button
                key={at}
                type="button"
                role="option"
                aria-selected={current}
                className={cn("flex w-full items-center rounded px-2 py-1.5 text-left text-sm hover:bg-muted", current && "bg-primary/10")}
                onClick={() => {
                  onSelect(option);
                  setOpen(false);
                }}
              >
                {renderOption(option, current)}
              </button>
            );
          })}
        </FloatingPanel>
      ) : null}
    </>
  );
}
