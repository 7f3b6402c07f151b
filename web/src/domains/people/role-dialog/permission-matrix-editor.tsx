// The role dialog's permission matrix: the catalogue's categories, each
// folding open to its actions by scope. A cell cycles on each click, a
// category's bulk buttons set all of it; every change goes to `onChange`
// with the whole next map, so the dialog alone knows whether a preset still
// holds. Render thread only; no data of its own but the open categories.
import { ChevronDown, ChevronRight, HelpCircle } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import {
  PERMISSION_SCOPE_LABEL_KEYS,
  PERMISSION_SCOPES,
  type PermissionAction,
  type PermissionCategory,
  type PermissionLevel,
  type PermissionMap,
  type PermissionScope,
} from "../permissions/catalog";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { focusRing } from "../../../ui/design/recipes";
import { categoryAllowsEdit, cellLevel, cycleCell, grantedCount, setCategoryLevel, shownCategories } from "./role-form";

export type PermissionMatrixEditorProps = {
  value: PermissionMap;
  onChange: (next: PermissionMap) => void;
  disabled?: boolean;
};

const CATEGORIES = shownCategories();

// The same colours as the read-only permission view.
const LEVEL_CELL: Record<PermissionLevel, string> = {
  none: "border-transparent text-muted-foreground hover:bg-muted",
  view: "border-dusty/30 bg-dusty/15 text-dusty hover:bg-dusty/25",
  edit: "border-sage/30 bg-sage/15 text-sage hover:bg-sage/25",
};

export function PermissionMatrixEditor({ value, onChange, disabled = false }: PermissionMatrixEditorProps) {
  const { t } = useTranslation("roles");
  const [expanded, setExpanded] = useState<ReadonlySet<string>>(() => new Set());

  const toggle = (key: string) =>
    setExpanded((open) => {
      const next = new Set(open);
      if (next.has(key)) next.delete(key);
      else next.add(key);
      return next;
    });

  return (
    <div className="flex flex-col gap-2">
      {CATEGORIES.map((category) => {
        const open = expanded.has(category.category);
        const label = t(category.labelKey ?? category.category, { defaultValue: category.label });
        return (
          <section key={category.category} className="rounded-md border border-border">
            <div className="flex items-center gap-2 px-3 py-2">
              <button
                type="button"
                aria-expanded={open}
                className={cn(focusRing, "flex min-w-0 flex-1 items-center gap-2 rounded text-left text-sm font-medium text-foreground")}
                onClick={() => toggle(category.category)}
              >
                {open ? <ChevronDown aria-hidden="true" className="h-4 w-4" /> : <ChevronRight aria-hidden="true" className="h-4 w-4" />}
                <span className="truncate">{label}</span>
                <span className="ml-auto rounded-full bg-muted px-2 text-xs tabular-nums text-muted-foreground">
                  {grantedCount(value, category)}
                </span>
              </button>
              {open ? <BulkButtons category={category} disabled={disabled} onSet={(level) => onChange(setCategoryLevel(value, category, level))} /> : null}
            </div>
            {open ? <CategoryTable category={category} value={value} disabled={disabled} onChange={onChange} /> : null}
          </section>
        );
      })}
    </div>
  );
}

function BulkButtons({ category, disabled, onSet }: { category: PermissionCategory; disabled: boolean; onSet: (level: PermissionLevel) => void }) {
  const { t } = useTranslation("roles");
  const levels: Array<[PermissionLevel, string]> = [
    ["none", t("scopeNone")],
    ["view", t("scopeView")],
  ];
  if (categoryAllowsEdit(category)) levels.push(["edit", t("scopeEdit")]);
  const label = t(category.labelKey ?? category.category, { defaultValue: category.label });
  return (
    <div role="group" aria-label={label} className="flex shrink-0 gap-1">
      {levels.map(([level, text]) => (
        <button
          key={level}
          type="button"
          disabled={disabled}
          className={cn(focusRing, "rounded border border-border px-2 py-0.5 text-xs text-muted-foreground hover:bg-muted hover:text-foreground disabled:opacity-50")}
          onClick={() => onSet(level)}
        >
          {text}
        </button>
      ))}
    </div>
  );
}

type CategoryTableProps = { category: PermissionCategory; value: PermissionMap; disabled: boolean; onChange: (next: PermissionMap) => void };

function CategoryTable({ category, value, disabled, onChange }: CategoryTableProps) {
  const { t } = useTranslation("roles");
  const scopeLabel = (s: PermissionScope) => t(PERMISSION_SCOPE_LABEL_KEYS[s]);
  return (
    <table className="w-full table-fixed border-t border-border text-xs">
      <thead>
        <tr className="text-muted-foreground">
          <th className="w-[40%] px-3 py-1.5 text-left font-medium" />
          {category.actions.every((a) => a.global) ? (
            <th colSpan={4} className="px-1 py-1.5 text-center font-medium tracking-wide">
              {t("accessText")}
            </th>
          ) : (
            PERMISSION_SCOPES.map((s) => (
              <th key={s} className="px-1 py-1.5 text-center font-medium tracking-wide">
                {scopeLabel(s)}
              </th>
            ))
          )}
        </tr>
      </thead>
      <tbody>
        {category.actions.map((action) => (
          <ActionRow key={action.key} action={action} value={value} disabled={disabled} onChange={onChange} scopeLabel={scopeLabel} />
        ))}
      </tbody>
    </table>
  );
}

type ActionRowProps = {
  action: PermissionAction;
  value: PermissionMap;
  disabled: boolean;
  onChange: (next: PermissionMap) => void;
  scopeLabel: (s: PermissionScope) => string;
};

function ActionRow({ action, value, disabled, onChange, scopeLabel }: ActionRowProps) {
  const { t } = useTranslation("roles");
  const label = action.labelKey ? t(action.labelKey, { defaultValue: action.label }) : action.label;
  const description = action.descriptionKey ? t(action.descriptionKey, { defaultValue: "" }) : (action.description ?? "");
  const cell = (scope: PermissionScope, name: string) => (
    <MatrixCell
      level={cellLevel(value, action, scope)}
      name={`${label} · ${name}`}
      disabled={disabled}
      onClick={() => onChange(cycleCell(value, action, scope))}
    />
  );
  return (
    <tr className="border-t border-border/60">
      <th scope="row" className="px-3 py-1.5 text-left font-normal text-foreground">
        <span className="inline-flex items-center gap-1">
          {label}
          {description ? (
            <Tooltip content={description}>
              <span tabIndex={0} aria-label={description} className="text-muted-foreground">
                <HelpCircle aria-hidden="true" className="h-3.5 w-3.5" />
              </span>
            </Tooltip>
          ) : null}
        </span>
      </th>
      {action.global ? (
        <td colSpan={4} className="px-1 py-1">
          {cell("own_team", t("accessText"))}
        </td>
      ) : (
        PERMISSION_SCOPES.map((s) => (
          <td key={s} className="px-1 py-1">
            {cell(s, scopeLabel(s))}
          </td>
        ))
      )}
    </tr>
  );
}

function MatrixCell({ level, name, disabled, onClick }: { level: PermissionLevel; name: string; disabled: boolean; onClick: () => void }) {
  const { t } = useTranslation("roles");
  const text = level === "edit" ? t("scopeEditBadge") : level === "view" ? t("scopeViewBadge") : "—";
  return (
    <button
      type="button"
      aria-label={name}
      data-level={level}
      disabled={disabled}
      className={cn(focusRing, "h-7 w-full rounded border font-medium transition-colors disabled:opacity-50", LEVEL_CELL[level])}
      onClick={onClick}
    >
      {text}
    </button>
  );
}
