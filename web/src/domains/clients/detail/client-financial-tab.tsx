// `ClientFinancialOverview`: the financial tab of a client's detail view.
// How much work the client has committed, how much of it was invoiced and
// how much paid, before tax, with VAT and gross behind hints; where its
// revenue comes from and at which support rates (the tier's, or the client's
// own support prices with their editor when it has no tier); each production
// project's share; the month's support billing; and the newest invoices. Sums in different currencies stay apart.
import { Briefcase, Banknote, FolderOpen, Settings, TrendingUp } from "lucide-react";
import { useMemo } from "react";
import { useTranslation } from "react-i18next";

import type { Project } from "../../../api/records/work";
import { useCompanySettings } from "../../../api/resources/company/company-settings";
import { formatCurrencyTotals, type CurrencyTotals } from "../../../lib/money-format";
import { card } from "../../../ui/design/recipes";
import { SectionRule } from "../../../ui/sections/section-rule";
import { ClientServiceBilling } from "../support/client-service-billing";
import { serviceBillingRates, type ServiceBillingRates } from "../support/service-billing";
import { companySettingsRecordOf } from "../support/support-pricing-override";
import { SupportPricingOverrideCard } from "../support/support-pricing-override-card";
import { ownCurrencyFirst, type ClientFinancials } from "./client-money";
import type { TierOption } from "./client-options";
import type { ClientView } from "./client-view";
import { ProjectBreakdown, RecentInvoices } from "./financial-breakdown";
import { FinancialKpiCard, formatAmount, InfoTooltipButton, KeyValueLine, TooltipBody } from "./financial-parts";
import { emergencyRate } from "./financial-rates";

type Loose = Record<string, unknown>;

export type ClientFinancialOverviewProps = {
  client: ClientView;
  projects: readonly Project[];
  invoices: readonly Loose[];
  incidents: readonly Loose[];
  changeRequests: readonly Loose[];
  tier: TierOption | null;
  financial: ClientFinancials;
  readOnly: boolean;
  onAllInvoices?: () => void;
};

// A sum shown as one amount per currency; none is 0 in the tab currency.
const totalsText = (totals: CurrencyTotals, currency: string) =>
  totals.size === 0 ? formatAmount(0, currency) : formatCurrencyTotals(ownCurrencyFirst(totals, currency));

export function ClientFinancialOverview(props: ClientFinancialOverviewProps) {
  const { client, projects, invoices, incidents, changeRequests, tier, financial, readOnly, onAllInvoices } = props;
  const { t } = useTranslation("clients");
  const settings = companySettingsRecordOf(useCompanySettings().data);
  const currency = financial.currency || "EUR";
  // Kept while the inputs stay, so the month's billing is not worked out again on every render.
  const rates = useMemo(() => serviceBillingRates(client, tier, settings), [client, tier, settings]);
  const invoiced = totalsText(financial.invoicedByCurrency, currency);
  const vatBody = (subtotal: CurrencyTotals, vat: CurrencyTotals, gross: CurrencyTotals) => ({
    subtotal: totalsText(subtotal, currency),
    vat: totalsText(vat, currency),
    gross: totalsText(gross, currency),
  });
  const hasVat = [...financial.vatByCurrency.values()].some((v) => v > 0);
  const hasCollectedGross = [...financial.collectedGrossByCurrency.values()].some((v) => v > 0);
  const invoicedBody = hasVat
    ? t("invoicedTooltipBodyWithVAT", vatBody(financial.invoicedByCurrency, financial.vatByCurrency, financial.grossByCurrency))
    : t("invoicedTooltipBody");
  const hourly = typeof client.billing_overrides.default_hourly_rate === "number" ? client.billing_overrides.default_hourly_rate : 0;

  return (
    <div className="flex flex-col gap-5">
      <SectionRule label={t("financialOverviewLabel")} />
      <div className="grid gap-3 md:grid-cols-3">
        <FinancialKpiCard
          icon={Briefcase}
          label={t("projectBudgetLabel")}
          value={totalsText(financial.budgetByCurrency, currency)}
          sub={t("projectBudgetSub", { count: projects.length })}
          tooltip={<TooltipBody icon={Briefcase} title={t("budgetTooltipTitle")} body={t("budgetTooltipBody")} />}
        />
        <FinancialKpiCard
          icon={Banknote}
          label={t("invoicedLabel")}
          value={invoiced}
          sub={t("invoicedPctSub", { pct: financial.invoicedPct })}
          tooltip={<TooltipBody icon={Banknote} title={t("invoicedTooltipTitle")} body={invoicedBody} />}
        />
        <FinancialKpiCard
          icon={TrendingUp}
          label={t("collectedLabel")}
          value={totalsText(financial.collectedByCurrency, currency)}
          sub={t("collectedPctSub", { pct: financial.collectedPct })}
          highlight
          tooltip={
            <TooltipBody
              icon={TrendingUp}
              title={t("collectedTooltipTitle")}
              body={
                hasCollectedGross
                  ? t("collectedTooltipBodyWithVAT", {
                      subtotal: totalsText(financial.collectedByCurrency, currency),
                      gross: totalsText(financial.collectedGrossByCurrency, currency),
                    })
                  : t("collectedTooltipBody")
              }
            />
          }
        />
      </div>

      <SectionRule label={t("revenueSourcesLabel")} />
      <div className="grid gap-3 md:grid-cols-2">
        <section className={`${card} flex flex-col gap-2 p-4`}>
          <div className="flex items-center gap-2">
            <TintedIcon tone="dusty" icon={FolderOpen} />
            <h4 className="text-sm font-semibold text-foreground">{t("projectBillingTitle")}</h4>
            <InfoTooltipButton
              content={
                <TooltipBody
                  title={t("projectBillingTooltipTitle")}
                  body={
                    hasVat
                      ? t("projectBillingTooltipBodyWithVAT", vatBody(financial.invoicedByCurrency, financial.vatByCurrency, financial.grossByCurrency))
                      : t("projectBillingTooltipBody")
                  }
                />
              }
            />
          </div>
          <p className="text-xs text-muted-foreground">{t("projectBillingDesc")}</p>
          <p className="text-2xl font-bold text-foreground tabular-nums">{invoiced}</p>
          <p className="text-xs text-muted-foreground">{t("projectBillingSubmeta", { count: projects.length, rate: formatAmount(hourly, currency) })}</p>
        </section>
        {tier ? (
          <TierRatesCard rates={rates} currency={currency} />
        ) : (
          <SupportPricingOverrideCard client={client} companySettingsRecord={settings} currency={currency} readOnly={readOnly} />
        )}
      </div>

      <ProjectBreakdown projects={projects} invoices={invoices} currency={currency} />
      <ClientServiceBilling
        client={client}
        incidents={incidents}
        changeRequests={changeRequests}
        rates={rates}
        currency={currency}
        tierName={tier ? tier.name : null}
      />
      <RecentInvoices invoices={invoices} currency={currency} onAllInvoices={onAllInvoices} />
    </div>
  );
}

function TintedIcon({ tone, icon: Icon }: { tone: string; icon: typeof Settings }) {
  return (
    <span
      className="flex h-7 w-7 shrink-0 items-center justify-center rounded-md border"
      style={{
        color: `var(--color-${tone})`,
        background: `color-mix(in srgb, var(--color-${tone}) 16%, transparent)`,
        borderColor: `color-mix(in srgb, var(--color-${tone}) 35%, transparent)`,
      }}
    >
      <Icon aria-hidden="true" className="h-4 w-4" />
    </span>
  );
}

// The rates a tier bills support at.
function TierRatesCard({ rates, currency }: { rates: ServiceBillingRates; currency: string }) {
  const { t } = useTranslation("clients");
  return (
    <section className={`${card} flex flex-col gap-2 p-4`}>
      <div className="flex items-center gap-2">
        <TintedIcon tone="amber" icon={Settings} />
        <h4 className="text-sm font-semibold text-foreground">{t("incidentChangeBillingTitle")}</h4>
      </div>
      <p className="text-xs text-muted-foreground">{t("incidentChangeBillingDesc")}</p>
      <KeyValueLine k={t("incidentsIncludedLabel")} v={t("incidentsIncludedValue", { count: rates.incidentsIncluded })} />
      <KeyValueLine k={t("overageRateLabel")} v={t("overageRateValue", { amount: formatAmount(rates.overageRate, currency) })} />
      <KeyValueLine k={t("changeRateLabel")} v={t("changeRateValue", { amount: formatAmount(rates.changeRate, currency) })} />
      <span aria-hidden="true" className="h-px bg-border" />
      <KeyValueLine
        k={t("emergencyRateLabel")}
        v={t("emergencyRateValue", { amount: formatAmount(emergencyRate(rates), currency), mult: rates.emergencyMultiplier })}
        warn
      />
    </section>
  );
}
