// `ClientServiceBilling`: one calendar month of the client's support work
// priced as its support invoices price it, with the month navigation, three
// figure cards, a note on billable work still in progress, and every priced
// item with the calculation behind its amount. Read-only; VAT is the
// client's rate, else the company's default, else 20 %.
import { addMonths } from "date-fns";
import { Activity, AlertTriangle, Wrench, Zap } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { useCompanySettings } from "../../../api/resources/company/company-settings";
import { computeServiceBilling, isBeforeMonth, monthStart, serviceTaxRate, type ServiceBillingRates } from "./service-billing";
import { ServiceBillingKpiCard, ServiceBillingMonthNav, formatAmount } from "./service-billing-parts";
import { ServiceBillingTable } from "./service-billing-table";
import { SectionRule } from "../../../ui/sections/section-rule";
import { companySettingsRecordOf } from "./support-pricing-override";

type Raw = Record<string, unknown>;

export type ClientServiceBillingProps = {
  // The client record; its `billing_overrides.tax_rate` sets the VAT.
  client: Raw;
  incidents: readonly Raw[];
  changeRequests: readonly Raw[];
  rates: ServiceBillingRates;
  currency: string;
  tierName: string | null;
};

export function ClientServiceBilling({ client, incidents, changeRequests, rates, currency, tierName }: ClientServiceBillingProps) {
  const { t } = useTranslation("clients");
  const company = companySettingsRecordOf(useCompanySettings().data);
  const [period, setPeriod] = useState(() => monthStart(new Date()));
  const today = new Date();
  const taxRate = serviceTaxRate(client, company);
  const hasTier = tierName !== null;
  const bill = useMemo(() => computeServiceBilling(period, incidents, changeRequests, rates, taxRate, hasTier), [period, incidents, changeRequests, rates, taxRate, hasTier]);
  const money = (n: number) => formatAmount(n, currency);
  const breakdown = bill.vat > 0 ? { subtotal: bill.subtotal, vat: bill.vat, gross: bill.totalInclTax, taxRatePct: taxRate, currency } : undefined;

  return (
    <section className="flex flex-col gap-3" aria-label={t("serviceBillingLabel")}>
      <div className="flex flex-wrap items-center gap-3">
        <div className="min-w-40 flex-1">
          <SectionRule label={t("serviceBillingLabel")} />
        </div>
        <ServiceBillingMonthNav
          periodDate={period}
          onChange={(date) => setPeriod(monthStart(date))}
          onPrev={() => setPeriod((p) => addMonths(p, -1))}
          onNext={() => setPeriod((p) => (isBeforeMonth(p, new Date()) ? addMonths(p, 1) : p))}
          onReset={() => setPeriod(monthStart(new Date()))}
          canGoNext={isBeforeMonth(period, today)}
          isCurrentMonth={!isBeforeMonth(period, today) && !isBeforeMonth(today, period)}
        />
        {tierName !== null ? (
          <span className="rounded border border-border px-2 py-0.5 text-[11px] font-semibold tracking-wide text-muted-foreground uppercase">
            {t("serviceBillingTierLabel")}: {tierName}
          </span>
        ) : null}
      </div>
      <div className="grid gap-3 md:grid-cols-3">
        <ServiceBillingKpiCard
          icon={Activity}
          label={t("serviceBillingIncidentsKPI")}
          primary={`${bill.incidentCount} ${t("serviceBillingLogged")}`}
          secondary={hasTier ? t("serviceBillingIncidentsBreakdown", { included: bill.includedCount, over: bill.overCount }) : undefined}
          tertiary={hasTier ? `${money(bill.overageTotal)} ${t("serviceBillingOverageSuffix")}` : t("serviceBillingBillableAmount", { amount: money(bill.overageTotal) })}
        />
        <ServiceBillingKpiCard
          icon={Wrench}
          label={t("serviceBillingChangesKPI")}
          primary={`${bill.changeCount} ${t("serviceBillingChanges")}`}
          secondary={hasTier ? t("serviceBillingChangesMix", { std: bill.standardCount, emr: bill.emergencyCount }) : undefined}
          tertiary={
            hasTier
              ? `${money(bill.standardTotal)} + ${money(bill.emergencyTotal)} ${t("serviceBillingEmergencySuffix")}`
              : t("serviceBillingBillableAmount", { amount: money(bill.changeTotal) })
          }
        />
        <ServiceBillingKpiCard
          icon={Zap}
          label={t("serviceBillingBillablePeriodKPI")}
          primary={money(bill.subtotal)}
          secondary={breakdown ? t("serviceBillingVATBreakdown", { rate: taxRate, vat: money(bill.vat) }) : undefined}
          tertiary={breakdown ? t("serviceBillingGrossBreakdown", { gross: money(bill.totalInclTax) }) : undefined}
          highlight
          breakdownTooltip={breakdown}
        />
      </div>
      {bill.inProgressCount > 0 ? (
        <p role="note" className="flex items-center gap-2 rounded-md border border-amber/40 bg-amber/10 px-3 py-2 text-sm text-foreground">
          <AlertTriangle aria-hidden="true" className="h-4 w-4 shrink-0 text-amber" />
          {t("serviceBillingInFlightHint", { count: bill.inProgressCount })}
        </p>
      ) : null}
      <ServiceBillingTable billing={bill} currency={currency} taxRate={taxRate} />
    </section>
  );
}
