// One milestone on the Structure step: read-only when it stands for a phase
// of a phased budget, otherwise its title, dates (kept in sequence and
// inside the project), budget and description, followed by its tasks.
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { card, field } from "../../../../ui/design/recipes";
import { DatePicker } from "../../../../ui/pickers/date-picker";
import { cn } from "../../../../lib/cn";
import { formatMoney } from "../../../../lib/money-format";
import { formatDate } from "../../../../domains/projects/formatters";
import type { WizardMilestone } from "../../presets";
import type { SpanBounds } from "../../wizard-budget";
import type { MilestoneField } from "./structure-plan";
import { RemoveButton } from "../budget/remove-button";

export type StructureMilestoneCardProps = {
  milestone: WizardMilestone;
  currency: string;
  readOnly: boolean;
  bounds: SpanBounds;
  canRemove: boolean;
  onChange: (field: MilestoneField, value: string) => void;
  onRemove: () => void;
  children?: ReactNode;
};

export function StructureMilestoneCard({ milestone, currency, readOnly, bounds, canRemove, onChange, onRemove, children }: StructureMilestoneCardProps) {
  const { t } = useTranslation("projects");
  const budget = milestone.budget > 0 ? formatMoney(milestone.budget, currency.toUpperCase()) : null;

  if (readOnly) {
    return (
      <div className={cn(card, "flex flex-col gap-2 p-3")}>
        <div className="flex flex-col gap-1 opacity-75">
          <div className="flex items-center justify-between gap-3">
            <span className="text-sm font-semibold text-foreground">{milestone.title || t("wizardUntitled")}</span>
            {budget ? <span className="text-sm font-medium tabular-nums">{budget}</span> : null}
          </div>
          <span className="text-xs text-muted-foreground">
            {formatDate(milestone.start_date)} – {formatDate(milestone.due_date)}
          </span>
          {milestone.description ? <p className="text-xs text-muted-foreground">{milestone.description}</p> : null}
        </div>
        {children}
      </div>
    );
  }

  const startId = `${milestone.id}-start`;
  const dueId = `${milestone.id}-due`;
  return (
    <div className={cn(card, "flex flex-col gap-3 p-3")}>
      <div className="flex items-center gap-2">
        <input
          type="text"
          value={milestone.title}
          placeholder={t("milestoneNamePlaceholder")}
          aria-label={t("milestoneNamePlaceholder")}
          className={cn(field, "flex-1 font-medium")}
          onChange={(event) => onChange("title", event.target.value)}
        />
        <RemoveButton label={t("wizardRemoveMilestone")} disabled={!canRemove} onClick={onRemove} />
      </div>
      <div className="grid grid-cols-2 gap-3">
        <label htmlFor={startId} className="flex flex-col gap-1.5 text-sm font-medium text-foreground">
          {t("startDateLabel")}
          <DatePicker id={startId} value={milestone.start_date} min={bounds.start.min} max={bounds.start.max} onChange={(value) => onChange("start_date", value)} />
        </label>
        <label htmlFor={dueId} className="flex flex-col gap-1.5 text-sm font-medium text-foreground">
          {t("dueDateLabel")}
          <DatePicker id={dueId} value={milestone.due_date} min={bounds.end.min} max={bounds.end.max} onChange={(value) => onChange("due_date", value)} />
        </label>
      </div>
      {budget ? (
        <p className="text-sm">
          <span className="text-muted-foreground">{t("budgetLabel")}: </span>
          <span className="font-medium tabular-nums">{budget}</span>
        </p>
      ) : null}
      <input
        type="text"
        value={milestone.description}
        placeholder={t("briefDescriptionOptionalPlaceholder")}
        aria-label={t("briefDescriptionOptionalPlaceholder")}
        className={field}
        onChange={(event) => onChange("description", event.target.value)}
      />
      {children}
    </div>
  );
}
