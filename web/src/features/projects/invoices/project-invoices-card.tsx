// `ProjectInvoicesCard` ("Invoices"): a project's client invoices with their
// taxes and statuses, summed against the estimated cost, and the way into
// `CreateInvoiceDialog` with what each milestone, phase and role has left
// to bill.
import { format, isValid, parseISO } from "date-fns";
import { AlertTriangle, FileText, Plus } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { Project, Task } from "../../../api/records/work";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { buttonPrimary } from "../../../ui/design/recipes";
import type { LiveBudget } from "../../../domains/projects/detail/project-figures";
import { SectionCard } from "../../../ui/sections/section-widgets";
import { dateLocale } from "../../../lib/date-locale";
import { budgetTexts } from "../budget/budget-record";
import {
  INVOICE_STATUSES,
  invoiceChipText,
  invoiceFigures,
  invoiceStatusOf,
  invoiceTotals,
  isAlreadyInvoiced,
  type ProjectInvoice,
} from "./invoice-figures";
import { CreateInvoiceDialog } from "./create-invoice-dialog";
import { AmberNote, Dot, InfoTip, themeColor } from "./invoice-dialog-parts";
import { useProjectInvoiceData } from "./use-project-invoice-data";

export type ProjectInvoicesCardProps = {
  project: Project;
  tasks: Task[];
  liveBudget: LiveBudget;
  readOnly?: boolean;
  canManageFinancials?: boolean;
};

function issueDateText(value: unknown): string {
  if (typeof value !== "string" || value.trim() === "") return "—";
  const date = parseISO(value.trim());
  return isValid(date) ? format(date, "MMM d, yyyy", { locale: dateLocale() }) : "—";
}

export function ProjectInvoicesCard({ project, tasks, liveBudget, readOnly = false, canManageFinancials = true }: ProjectInvoicesCardProps) {
  const { t } = useTranslation("projects");
  const data = useProjectInvoiceData(project, tasks);
  const [open, setOpen] = useState(false);
  const texts = useMemo(() => budgetTexts(liveBudget.currency), [liveBudget.currency]);
  if (!canManageFinancials || project.project_type === "internal") return null;

  const { budgetType, estimatedCost, invoices, facts, phaseRows, resourceTM } = data;
  const money = texts.money;
  const totals = invoiceTotals(invoices, estimatedCost);
  const alreadyInvoiced = isAlreadyInvoiced(budgetType, facts, phaseRows);
  const budgetLeftAfterMilestones = Math.max(0, estimatedCost - facts.milestoneBilledSubtotal);
  const showsMilestoneWarning = !readOnly && !facts.wholeExists && facts.unbilledMilestoneIds.length > 0 && budgetLeftAfterMilestones === 0;

  const createLabel =
    invoices.length === 0
      ? t("createInvoiceNowBtn")
      : budgetType === "resource"
        ? t("createMoreInvoicesResourceBtn")
        : budgetType === "phased"
          ? t("createMoreInvoicesPhasedBtn")
          : t("createMoreInvoicesBtn");

  const action = readOnly ? null : alreadyInvoiced ? (
    <span className="inline-flex items-center gap-1.5 rounded-full border px-2 py-0.5 text-xs font-medium" style={{ borderColor: themeColor("sage") }}>
      <Dot color="sage" />
      {t("alreadyInvoicedLabel")}
    </span>
  ) : (
    <Tooltip
      variant="rich"
      content={
        <span className="flex flex-col gap-1">
          <span className="font-semibold">{t("createInvoiceTooltipTitle")}</span>
          <span>{t("createInvoiceTooltip")}</span>
        </span>
      }
    >
      <button type="button" className={`${buttonPrimary} h-8 px-3 text-xs`} onClick={() => setOpen(true)} disabled={data.loading}>
        <Plus aria-hidden="true" className="h-3.5 w-3.5" />
        {createLabel}
      </button>
    </Tooltip>
  );

  return (
    <SectionCard
      title={invoices.length > 0 ? `${t("invoicesTitle")} (${invoices.length})` : t("invoicesTitle")}
      icon={<FileText />}
      action={action}
    >
      {data.loading ? (
        <LoadingState message={t("loadingInvoices")} />
      ) : (
        <div className="flex flex-col gap-3" data-testid="project-invoices">
          {showsMilestoneWarning ? (
            <AmberNote>
              <span className="inline-flex items-start gap-1.5">
                <AlertTriangle aria-hidden="true" className="mt-0.5 h-3.5 w-3.5 shrink-0" style={{ color: themeColor("amber") }} />
                {t("noBudgetForMilestonesHint", { billed: money(facts.milestoneBilledSubtotal), count: facts.unbilledMilestoneIds.length })}
              </span>
            </AmberNote>
          ) : null}
          {invoices.length === 0 ? (
            <p className="py-4 text-center text-sm text-muted-foreground">{t("noInvoicesYetHint")}</p>
          ) : (
            <>
              <ul className="divide-y divide-border rounded-md border border-border">
                {invoices.map((invoice, index) => (
                  <InvoiceLine key={entityId(invoice) || index} invoice={invoice} money={money} />
                ))}
              </ul>
              <div className="flex flex-wrap items-center justify-between gap-2 text-sm" data-testid="invoices-footer">
                <span className="flex flex-wrap items-center gap-1.5">
                  <span className="inline-flex items-center gap-1 text-muted-foreground">
                    {t("invoicesTotalLabel")}
                    <InfoTip title={t("totalInvoicedTooltipTitle")} text={t("totalInvoicedTooltip")} />
                  </span>
                  <span className="font-semibold text-foreground tabular-nums">{money(totals.totalInvoiced)}</span>
                  {totals.taxTotal > 0 ? (
                    <span className="text-xs text-muted-foreground tabular-nums">
                      + {t("vatLabel")} {money(totals.taxTotal)} = {money(totals.grossTotal)} {t("inclTaxLabel")}
                    </span>
                  ) : null}
                </span>
                {estimatedCost > 0 ? (
                  <span className="flex items-center gap-1 text-xs text-muted-foreground tabular-nums">
                    {t("invoicesRemainingLabel", { amount: money(totals.leftToInvoice) })}
                    {budgetType === "resource" && resourceTM.totalBillableNow > 0 ? (
                      <>
                        {" · "}
                        {t("invoicesBillableNowLabel", { amount: money(resourceTM.totalBillableNow) })}
                        <InfoTip title={t("billableNowTooltipTitle")} text={t("billableNowTooltip")} />
                      </>
                    ) : null}
                  </span>
                ) : null}
              </div>
            </>
          )}
        </div>
      )}
      <CreateInvoiceDialog
        open={open}
        onClose={() => setOpen(false)}
        projectId={entityId(project)}
        budgetType={budgetType}
        estimatedCost={estimatedCost}
        currencySymbol={texts.symbol}
        alreadyBilledSubtotal={facts.milestoneBilledSubtotal}
        milestones={data.milestones}
        perMilestoneSupported={budgetType === "simple" && facts.hasMilestones}
        resourceTM={resourceTM}
        hasResourceWholeInvoice={facts.wholeExists}
        hasResourceTMInvoice={facts.tmExists}
        phases={phaseRows}
        perPhaseSupported={budgetType === "phased" && phaseRows.length > 0}
      />
    </SectionCard>
  );
}

type InvoiceLineProps = { invoice: ProjectInvoice; money: (amount: number, code?: string | null) => string };

function InvoiceLine({ invoice, money }: InvoiceLineProps) {
  const { t } = useTranslation("projects");
  const figures = invoiceFigures(invoice);
  const code = typeof invoice.currency === "string" && invoice.currency.trim() !== "" ? invoice.currency : undefined;
  const status = INVOICE_STATUSES[invoiceStatusOf(invoice.status)];
  return (
    <li className="flex flex-wrap items-center gap-x-3 gap-y-1 px-3 py-2 text-sm">
      <span className="rounded-md border border-border bg-muted px-2 py-0.5 font-mono text-xs text-foreground">{invoiceChipText(invoice)}</span>
      <span className="font-medium text-foreground tabular-nums">{money(figures.subtotal, code)}</span>
      {figures.tax > 0 ? (
        <span className="text-xs text-muted-foreground tabular-nums">
          + {figures.taxPercent}% {t("vatLabel")} {money(figures.tax, code)} = {money(figures.gross, code)}
        </span>
      ) : null}
      <span className="text-xs text-muted-foreground">{issueDateText(invoice.issue_date)}</span>
      <span className="ml-auto inline-flex items-center gap-1.5 rounded-full border border-border px-2 py-0.5 text-xs font-medium text-foreground">
        <Dot color={status.color} />
        {t(status.labelKey)}
      </span>
    </li>
  );
}
