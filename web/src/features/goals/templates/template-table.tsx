// One category's goal templates as a table: title with the built-in badge
// and description, category, difficulty chip, target, time frame, points
// and the row's edit and delete.
import { Pencil, Trash2, Trophy } from "lucide-react";
import { useTranslation } from "react-i18next";

import type { RawGoalTemplate } from "../../../api/records/people";
import { cn } from "../../../lib/cn";
import { ActionsMenu } from "../../../ui/blocks/actions-menu";
import { chip, chipDot } from "../../../ui/design/recipes";
import { DIFFICULTY_LABEL_KEYS, templateCategory, templateIdOf, TIME_FRAME_LABEL_KEYS, type TemplateSection } from "./template-plan";

export type TemplateTableProps = {
  section: TemplateSection;
  onEdit: (template: RawGoalTemplate) => void;
  onDelete: (template: RawGoalTemplate) => void;
};

const DIFFICULTY_DOTS: Record<string, string> = { easy: "bg-primary", medium: "bg-idle", hard: "bg-destructive" };

const cell = "px-4 py-2.5 align-middle";
const head = "px-4 py-2 text-left text-[10px] font-semibold tracking-wide whitespace-nowrap text-muted-foreground uppercase";

export function targetText(template: RawGoalTemplate): string {
  const unit = (template.unit ?? "").trim();
  const target = String(template.default_target ?? 0);
  return unit === "" ? target : `${target} ${unit}`;
}

export function TemplateTable({ section, onEdit, onDelete }: TemplateTableProps) {
  const { t } = useTranslation(["goals", "common"]);
  const headingId = `goal-templates-${section.category.id}`;
  return (
    <section aria-labelledby={headingId} className="flex flex-col gap-2" data-template-section={section.category.id}>
      <h3 id={headingId} className="text-xs font-semibold tracking-wider text-muted-foreground uppercase">
        {section.category.label}
      </h3>
      <div className="overflow-x-auto rounded-md border border-border bg-card">
        <table className="w-full min-w-[720px] table-fixed border-collapse text-sm" aria-labelledby={headingId}>
          <colgroup>
            <col />
            <col className="w-[110px]" />
            <col className="w-[110px]" />
            <col className="w-[140px]" />
            <col className="w-[110px]" />
            <col className="w-[80px]" />
            <col className="w-[52px]" />
          </colgroup>
          <thead className="border-b border-border bg-muted">
            <tr>
              <th className={head}>{t("goalTemplates.templateColumnTitle")}</th>
              <th className={head}>{t("goalTemplates.templateColumnCategory")}</th>
              <th className={head}>{t("goalTemplates.templateColumnDifficulty")}</th>
              <th className={head}>{t("goalTemplates.templateColumnTarget")}</th>
              <th className={head}>{t("goalTemplates.templateColumnTimeframe")}</th>
              <th className={head}>{t("goalTemplates.templateColumnPoints")}</th>
              <th className={head}>
                <span className="sr-only">{t("common:rowActions")}</span>
              </th>
            </tr>
          </thead>
          <tbody>
            {section.templates.map((template) => {
              const difficulty = template.difficulty ?? "";
              const frame = template.time_frame ?? "";
              return (
                <tr key={templateIdOf(template)} data-template-row={templateIdOf(template)} className="border-b border-border last:border-b-0">
                  <td className={cell}>
                    <div className="flex min-w-0 items-center gap-2">
                      <span className="truncate font-medium text-foreground">{template.title}</span>
                      {template.is_system ? <span className={cn(chip.sm, "shrink-0 font-medium text-muted-foreground")}>{t("goalTemplates.templateDefaultBadge")}</span> : null}
                    </div>
                    {template.description ? <p className="truncate text-xs text-muted-foreground">{template.description}</p> : null}
                  </td>
                  <td className={cn(cell, "truncate")}>{templateCategory(template.category)?.label ?? template.category}</td>
                  <td className={cell}>
                    <span className={chip.sm}>
                      <span aria-hidden="true" className={cn(chipDot.sm, DIFFICULTY_DOTS[difficulty] ?? "bg-muted-foreground")} />
                      {DIFFICULTY_LABEL_KEYS[difficulty] ? t(DIFFICULTY_LABEL_KEYS[difficulty]) : difficulty}
                    </span>
                  </td>
                  <td className={cn(cell, "truncate tabular-nums")}>{targetText(template)}</td>
                  <td className={cn(cell, "truncate")}>{TIME_FRAME_LABEL_KEYS[frame] ? t(TIME_FRAME_LABEL_KEYS[frame]) : frame}</td>
                  <td className={cell}>
                    <span className="inline-flex items-center gap-1 tabular-nums">
                      <Trophy aria-hidden="true" className="h-3.5 w-3.5 text-idle" />
                      {template.reward_points ?? 0}
                    </span>
                  </td>
                  <td className={cn(cell, "text-right")}>
                    <ActionsMenu
                      actions={[
                        { label: t("common:edit"), icon: Pencil, onClick: () => onEdit(template) },
                        { label: t("common:delete"), icon: Trash2, variant: "danger", onClick: () => onDelete(template) },
                      ]}
                    />
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      </div>
    </section>
  );
}
