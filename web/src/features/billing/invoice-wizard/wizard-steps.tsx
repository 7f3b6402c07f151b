// The wizard's step indicator and its first step, the clients that still
// owe something, each with what it owes and its total per currency.
import { Check, Users } from "lucide-react";
import { Fragment } from "react";
import { useTranslation } from "react-i18next";

import { EmptyState } from "../../../ui/blocks/empty-state";
import { buttonPrimary } from "../../../ui/design/recipes";
import { groupEntries, type ClientBillables, type LineTexts } from "../../../domains/billing/generation/client-invoice";
import { totalsByCurrency } from "../../../domains/billing/money";
import { cn } from "../../../lib/cn";
import { formatCurrencyTotals } from "../../../lib/money-format";

export type WizardStep = 1 | 2 | 3;

const STEP_KEYS = ["wizStepSelectClient", "wizStepSelectItems", "wizStepReviewCreate"] as const;

export function StepIndicator({ step }: { step: WizardStep }) {
  const { t } = useTranslation("billing");
  return (
    <ol className="flex items-center gap-2 px-5 pb-3 text-xs" aria-label={t("wizardGenerateClientInvoice")}>
      {STEP_KEYS.map((key, at) => {
        const n = at + 1;
        const passed = n < step;
        const current = n === step;
        return (
          <Fragment key={key}>
            {at > 0 ? <li aria-hidden="true" className="h-px w-6 bg-border" /> : null}
            <li className="flex items-center gap-1.5" aria-current={current ? "step" : undefined}>
              <span
                className={cn(
                  "flex h-5 w-5 items-center justify-center rounded-full border text-[11px] font-semibold",
                  passed && "border-sage bg-sage text-white",
                  current && "border-primary bg-primary text-primary-foreground",
                  !passed && !current && "border-border text-muted-foreground",
                )}
              >
                {passed ? <Check aria-hidden="true" className="h-3 w-3" /> : n}
              </span>
              <span className={cn(current ? "font-medium text-foreground" : "text-muted-foreground")}>{t(key)}</span>
            </li>
          </Fragment>
        );
      })}
    </ol>
  );
}

export function SelectClientStep({ groups, texts, onSelect }: { groups: readonly ClientBillables[]; texts: LineTexts; onSelect: (group: ClientBillables) => void }) {
  const { t } = useTranslation("billing");
  if (groups.length === 0) {
    return <EmptyState icon={Users} title={t("noClientsHaveUnbilledBillableItemsEmpty")} description={t("markItemsAsBillableHint")} />;
  }
  return (
    <div className="flex flex-col gap-3">
      <p className="text-xs font-semibold text-muted-foreground uppercase">{t("step1Header")}</p>
      <ul className="grid grid-cols-1 gap-3 sm:grid-cols-2 lg:grid-cols-3">
        {groups.map((group) => {
          const counts = [
            group.bills.length > 0 ? t("vendorBillCount", { count: group.bills.length }) : null,
            group.expenses.length > 0 ? t("expenseCount", { count: group.expenses.length }) : null,
            group.tickets.length > 0 ? t("supportTicketCount", { count: group.tickets.length }) : null,
            group.assets.length > 0 ? t("assetCount", { count: group.assets.length }) : null,
          ].filter(Boolean);
          const entries = groupEntries(group, texts);
          return (
            <li key={group.id} className="flex flex-col gap-2 rounded-lg border border-border bg-card p-3">
              <span className="truncate text-sm font-semibold" title={group.name}>{group.name}</span>
              <span className="text-xs text-muted-foreground">{counts.join(" · ")}</span>
              <span className="text-sm font-semibold tabular-nums">{formatCurrencyTotals(totalsByCurrency(entries, (e) => e.amount, (e) => e.currency))}</span>
              <button type="button" className={cn(buttonPrimary, "h-8 self-start px-3 text-xs")} aria-label={`${t("wizSelectBtn")}: ${group.name}`} onClick={() => onSelect(group)}>
                {t("wizSelectBtn")}
              </button>
            </li>
          );
        })}
      </ul>
    </div>
  );
}
