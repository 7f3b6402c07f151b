// The inline editor of one client status, or of a new one under the table:
// colour and name. Enter saves a non-blank name, Escape cancels; while a
// save runs the button spins and a second press sends nothing.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import type { WorkStatus } from "../../../api/records/work";
import { DEFAULT_ACCENT_COLOR } from "../../../lib/palette";
import { field } from "../../../ui/design/recipes";
import { useEscapeLayer } from "../../../ui/layers/use-escape-layer";
import { ColorPicker } from "../../../ui/pickers/color-picker";
import { EditorActions } from "./editor-actions";

export type StatusEditorRowProps = {
  initial?: WorkStatus;
  onSave: (name: string, color: string) => void;
  onCancel: () => void;
  saving: boolean;
  colSpan?: number;
};

export function StatusEditorRow({ initial, onSave, onCancel, saving, colSpan = 4 }: StatusEditorRowProps) {
  const { t } = useTranslation(["clients", "common"]);
  const [name, setName] = useState(initial?.name ?? "");
  const [color, setColor] = useState(initial?.color ?? DEFAULT_ACCENT_COLOR);
  useEscapeLayer(true, onCancel);
  const trimmed = name.trim();
  const canSave = trimmed !== "" && !saving;
  const save = () => {
    if (canSave) onSave(trimmed, color);
  };
  return (
    <tr className="border-b border-border bg-muted/30">
      <td colSpan={colSpan} className="px-3 py-3">
        <div className="flex flex-wrap items-start gap-3">
          <div className="w-[120px] shrink-0">
            <ColorPicker value={color} onChange={setColor} size={20} disabled={saving} />
          </div>
          <div className="flex min-w-[12rem] flex-1 flex-col gap-2">
            <input
              autoFocus
              type="text"
              value={name}
              aria-label={t("clientStatuses.statusColHeader")}
              placeholder={t("clientStatuses.statusNamePlaceholder")}
              className={field}
              onChange={(e) => setName(e.target.value)}
              onKeyDown={(e) => {
                if (e.key !== "Enter") return;
                e.preventDefault();
                save();
              }}
            />
            <EditorActions onCancel={onCancel} onSave={save} canSave={canSave} saving={saving} saveLabel={t("clientStatuses.saveLabel")} />
          </div>
        </div>
      </td>
    </tr>
  );
}
