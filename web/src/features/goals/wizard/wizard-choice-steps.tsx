// The wizard's first two steps: the template categories with their counts,
// then the chosen category's templates.
import type { UseQueryResult } from "@tanstack/react-query";
import { ChevronRight, Plus, Trophy } from "lucide-react";
import { useTranslation } from "react-i18next";

import type { GoalTemplate } from "../../../api/records/people";
import { GOAL_TEMPLATE_CATEGORIES, type TemplateCategoryId } from "../../../domains/goals/catalogue/catalogue-data";
import { cn } from "../../../lib/cn";
import { LoadFailedState } from "../../../ui/blocks/load-failed-state";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { chip } from "../../../ui/design/recipes";
import { DIFFICULTY_LABEL_KEYS, TIME_FRAME_LABEL_KEYS } from "../templates/template-plan";
import { CATEGORY_STYLES, categoryIcon, DIFFICULTY_CHIP_STYLES } from "./category-styles";

const choiceButton = "flex w-full items-center gap-3 rounded-xl border border-border bg-card p-3 text-left transition-colors hover:border-primary/50 hover:bg-muted/40";

export type WizardCategoryStepProps = { templates: UseQueryResult<GoalTemplate[]>; onPick: (id: TemplateCategoryId) => void };

export function WizardCategoryStep({ templates, onPick }: WizardCategoryStepProps) {
  const { t } = useTranslation("goals");
  if (templates.isLoading) return <LoadingState message={t("goalTemplates.loadingTemplates")} />;
  if (templates.isError) return <LoadFailedState message={t("goalTemplates.templatesLoadFailed")} onRetry={() => void templates.refetch()} />;
  const list = templates.data ?? [];
  return (
    <div className="flex flex-col gap-2">
      {GOAL_TEMPLATE_CATEGORIES.map((category) => {
        const style = CATEGORY_STYLES[category.id];
        const Icon = categoryIcon(category.icon);
        const count = list.filter((tpl) => tpl.category === category.id).length;
        const description = category.descriptionKey.startsWith("templateCategories.") ? t(`catalogue.${category.descriptionKey}`) : category.descriptionKey;
        return (
          <button key={category.id} type="button" className={choiceButton} data-category={category.id} onClick={() => onPick(category.id)}>
            <span aria-hidden="true" className={cn("flex h-10 w-10 shrink-0 items-center justify-center rounded-lg border", style.tint, style.border, style.text)}>
              <Icon className="h-5 w-5" />
            </span>
            <span className="min-w-0 flex-1">
              <span className="block font-semibold text-foreground">{t(`catalogue.templateCategories.${category.id}`, category.label)}</span>
              <span className="block truncate text-xs text-muted-foreground">{description}</span>
            </span>
            <span className="shrink-0 text-xs text-muted-foreground">{t("wizard.templatesCountLabel", { count })}</span>
            <ChevronRight aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" />
          </button>
        );
      })}
    </div>
  );
}

export type WizardTemplateStepProps = {
  category: TemplateCategoryId;
  templates: readonly GoalTemplate[];
  canManageTemplates: boolean;
  onPick: (template: GoalTemplate) => void;
  onNewTemplate: () => void;
};

export function WizardTemplateStep({ category, templates, canManageTemplates, onPick, onNewTemplate }: WizardTemplateStepProps) {
  const { t } = useTranslation("goals");
  const style = CATEGORY_STYLES[category];
  return (
    <div className="flex flex-col gap-3">
      <div className="grid grid-cols-1 gap-2 sm:grid-cols-2">
        {templates.map((template) => {
          const Icon = categoryIcon(template.icon);
          return (
            <button key={template.id} type="button" className={cn(choiceButton, "items-start")} data-template={template.id} onClick={() => onPick(template)}>
              <span aria-hidden="true" className={cn("flex h-9 w-9 shrink-0 items-center justify-center rounded-lg border", style.tint, style.border, style.text)}>
                <Icon className="h-4 w-4" />
              </span>
              <span className="flex min-w-0 flex-1 flex-col gap-1.5">
                <span className="font-semibold text-foreground">{template.title}</span>
                {template.description ? <span className="line-clamp-2 text-xs text-muted-foreground">{template.description}</span> : null}
                <span className="flex flex-wrap items-center gap-1.5">
                  {DIFFICULTY_LABEL_KEYS[template.difficulty] ? (
                    <span className={cn(chip.sm, DIFFICULTY_CHIP_STYLES[template.difficulty])}>{t(DIFFICULTY_LABEL_KEYS[template.difficulty]!)}</span>
                  ) : null}
                  {TIME_FRAME_LABEL_KEYS[template.timeFrame] ? <span className={chip.sm}>{t(TIME_FRAME_LABEL_KEYS[template.timeFrame]!)}</span> : null}
                  <span className="ml-auto inline-flex items-center gap-1 text-xs font-semibold text-amber">
                    <Trophy aria-hidden="true" className="h-3.5 w-3.5" />
                    {template.rewardPoints ?? 0}
                  </span>
                </span>
              </span>
            </button>
          );
        })}
      </div>
      {canManageTemplates ? (
        <button
          type="button"
          className="flex items-center justify-center gap-2 rounded-xl border border-dashed border-border p-3 text-sm font-medium text-muted-foreground hover:border-primary/50 hover:text-foreground"
          onClick={onNewTemplate}
        >
          <Plus aria-hidden="true" className="h-4 w-4" />
          {t("goalTemplates.newTemplate")}
        </button>
      ) : templates.length === 0 ? (
        <div className="rounded-xl border border-border bg-muted/40 p-4 text-center">
          <p className="text-sm font-semibold text-foreground">{t("wizard.noTemplatesAvailable")}</p>
          <p className="text-xs text-muted-foreground">{t("wizard.noTemplatesAvailableDesc")}</p>
        </div>
      ) : (
        <p className="text-xs text-muted-foreground">{t("wizard.pickTemplateToStartDesc")}</p>
      )}
    </div>
  );
}
