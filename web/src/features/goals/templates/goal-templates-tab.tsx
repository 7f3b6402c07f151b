// `GoalTemplatesTab`: the tenant's goal templates, one table per category,
// with the new-template dialog, edit and delete per template, and the reset
// that restores the built-in templates. Shown only to those who may manage
// templates.
import { Plus, RotateCcw, Trophy } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import type { RawGoalTemplate } from "../../../api/records/people";
import { useDeleteGoalTemplate, useRawGoalTemplates, useResetGoalTemplates } from "../../../api/resources/people/goals";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { LoadFailedState } from "../../../ui/blocks/load-failed-state";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import { toast } from "../../../ui/toast/toast-store";
import { GoalTemplateDialog } from "./goal-template-dialog";
import { templateIdOf, templateSections } from "./template-plan";
import { TemplateTable } from "./template-table";

type Open = null | { kind: "new" } | { kind: "edit"; template: RawGoalTemplate } | { kind: "delete"; template: RawGoalTemplate } | { kind: "reset" };

export function GoalTemplatesTab() {
  const { t } = useTranslation(["goals", "common"]);
  const templates = useRawGoalTemplates();
  const remove = useDeleteGoalTemplate();
  const reset = useResetGoalTemplates();
  const [open, setOpen] = useState<Open>(null);
  const sections = useMemo(() => templateSections(templates.data ?? []), [templates.data]);
  const close = () => setOpen(null);

  const confirmDelete = (template: RawGoalTemplate) =>
    remove.mutate(templateIdOf(template), {
      onSuccess: () => toast.success(t("goalTemplates.templateDeletedToast")),
      onError: () => toast.error(t("goalTemplates.failedToDeleteTemplateToast")),
    });
  const confirmReset = () =>
    reset.mutate(undefined, {
      onSuccess: () => toast.success(t("goalTemplates.templatesResetToast")),
      onError: () => toast.error(t("goalTemplates.failedToResetTemplatesToast")),
    });

  const body = () => {
    if (templates.isLoading) return <LoadingState message={t("goalTemplates.loadingTemplates")} />;
    if (templates.isError) return <LoadFailedState message={t("goalTemplates.templatesLoadFailed")} onRetry={() => void templates.refetch()} />;
    if (sections.length === 0) {
      return (
        <EmptyState
          icon={Trophy}
          title={t("goalTemplates.noTemplatesYet")}
          description={t("goalTemplates.noTemplatesYetDesc")}
          action={{ label: t("goalTemplates.newTemplate"), onClick: () => setOpen({ kind: "new" }) }}
          className="rounded-md border border-dashed border-border"
        />
      );
    }
    return (
      <div className="flex flex-col gap-6">
        {sections.map((section) => (
          <TemplateTable
            key={section.category.id}
            section={section}
            onEdit={(template) => setOpen({ kind: "edit", template })}
            onDelete={(template) => setOpen({ kind: "delete", template })}
          />
        ))}
      </div>
    );
  };

  return (
    <div data-tour="goals-templates-list" className="flex flex-col gap-4">
      <div className="flex flex-wrap items-center justify-between gap-3">
        <p className="text-sm text-muted-foreground">{t("goalTemplates.templatesTabSubtitle")}</p>
        <div className="flex items-center gap-2">
          <button type="button" className={buttonSecondary} onClick={() => setOpen({ kind: "reset" })} disabled={reset.isPending}>
            <RotateCcw aria-hidden="true" className="h-4 w-4" />
            {t("goalTemplates.resetDefaults")}
          </button>
          <button type="button" className={buttonPrimary} onClick={() => setOpen({ kind: "new" })}>
            <Plus aria-hidden="true" className="h-4 w-4" />
            {t("goalTemplates.newTemplate")}
          </button>
        </div>
      </div>
      {body()}
      <GoalTemplateDialog open={open?.kind === "new" || open?.kind === "edit"} onClose={close} template={open?.kind === "edit" ? open.template : undefined} />
      <ConfirmDialog
        open={open?.kind === "delete"}
        onClose={close}
        onConfirm={() => {
          if (open?.kind === "delete") confirmDelete(open.template);
        }}
        title={t("goalTemplates.deleteTemplateTitle")}
        description={open?.kind === "delete" ? t("goalTemplates.deleteTemplateConfirm", { title: open.template.title ?? "" }) : undefined}
        confirmLabel={t("goalTemplates.deleteTemplateBtn")}
        variant="danger"
      />
      <ConfirmDialog
        open={open?.kind === "reset"}
        onClose={close}
        onConfirm={confirmReset}
        title={t("goalTemplates.resetDefaultsTitle")}
        description={t("goalTemplates.resetDefaultsConfirm")}
        confirmLabel={t("goalTemplates.resetDefaultsBtn")}
        variant="success"
      />
    </div>
  );
}
