// `ShiftTemplatesList`: the company's shift templates as cards, searchable,
// inactive ones hidden unless asked for. It only presents and asks; the page
// performs every change.
import { Clock, Plus, Search } from "lucide-react";
import { useEffect, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { buttonPrimary, field } from "../../../ui/design/recipes";
import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import type { ShiftTemplateView } from "../shift-views";
import { TemplateCard } from "./template-card";
import { filterTemplates } from "./template-form";

export type ShiftTemplatesListProps = {
  templates: readonly ShiftTemplateView[];
  search: string;
  onSearch: (search: string) => void;
  onView: (template: ShiftTemplateView) => void;
  onEdit: (template: ShiftTemplateView) => void;
  onDuplicate: (template: ShiftTemplateView) => void;
  onDelete: (id: string) => void;
  onToggleActive: (id: string, active: boolean) => void;
  onCreate: () => void;
  canEdit?: boolean;
  onFilteredDataChange?: (templates: ShiftTemplateView[]) => void;
  readinessBlockedReason?: string | null;
};

type Asking = { kind: "delete" | "deactivate"; id: string; name: string } | null;

export function ShiftTemplatesList(props: ShiftTemplatesListProps) {
  const { templates, search, onSearch, canEdit = true, onFilteredDataChange, readinessBlockedReason } = props;
  const { t } = useTranslation(["shifts", "common"]);
  const [showInactive, setShowInactive] = useState(false);
  const [asking, setAsking] = useState<Asking>(null);
  const shown = useMemo(() => filterTemplates(templates, search, showInactive), [templates, search, showInactive]);
  const inactive = templates.filter((x) => !x.is_active).length;
  useEffect(() => {
    onFilteredDataChange?.(shown);
  }, [shown, onFilteredDataChange]);

  return (
    <div className="space-y-3">
      <div className="flex flex-wrap items-center gap-3">
        <label className="relative min-w-[14rem] flex-1 sm:max-w-xs">
          <Search aria-hidden="true" className="pointer-events-none absolute top-1/2 left-2.5 h-4 w-4 -translate-y-1/2 text-muted-foreground" />
          <input type="search" aria-label={t("searchTemplates")} placeholder={t("searchTemplates")} className={cn(field, "pl-8")} value={search} onChange={(e) => onSearch(e.target.value)} />
        </label>
        {inactive > 0 ? (
          <label className="flex items-center gap-2 text-sm">
            <input type="checkbox" checked={showInactive} onChange={(e) => setShowInactive(e.target.checked)} />
            {t("showInactive", { count: inactive })}
          </label>
        ) : null}
        {canEdit ? (
          <span className="ml-auto" title={readinessBlockedReason ?? undefined}>
            <button type="button" data-tour="shifts-template-create" className={buttonPrimary} disabled={Boolean(readinessBlockedReason)} onClick={props.onCreate}>
              <Plus aria-hidden="true" className="h-4 w-4" />
              {t("newTemplate")}
            </button>
          </span>
        ) : null}
      </div>
      {shown.length === 0 ? (
        <EmptyState icon={Clock} title={t("noTemplatesFound")} description={search ? t("noTemplatesSearch") : t("createTemplateToStart")} />
      ) : (
        <ul data-tour="shifts-template-list" data-testid="shift-templates" className="grid gap-3 sm:grid-cols-2 xl:grid-cols-3">
          {shown.map((tpl) => (
            <TemplateCard
              key={tpl.id}
              template={tpl}
              canEdit={canEdit}
              onView={() => props.onView(tpl)}
              onEdit={() => props.onEdit(tpl)}
              onDuplicate={() => props.onDuplicate(tpl)}
              onActivate={() => props.onToggleActive(tpl.id, true)}
              onAskDeactivate={() => setAsking({ kind: "deactivate", id: tpl.id, name: tpl.name })}
              onAskDelete={() => setAsking({ kind: "delete", id: tpl.id, name: tpl.name })}
            />
          ))}
        </ul>
      )}
      <ConfirmDialog
        open={asking !== null}
        onClose={() => setAsking(null)}
        variant={asking?.kind === "delete" ? "danger" : "warning"}
        title={asking?.kind === "delete" ? t("deleteTemplateTitle") : t("deactivateTemplateTitle")}
        description={
          asking ? (
            <>
              <p>{asking.kind === "delete" ? t("confirmDeleteTemplate", { name: asking.name }) : t("confirmDeactivateTemplate", { name: asking.name })}</p>
              <p className="mt-2 text-xs">{asking.kind === "delete" ? t("deleteBlockedExplanation") : t("deactivateExplanation")}</p>
            </>
          ) : null
        }
        confirmLabel={asking?.kind === "delete" ? t("common:delete") : t("deactivateConfirmBtn")}
        onConfirm={() => {
          if (!asking) return;
          if (asking.kind === "delete") props.onDelete(asking.id);
          else props.onToggleActive(asking.id, false);
        }}
      />
    </div>
  );
}
