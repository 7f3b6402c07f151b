// The inline editor of one client status, or of a new one under the table:
// colour and name. Enter saves a non-blank name, Escape cancels; while a
// save runs the button spins and a second press sends nothing.
import { useTranslation } from "react-i18next";

import type { WorkStatus } from "../../../api/records/work";
import { DEFAULT_ACCENT_COLOR } from "../../../lib/palette";
import { ColorNameEditorRow } from "../../../ui/blocks/color-name-editor-row";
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
  return (
    <ColorNameEditorRow
      colSpan={colSpan}
      initialName={initial?.name ?? ""}
      initialColor={initial?.color ?? DEFAULT_ACCENT_COLOR}
      busy={saving}
      nameLabel={t("clientStatuses.statusColHeader")}
      namePlaceholder={t("clientStatuses.statusNamePlaceholder")}
      onSubmit={onSave}
      onCancel={onCancel}
    >
      {({ submit, canSubmit }) => (
        <EditorActions onCancel={onCancel} onSave={submit} canSave={canSubmit} saving={saving} saveLabel={t("clientStatuses.saveLabel")} />
      )}
    </ColorNameEditorRow>
  );
}
