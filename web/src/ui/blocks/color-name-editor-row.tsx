// A table row turned into a small form for something named and coloured (a
// row being edited, or the new one under a table): the colour swatches, the
// name field and what the caller adds under the name or beside it. Enter or
// the caller's save button hands over the trimmed name, never a blank one
// and never while busy; Escape cancels.
import { useState, type ReactNode } from "react";

import { field } from "../design/recipes";
import { useEscapeLayer } from "../layers/use-escape-layer";
import { ColorPicker } from "../pickers/color-picker";

export type ColorNameForm = { submit: () => void; canSubmit: boolean };

export type ColorNameEditorRowProps = {
  colSpan: number;
  initialName: string;
  initialColor: string;
  // While busy the swatches are locked and nothing is handed over.
  busy: boolean;
  nameDisabled?: boolean;
  nameLabel: string;
  namePlaceholder: string;
  onSubmit: (name: string, color: string) => void;
  onCancel: () => void;
  // Shown under the name field, in its column.
  children?: ReactNode | ((form: ColorNameForm) => ReactNode);
  // Shown in a column of its own beside the fields, at their top.
  actions?: (form: ColorNameForm) => ReactNode;
};

export function ColorNameEditorRow({
  colSpan,
  initialName,
  initialColor,
  busy,
  nameDisabled,
  nameLabel,
  namePlaceholder,
  onSubmit,
  onCancel,
  children,
  actions,
}: ColorNameEditorRowProps) {
  const [name, setName] = useState(initialName);
  const [color, setColor] = useState(initialColor);
  useEscapeLayer(true, onCancel);
  const trimmed = name.trim();
  const canSubmit = trimmed !== "" && !busy;
  const form: ColorNameForm = {
    canSubmit,
    submit: () => {
      if (canSubmit) onSubmit(trimmed, color);
    },
  };
  return (
    <tr className="border-b border-border bg-muted/30">
      <td colSpan={colSpan} className="px-3 py-3">
        <div className="flex flex-wrap items-start gap-3">
          <div className="w-[120px] shrink-0">
            <ColorPicker value={color} onChange={setColor} size={20} disabled={busy} />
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
              onChange={(e) => setName(e.target.value)}
              onKeyDown={(e) => {
                if (e.key !== "Enter") return;
                e.preventDefault();
                form.submit();
              }}
            />
            {typeof children === "function" ? children(form) : children}
          </div>
          {actions ? <div className="flex shrink-0 items-center gap-2 self-start">{actions(form)}</div> : null}
        </div>
      </td>
    </tr>
  );
}
