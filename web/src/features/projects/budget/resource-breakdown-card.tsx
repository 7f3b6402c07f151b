// `ResourceBreakdownCard`: the roles of a resource or detailed budget, each
// with seats, an hourly rate and hours per seat, and the hours and cost used
// so far. Adding, changing or removing a role rewrites the project's totals.
// One activity at a time: editing a line, adding one, or confirming removal.
import { Plus, UserRound } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import type { Project, Task } from "../../../api/records/work";
import { buttonSecondary } from "../../../ui/design/recipes";
import type { LiveBudget } from "../../../domains/projects/detail/project-figures";
import { ProgressBar } from "../widgets/small-widgets";
import { formatDuration, formatHours } from "../../../lib/format-duration";
import {
  budgetCurrencyOf,
  budgetRecordOf,
  budgetTexts,
  hoursPerSeat,
  resourceLinesOf,
  type BudgetTexts,
  type ResourceLine,
} from "./budget-record";
import { resourceLineFromDraft, withResourceLines, type ResourceDraft } from "./budget-writes";
import { calendarDaysInclusive } from "../../../lib/calendar-days";
import { HOURS_PER_CALENDAR_DAY } from "../../../domains/projects/budget/phase-hours";
import { useBudgetWriter } from "./use-budget-writer";
import { toast } from "../../../ui/toast/toast-store";
import { barWidth, lineTotals, usedLines, type UsedLine } from "./budget-figures";
import { BudgetCard } from "./budget-card";
import { RemoveConfirm } from "./remove-confirm";
import { ResourceRowEditor } from "./resource-row-editor";
import { RowActions } from "./row-actions";

export type ResourceBreakdownCardProps = {
  project: Project;
  tasks: readonly Task[];
  liveBudget: LiveBudget;
  readOnly?: boolean;
  hideRates?: boolean;
};

type Activity = { kind: "edit"; index: number } | { kind: "add" } | { kind: "remove"; index: number } | null;

export function ResourceBreakdownCard({ project, tasks, liveBudget, readOnly = false, hideRates = false }: ResourceBreakdownCardProps) {
  const { t } = useTranslation("projects");
  const writer = useBudgetWriter(project);
  const [activity, setActivity] = useState<Activity>(null);
  const budget = budgetRecordOf(project);
  const currency = budgetCurrencyOf(budget, liveBudget.currency);
  const lines = resourceLinesOf(budget, currency);
  const used = usedLines(lines, tasks);
  const totals = lineTotals(used);
  const texts = budgetTexts(liveBudget.currency);
  const calendarDays = calendarDaysInclusive(project.start_date, project.end_date);
  const maxPerSeat = calendarDays * HOURS_PER_CALENDAR_DAY;
  const idle = activity === null;
  const showActions = !readOnly && idle;

  const saveLines = async (next: ResourceLine[], success: string) => {
    try {
      await writer.save(withResourceLines(next, currency));
      toast.success(success);
    } catch {
      toast.error(t("failedToUpdateBudgetToast"));
    }
  };

  const saveRow = async (draft: ResourceDraft, index: number | null) => {
    if (draft.role.trim() === "") return void toast.error(t("roleNameRequiredToast"));
    const stored = index === null ? undefined : lines[index];
    const line = resourceLineFromDraft(draft, stored, currency);
    const next = index === null ? [...lines, line] : lines.map((l, i) => (i === index ? line : l));
    await saveLines(next, index === null ? t("roleAddedToast") : t("roleUpdatedToast"));
    setActivity(null);
  };

  const removing = activity?.kind === "remove" ? lines[activity.index] : undefined;
  const columns = hideRates ? 6 : 7;

  return (
    <BudgetCard
      title={t("resourceBreakdownTitle")}
      label={t("resourceBreakdownTitle")}
      actions={
        showActions ? (
          <button type="button" className={buttonSecondary} onClick={() => setActivity({ kind: "add" })}>
            <Plus className="h-3.5 w-3.5" aria-hidden />
            {t("addRoleBtn")}
          </button>
        ) : null
      }
    >
      {lines.length === 0 && activity?.kind !== "add" ? (
        <p className="py-4 text-center text-sm text-muted-foreground">{t("noResourcesDefined")}</p>
      ) : (
        <div className="overflow-x-auto">
          <table className="w-full min-w-[640px] text-sm">
            <thead>
              <tr className="border-b border-border text-left text-xs text-muted-foreground">
                <th className="py-2 pr-2 font-medium">{t("colRole")}</th>
                <th className="px-2 py-2 font-medium">{t("colQty")}</th>
                {hideRates ? null : <th className="px-2 py-2 font-medium">{t("colRate")}</th>}
                <th className="px-2 py-2 font-medium">{t("colHoursPerSeat")}</th>
                <th className="px-2 py-2 font-medium">{t("colHoursUsed")}</th>
                <th className="px-2 py-2 font-medium">{t("colCostUsed")}</th>
                <th className="py-2 pl-2 text-right font-medium">
                  <span className="sr-only">{t("colActions")}</span>
                </th>
              </tr>
            </thead>
            <tbody>
              {used.map((line, index) =>
                activity?.kind === "edit" && activity.index === index ? (
                  <ResourceRowEditor
                    key={index}
                    columns={columns}
                    initial={{ role: line.role, quantity: line.quantity, rate: line.rate, hours: line.quantity > 0 ? Math.round(line.estimated_hours / line.quantity) : line.estimated_hours }}
                    symbol={texts.symbol}
                    maxPerSeat={maxPerSeat}
                    calendarDays={calendarDays}
                    saving={writer.isSaving}
                    onCancel={() => setActivity(null)}
                    onSave={(draft) => void saveRow(draft, index)}
                  />
                ) : (
                  <LineRow
                    key={index}
                    line={line}
                    texts={texts}
                    hideRates={hideRates}
                    showActions={showActions}
                    onEdit={() => setActivity({ kind: "edit", index })}
                    onRemove={() => setActivity({ kind: "remove", index })}
                  />
                ),
              )}
              {activity?.kind === "add" ? (
                <ResourceRowEditor
                  columns={columns}
                  isNew
                  initial={{ role: "", quantity: 1, rate: 0, hours: 0 }}
                  symbol={texts.symbol}
                  maxPerSeat={maxPerSeat}
                  calendarDays={calendarDays}
                  saving={writer.isSaving}
                  onCancel={() => setActivity(null)}
                  onSave={(draft) => void saveRow(draft, null)}
                />
              ) : null}
            </tbody>
            {lines.length > 0 ? (
              <tfoot>
                <tr className="border-t border-border font-semibold">
                  <td className="py-2 pr-2">{t("totalLabel")}</td>
                  <td className="px-2 py-2" />
                  {hideRates ? null : <td className="px-2 py-2" />}
                  <td className="px-2 py-2 tabular-nums">{formatDuration(totals.estimatedHours)}</td>
                  <td className="px-2 py-2">
                    <UsedHours percent={totals.percent} used={totals.usedHours} estimated={totals.estimatedHours} />
                  </td>
                  <td className="px-2 py-2 tabular-nums">
                    {texts.money(totals.usedCost)}
                    <div className="text-xs font-normal text-muted-foreground">
                      {t("ofLabel")} {texts.money(totals.estimatedCost)}
                    </div>
                  </td>
                  <td />
                </tr>
              </tfoot>
            ) : null}
          </table>
        </div>
      )}
      <RemoveConfirm
        rows={lines}
        index={activity?.kind === "remove" ? activity.index : undefined}
        title={t("removeRoleTitle")}
        description={t("removeRoleDesc", { role: removing?.role ?? "" })}
        onClose={() => setActivity(null)}
        onRemove={(remaining) => void saveLines(remaining, t("roleRemovedToast"))}
      />
    </BudgetCard>
  );
}

function UsedHours({ percent, used, estimated }: { percent: number; used: number; estimated: number }) {
  return (
    <div className="flex min-w-[120px] flex-col gap-1">
      <ProgressBar value={barWidth(percent)} max={100} tone="dusty" />
      <span className="text-xs text-muted-foreground tabular-nums">
        {formatDuration(used)} / {formatDuration(estimated)}
      </span>
    </div>
  );
}

type LineRowProps = { line: UsedLine; texts: BudgetTexts; hideRates: boolean; showActions: boolean; onEdit: () => void; onRemove: () => void };

function LineRow({ line, texts, hideRates, showActions, onEdit, onRemove }: LineRowProps) {
  const { t } = useTranslation("projects");
  return (
    <tr className="border-b border-border last:border-b-0">
      <td className="py-2 pr-2">
        <span className="inline-flex items-center gap-2 font-medium text-foreground">
          <UserRound className="h-3.5 w-3.5 text-muted-foreground" aria-hidden />
          {line.role || "—"}
        </span>
      </td>
      <td className="px-2 py-2 tabular-nums">{line.quantity}</td>
      {hideRates ? null : <td className="px-2 py-2 tabular-nums">{texts.rate(line.rate, line.currency)}</td>}
      <td className="px-2 py-2 tabular-nums">{formatHours(hoursPerSeat(line))}</td>
      <td className="px-2 py-2">
        <UsedHours percent={line.percent} used={line.usedHours} estimated={line.estimated_hours} />
      </td>
      <td className="px-2 py-2 tabular-nums">
        {texts.money(line.usedCost, line.currency)}
        <div className="text-xs text-muted-foreground">
          {t("ofLabel")} {texts.money(line.estimated_cost, line.currency)}
        </div>
      </td>
      <td className="py-2 pl-2 text-right">
        {showActions ? (
<RowActions name={line.role} onEdit={onEdit} onRemove={onRemove} />
        ) : null}
      </td>
    </tr>
  );
}
