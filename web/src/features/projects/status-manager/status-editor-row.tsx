// The form a status row turns into while it is edited, or the new row at the
// end while one is added: colour, name, (optionally) category and the
// client-action flag of a proposal status. Enter saves a non-blank name,
// Escape cancels.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { ColorNameEditorRow } from "../../../ui/blocks/color-name-editor-row";
import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { Select } from "../../../ui/selects/select";
import type { StatusFormValues } from "./status-list-changes";
import { categoryLabel } from "./status-texts";

export type StatusEditorRowProps = {
  initial: StatusFormValues;
  categories: readonly string[];
  showCategorySelect: boolean;
  categoryLocked: boolean;
  showClientAction: boolean;
  colSpan: number;
  disabled?: boolean;
  onSave: (values: StatusFormValues) => void;
  onCancel: () => void;
};

export function StatusEditorRow({
  initial,
  categories,
  showCategorySelect,
  categoryLocked,
  showClientAction,
  colSpan,
  disabled = false,
  onSave,
  onCancel,
}: StatusEditorRowProps) {
  const { t } = useTranslation(["projects", "common", "support"]);
  const [category, setCategory] = useState(initial.category);
  const [clientAction, setClientAction] = useState(Boolean(initial.requiresClientAction));
  const save = (name: string, color: string) =>
    onSave({ name, color, category, ...(showClientAction ? { requiresClientAction: clientAction } : {}) });

  return (
    <ColorNameEditorRow
      colSpan={colSpan}
      initialName={initial.name}
      initialColor={initial.color}
      busy={disabled}
      nameDisabled={disabled}
      nameLabel={t("projects:statusColHeader")}
      namePlaceholder={t("support:statusNamePlaceholder")}
      onSubmit={save}
      onCancel={onCancel}
      actions={({ submit, canSubmit }) => (
        <>
          <button type="button" className={buttonSecondary} onClick={onCancel}>
            {t("common:cancel")}
          </button>
          <button type="button" className={buttonPrimary} disabled={!canSubmit} onClick={submit}>
            {t("common:save")}
          </button>
        </>
      )}
    >
      {showCategorySelect ? (
        <Select
          value={category}
          onChange={setCategory}
          disabled={disabled || categoryLocked}
          aria-label={t("common:statusCategoryLabel")}
          options={categories.map((c) => ({ value: c, label: categoryLabel(c, t) }))}
        />
      ) : null}
      {showClientAction ? (
        <label className="inline-flex items-center gap-2 text-sm text-foreground">
          <input
            type="checkbox"
            checked={clientAction}
            disabled={disabled}
            onChange={(e) => setClientAction(e.target.checked)}
            className="h-4 w-4 accent-[var(--color-primary)]"
          />
          {t("projects:requiresClientAction")}
        </label>
      ) : null}
    </ColorNameEditorRow>
  );
}
