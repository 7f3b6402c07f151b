// The form a status row turns into while it is edited, or the new row at the
// end while one is added: colour, name, (optionally) category and the
// client-action flag of a proposal status. Enter saves a non-blank name,
// Escape cancels.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { buttonPrimary, buttonSecondary, field } from "../../../ui/design/recipes";
import { useEscapeLayer } from "../../../ui/layers/use-escape-layer";
import { ColorPicker } from "../../../ui/pickers/color-picker";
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
  const [name, setName] = useState(initial.name);
  const [color, setColor] = useState(initial.color);
  const [category, setCategory] = useState(initial.category);
  const [clientAction, setClientAction] = useState(Boolean(initial.requiresClientAction));
  useEscapeLayer(true, onCancel);

  const trimmed = name.trim();
  const canSave = trimmed !== "" && !disabled;
  const save = () => {
    if (!canSave) return;
    onSave({ name: trimmed, color, category, ...(showClientAction ? { requiresClientAction: clientAction } : {}) });
  };

  return (
    <tr className="border-b border-border bg-muted/30">
      <td colSpan={colSpan} className="px-3 py-3">
        <div className="flex flex-wrap items-start gap-3">
          <div className="w-[120px] shrink-0">
            <ColorPicker value={color} onChange={setColor} size={20} disabled={disabled} />
          </div>
          <div className="flex min-w-[12rem] flex-1 flex-col gap-2">
            <input
              autoFocus
              type="text"
              value={name}
              disabled={disabled}
              aria-label={t("projects:statusColHeader")}
              placeholder={t("support:statusNamePlaceholder")}
              className={field}
              onChange={(e) => setName(e.target.value)}
              onKeyDown={(e) => {
                if (e.key !== "Enter") return;
                e.preventDefault();
                save();
              }}
            />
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
          </div>
          <div className={cn("flex shrink-0 items-center gap-2 self-start")}>
            <button type="button" className={buttonSecondary} onClick={onCancel}>
              {t("common:cancel")}
            </button>
            <button type="button" className={buttonPrimary} disabled={!canSave} onClick={save}>
              {t("common:save")}
            </button>
          </div>
        </div>
      </td>
    </tr>
  );
}
