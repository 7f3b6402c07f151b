// The rules page's table: pattern, how it matches, what it counts as, whether
// devices apply it, and a row menu to edit or delete it.
import { Pencil, Trash2 } from "lucide-react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { ClassificationRule } from "../../../api/records/work";
import { ActionsMenu } from "../../../ui/blocks/actions-menu";
import { cn } from "../../../lib/cn";
import { isMatchType } from "./rule-form";

export type RulesTableProps = {
  rules: readonly ClassificationRule[];
  onEdit: (rule: ClassificationRule) => void;
  onDelete: (rule: ClassificationRule) => void;
};

const COLUMNS = "grid grid-cols-[minmax(0,2fr)_minmax(0,1.3fr)_minmax(0,1fr)_minmax(0,0.8fr)_2.5rem] items-center gap-3 px-5";

export function RulesTable({ rules, onEdit, onDelete }: RulesTableProps) {
  const { t } = useTranslation("settings");
  return (
    <div role="table" aria-label={t("rules.tableLabel")} className="overflow-hidden rounded-md border border-border bg-card">
      <div role="rowgroup">
        <div
          role="row"
          className={cn(COLUMNS, "border-b border-border bg-muted py-2.5 text-[10px] font-semibold tracking-wide text-muted-foreground uppercase")}
        >
          <span role="columnheader">{t("rules.columnPattern")}</span>
          <span role="columnheader">{t("rules.columnMatch")}</span>
          <span role="columnheader">{t("rules.columnClassifiedAs")}</span>
          <span role="columnheader">{t("rules.columnStatus")}</span>
          <span role="columnheader" className="sr-only">
            {t("rules.columnActions")}
          </span>
        </div>
      </div>
      <div role="rowgroup">
        {rules.map((rule) => {
          const idle = rule.label === "idle";
          const active = rule.is_active !== false;
          return (
            <div key={entityId(rule) || rule.pattern} role="row" className={cn(COLUMNS, "border-b border-border py-3 text-sm last:border-b-0")}>
              <span role="cell" className="truncate font-mono text-foreground">
                {rule.pattern}
              </span>
              <span role="cell" className="truncate text-muted-foreground">
                {isMatchType(rule.match_type) ? t(`rules.matchType.${rule.match_type}`) : rule.match_type}
              </span>
              <span role="cell" className="flex items-center gap-2">
                <span aria-hidden="true" className={cn("h-2 w-2 rounded-full", idle ? "bg-idle" : "bg-productive")} />
                {t(idle ? "rules.label.idle" : "rules.label.productive")}
              </span>
              <span role="cell" className={active ? "text-foreground" : "text-muted-foreground"}>
                {t(active ? "rules.statusActive" : "rules.statusInactive")}
              </span>
              <span role="cell" className="flex justify-end">
                <ActionsMenu
                  actions={[
                    { label: t("rules.edit"), icon: Pencil, onClick: () => onEdit(rule) },
                    { label: t("rules.delete"), icon: Trash2, onClick: () => onDelete(rule), variant: "danger" },
                  ]}
                />
              </span>
            </div>
          );
        })}
      </div>
    </div>
  );
}
