// A table row turned into a small form for something named and coloured (a
// row being edited, or the new one under a table): the colour swatches, the
// name field and what the caller adds under the name or beside it. Enter in
// the name asks to save, Escape cancels; whether a save may run is the
// caller's to decide.
import type { ReactNode } from "react";

import { field } from "../design/recipes";
import { useEscapeLayer } from "../layers/use-escape-layer";
import { ColorPicker } from "../pickers/color-picker";

export type ColorNameEditorRowProps = {
  colSpan: number;
  name: string;
  onNameChange: (name: string) => void;
  color: string;
  onColorChange: (color: string) => void;
  onSubmit: () => void;
  onCancel: () => void;
  nameLabel: string;
  namePlaceholder: string;
  pickerDisabled?: boolean;
  nameDisabled?: boolean;
  // Shown under the name field, in its column.
  children?: ReactNode;
  // Shown in a column of its own beside the fields, at their top.
  actions?: ReactNode;
};

export function ColorNameEditorRow({
  colSpan,
  name,
  onNameChange,
  color,
  onColorChange,
  onSubmit,
  onCancel,
  nameLabel,
  namePlaceholder,
  pickerDisabled = false,
  nameDisabled,
  children,
  actions,
}: ColorNameEditorRowProps) {
  useEscapeLayer(true, onCancel);
  return (
    <tr className="border-b border-border bg-muted/30">
      <td colSpan={colSpan} className="px-3 py-3">
        <div className="flex flex-wrap items-start gap-3">
          <div className="w-[120px] shrink-0">
            <ColorPicker value={color} onChange={onColorChange} size={20} disabled={pickerDisabled} />
          </div>
          <div className="flex min-w-[12rem] flex-1 flex-col gap-2">
            <input
              autoFocus
              type="text"
              value={name}
              disabled={nameDisabled}
              aria-label={nameLabel}
              placeholder={namePlaceholder}
              className={field}
              onChange={(e) => onNameChange(e.target.value)}
              onKeyDown={(e) => {
                if (e.key !== "Enter") return;
                e.preventDefault();
                onSubmit();
              }}
            />
            {children}
          </div>
          {actions ? <div className="flex shrink-0 items-center gap-2 self-start">{actions}</div> : null}
        </div>
      </td>
    </tr>
  );
}
