// A chip that opens a short menu of choices when the user may change it,
// and is only a chip otherwise. The menu closes on a press outside, on
// Escape, on scrolling outside it, and after a choice.
import { type ReactNode } from "react";

import { cn } from "../../../lib/cn";
import { focusRing } from "../../../ui/design/recipes";
import { BadgeDot } from "../../../ui/status/badge-dot";
import { MenuButton } from "../../../ui/layers/menu-button";
import { MenuItem } from "../../../ui/layers/menu-item";
import { popoverPosition } from "../../../ui/layers/placement";

// A choice that is shown but cannot be taken says why in its hint.
export type ChipChoice = { key: string; label: string; color: string; disabled?: boolean; hint?: string };

export type ChipMenuProps = {
  chip: ReactNode;
  menuLabel: string;
  choices: readonly ChipChoice[];
  editable: boolean;
  // While a change runs, the choices are held so a second one is not sent.
  busy?: boolean;
  // The menu's size limits, when the host wants other ones.
  menuClassName?: string;
  // A small upper-case heading above the choices.
  caption?: string;
  onChoose: (key: string) => void;
};

export function ChipMenu({ chip, menuLabel, choices, editable, busy = false, menuClassName = "min-w-[12rem]", caption, onChoose }: ChipMenuProps) {
  if (!editable) return <>{chip}</>;
  return (
    <MenuButton
      trigger={chip}
      label={menuLabel}
      className={cn(focusRing, "inline-flex cursor-pointer rounded-full")}
      menuLabel={menuLabel}
      menuClassName={menuClassName}
      place={(anchor, size, vp) => popoverPosition(anchor, size, vp)}
    >
      {(close) => (
        <>
          {caption ? (
            <p aria-hidden="true" className="px-2 pt-1 pb-1.5 text-[10px] font-semibold tracking-wide text-muted-foreground uppercase">
              {caption}
            </p>
          ) : null}
          {choices.map((choice) => (
            <MenuItem key={choice.key} close={close} onSelect={() => onChoose(choice.key)} disabled={busy || choice.disabled} title={choice.hint}>
              <BadgeDot color={choice.color} size="sm" />
              {choice.label}
            </MenuItem>
          ))}
        </>
      )}
    </MenuButton>
  );
}
