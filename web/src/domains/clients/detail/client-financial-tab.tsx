// The client's money: internal costs, project billing and gross profit per
// currency, the sources of revenue (projects, and incidents and changes as
// the tier bills them), and a table per project with a total row. Only
// production projects count, as in the header's revenue; a proposal's price
// is not billing yet, and a line says how much was left out for that.
import { useTranslation } from "react-i18next";

import type { Project } from "../../../api/records/work";
import { formatCurrencyTotals, formatMoney, sumByCurrency } from "../../../lib/money-format";
import { isProposal } from "../../projects/proposal-pipeline";
import { card } from "../../../ui/design/recipes";
import { marginPct, projectMoney, type ClientView } from "./client-view";
import { tierBilling, type TierConfig } from "./tier-config";

export type ClientFinancialTabProps = { client: ClientView; projects: readonly Project[]; tier: TierConfig | undefined };

export function ClientFinancialTab({ client, projects, tier }: ClientFinancialTabProps) {
  const { t } = useTranslation("clients");
  const rows = projects.filter((p) => !isProposal(p)).map((p) => ({ project: p, money: projectMoney(p) }));
  const proposals = projects.filter(isProposal);
  const proposed = sumByCurrency(proposals, (p) => projectMoney(p).billing, (p) => projectMoney(p).currency);
  const currencyOf = (r: (typeof rows)[number]) => r.money.currency;
  const costs = sumByCurrency(rows, (r) => r.money.costs, currencyOf);
  const billing = sumByCurrency(rows, (r) => r.money.billing, currencyOf);
  const profit = sumByCurrency(rows, (r) => r.money.billing - r.money.costs, currencyOf);
  const billed = rows.reduce((n, r) => n + r.money.billing, 0);
  const spent = rows.reduce((n, r) => n + r.money.costs, 0);
  const production = rows.length;
  const currency = client.billing_overrides.currency || tier?.contract_currency || "EUR";
  const rates = tier ? tierBilling(tier) : null;

  return (
    <div className="flex flex-col gap-4">
      <section className={`${card} p-4`} aria-label={t("financialOverview")}>
        <h3 className="mb-3 text-sm font-semibold text-foreground">{t("financialOverview")}</h3>
        <dl className="grid gap-3 sm:grid-cols-3">
          <Figure label={t("internalCosts")} value={formatCurrencyTotals(costs)} />
          <Figure label={t("projectBilling")} value={formatCurrencyTotals(billing)} />
          <Figure
            label={t("grossProfitLabel")}
            value={`${formatCurrencyTotals(profit)} · ${marginPct(billed, spent).toFixed(1)}%`}
          />
        </dl>
        {proposals.length > 0 ? (
          <p className="mt-3 text-xs text-muted-foreground">{t("proposalsNotCounted", { count: proposals.length, amount: formatCurrencyTotals(proposed) })}</p>
        ) : null}
      </section>
      <section className={`${card} p-4`} aria-label={t("revenueSources")}>
        <h3 className="mb-3 text-sm font-semibold text-foreground">{t("revenueSources")}</h3>
        <ul className="flex flex-col gap-1.5 text-sm">
          <li className="flex justify-between gap-2">
            <span className="text-foreground">{t("projectBillingSource", { count: production })}</span>
            <span className="text-muted-foreground">
              {client.billing_overrides.default_hourly_rate !== undefined
                ? `${formatMoney(client.billing_overrides.default_hourly_rate, currency)} ${t("perHour")}`
                : "--"}
            </span>
          </li>
          {rates ? (
            <>
              <li className="flex justify-between gap-2">
                <span className="text-foreground">{t("incidentBilling")}</span>
                <span className="text-muted-foreground">
                  {t("incidentsIncluded", { count: rates.incidentsIncluded })} · {formatMoney(rates.overageRate, currency)} {t("perIncident")}
                </span>
              </li>
              <li className="flex justify-between gap-2">
                <span className="text-foreground">{t("changeBilling")}</span>
                <span className="text-muted-foreground">
                  {formatMoney(rates.changeRate, currency)} {t("perHour")}
                  {rates.includesStandardChanges ? ` (${t("includesStandardChanges")})` : ""} · {t("emergencyRate")}{" "}
                  {formatMoney(rates.emergencyRate, currency)} {t("perHour")}
                </span>
              </li>
            </>
          ) : (
            <li className="text-muted-foreground">{t("noTierAssigned")}</li>
          )}
        </ul>
      </section>
      <section className={`${card} overflow-x-auto`}>
        <table className="w-full text-sm">
          <thead className="text-xs text-muted-foreground">
            <tr>
              {["colProject", "colBudget", "colBilling", "colCosts", "colProfit", "colMargin"].map((k, i) => (
                <th key={k} className={i === 0 ? "px-3 py-2 text-left font-medium" : "px-3 py-2 text-right font-medium"}>
                  {t(k)}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {rows.map(({ project, money }) => (
              <tr key={String(project._id ?? project.id)} className="border-t border-border">
                <td className="px-3 py-2 text-foreground">{project.name}</td>
                <Amount value={formatMoney(money.budget, money.currency)} />
                <Amount value={formatMoney(money.billing, money.currency)} />
                <Amount value={formatMoney(money.costs, money.currency)} />
                <Amount value={formatMoney(money.billing - money.costs, money.currency)} />
                <Amount value={`${marginPct(money.billing, money.costs).toFixed(1)}%`} />
              </tr>
            ))}
            <tr className="border-t border-border font-semibold">
              <td className="px-3 py-2 text-foreground">{t("totalRow")}</td>
              <Amount value={formatCurrencyTotals(sumByCurrency(rows, (r) => r.money.budget, currencyOf))} />
              <Amount value={formatCurrencyTotals(billing)} />
              <Amount value={formatCurrencyTotals(costs)} />
              <Amount value={formatCurrencyTotals(profit)} />
              <Amount value={`${marginPct(billed, spent).toFixed(1)}%`} />
            </tr>
          </tbody>
        </table>
      </section>
    </div>
  );
}

function Figure({ label, value }: { label: string; value: string }) {
  return (
    <div>
      <dt className="text-xs text-muted-foreground">{label}</dt>
      <dd className="text-base font-semibold text-foreground tabular-nums">{value}</dd>
    </div>
  );
}

const Amount = ({ value }: { value: string }) => <td className="px-3 py-2 text-right text-foreground tabular-nums">{value}</td>;
