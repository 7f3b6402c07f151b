// The financial tab's project breakdown (budget, invoiced, collected and
// outstanding per production project, with totals) and its list of the
// newest invoices.
import { ArrowRight } from "lucide-react";
import { Fragment, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import type { Project } from "../../../api/records/work";
import { isKnownCurrency } from "../../../lib/money-currency";
import { formatCurrencyTotals, type CurrencyTotals } from "../../../lib/money-format";
import { formatDate } from "../../projects/formatters";
import { card, focusRing } from "../../../ui/design/recipes";
import { SectionRule } from "../../../ui/sections/section-rule";
import { invoiceGross, invoiceNet, invoiceStatus, invoiceVat, ownCurrencyFirst, wholePct } from "./client-money";
import { AmountBreakdownCell, formatAmount, InfoTooltipButton, InvoiceStatusChip, TooltipBody } from "./financial-parts";
import { recentInvoices } from "./financial-rates";
import { allocateInvoicesToProjects, financialTotals, projectFinancialRows, type ProjectAmounts } from "./invoice-allocation";

type Loose = Record<string, unknown>;

const toneText = (tone: string) => ({ color: `var(--color-${tone})` });

// A row's amounts, one line per currency the project was invoiced in.
function AmountCells({ amounts, title }: { amounts: readonly ProjectAmounts[]; title: (kind: "invoiced" | "collected" | "outstanding") => string }) {
  const stack = (render: (a: ProjectAmounts) => ReactNode) => (
    <span className="flex flex-col items-end gap-0.5">
      {amounts.map((a) => (
        <Fragment key={a.currency}>{render(a)}</Fragment>
      ))}
    </span>
  );
  return (
    <>
      <td className="px-3 py-2 text-right" style={toneText("dusty")}>
        {stack((a) => <AmountBreakdownCell currency={a.currency} subtotal={a.invoiced} vat={a.vat} gross={a.gross} title={title("invoiced")} />)}
      </td>
      <td className="px-3 py-2 text-right font-semibold" style={toneText("sage")}>
        {stack((a) => (
          <AmountBreakdownCell currency={a.currency} subtotal={a.collected} vat={a.collectedVAT} gross={a.collectedGross} title={title("collected")} />
        ))}
      </td>
      <td className="px-3 py-2 text-right">
        {stack((a) => (
          <span style={a.outstanding > 0 ? toneText("amber") : undefined}>
            <AmountBreakdownCell currency={a.currency} subtotal={a.outstanding} vat={a.outstandingVAT} gross={a.outstandingGross} title={title("outstanding")} />
          </span>
        ))}
      </td>
    </>
  );
}

export function ProjectBreakdown({ projects, invoices, currency }: { projects: readonly Project[]; invoices: readonly Loose[]; currency: string }) {
  const { t } = useTranslation("clients");
  const fallback = isKnownCurrency(currency) ? currency : "EUR";
  const rows = projectFinancialRows(projects, allocateInvoicesToProjects(invoices, fallback));
  const totals = financialTotals(rows);
  const title = (kind: "invoiced" | "collected" | "outstanding") => t(`${kind}BreakdownTitle`);
  const header = (label: string, tone?: string, tip?: [string, string]) => (
    <th className="px-3 py-2 text-right font-semibold" style={tone ? toneText(tone) : undefined}>
      <span className="inline-flex items-center gap-1">
        {label}
        {tip ? <InfoTooltipButton content={<TooltipBody title={t(tip[0])} body={t(tip[1])} />} /> : null}
      </span>
    </th>
  );
  const budgetText = (b: CurrencyTotals) => (b.size === 0 ? formatAmount(0, currency) : formatCurrencyTotals(ownCurrencyFirst(b, currency)));
  return (
    <section className="flex flex-col gap-2">
      <SectionRule label={t("projectFinancialBreakdownLabel")} meta={t("projectsCountMeta", { count: rows.length })} />
      <div className={`${card} overflow-x-auto`}>
        <table className="w-full min-w-[640px] text-sm">
          <thead className="text-[11px] tracking-wide text-muted-foreground uppercase">
            <tr className="border-b border-border">
              <th className="px-3 py-2 text-left font-semibold">{t("colProject")}</th>
              {header(t("colBudget"))}
              {header(t("colInvoiced"), "dusty", ["colInvoicedTooltipTitle", "colInvoicedTooltipBody"])}
              {header(t("colCollected"), "sage", ["colCollectedTooltipTitle", "colCollectedTooltipBody"])}
              {header(t("colOutstanding"), "amber")}
            </tr>
          </thead>
          <tbody>
            {rows.length === 0 ? (
              <tr>
                <td colSpan={5} className="px-3 py-6 text-center text-muted-foreground">
                  {t("noProjectsForBreakdown")}
                </td>
              </tr>
            ) : (
              rows.map((row) => (
                <tr key={row.id} className="border-b border-border last:border-b-0">
                  <td className="px-3 py-2 font-medium text-foreground">{row.name}</td>
                  <td className="px-3 py-2 text-right text-foreground tabular-nums">{formatAmount(row.budget, row.currency)}</td>
                  <AmountCells amounts={row.amounts} title={title} />
                </tr>
              ))
            )}
          </tbody>
          {rows.length > 0 ? (
            <tfoot>
              <tr className="border-t border-border bg-muted/40 font-semibold">
                <td className="px-3 py-2 text-foreground">{t("totalLabel")}</td>
                <td className="px-3 py-2 text-right text-foreground tabular-nums">{budgetText(totals.budget)}</td>
                <AmountCells amounts={totals.amounts} title={title} />
              </tr>
            </tfoot>
          ) : null}
        </table>
      </div>
    </section>
  );
}

export function RecentInvoices({ invoices, currency, onAllInvoices }: { invoices: readonly Loose[]; currency: string; onAllInvoices?: () => void }) {
  const { t } = useTranslation("clients");
  const recent = recentInvoices(invoices);
  return (
    <section className="flex flex-col gap-2">
      <SectionRule
        label={t("recentInvoicesLabel")}
        action={
          onAllInvoices ? (
            <button type="button" className={`${focusRing} inline-flex items-center gap-1 rounded text-xs font-medium text-primary hover:underline`} onClick={onAllInvoices}>
              {t("allInvoicesLink")}
              <ArrowRight aria-hidden="true" className="h-3 w-3" />
            </button>
          ) : null
        }
      />
      {recent.length === 0 ? (
        <div className="rounded-lg border border-dashed border-border px-4 py-8 text-center text-sm text-muted-foreground">{t("noInvoicesYet")}</div>
      ) : (
        <ul className={`${card} divide-y divide-border`}>
          {recent.map((invoice, i) => {
            const code = isKnownCurrency(invoice.currency) ? invoice.currency : currency;
            const net = invoiceNet(invoice);
            const vat = invoiceVat(invoice);
            return (
              <li key={String(invoice.id ?? invoice._id ?? i)} className="flex flex-wrap items-center gap-x-4 gap-y-1 px-4 py-2.5 text-sm">
                <span className="font-mono text-xs text-foreground">{String(invoice.invoice_number ?? "")}</span>
                <span className="min-w-0 flex-1 text-foreground tabular-nums">
                  {formatAmount(net, code)}
                  {vat > 0 ? (
                    <span className="text-xs text-muted-foreground">
                      {" "}
                      + {net > 0 ? wholePct(vat, net) : 0}% {t("vatLabel")} {formatAmount(vat, code)} = {formatAmount(invoiceGross(invoice), code)}
                    </span>
                  ) : null}
                </span>
                <span className="text-xs text-muted-foreground">{formatDate(typeof invoice.issue_date === "string" ? invoice.issue_date : "", "MMM d, yyyy")}</span>
                <InvoiceStatusChip status={invoiceStatus(invoice) || "draft"} />
              </li>
            );
          })}
        </ul>
      )}
    </section>
  );
}
