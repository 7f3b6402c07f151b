// What a blank field of a client's support-price override inherits, as the
// placeholder texts that say so: the company's own prices, in its currency.
import { useTranslation } from "react-i18next";

import { useCompanySettings } from "../../../api/resources/company/company-settings";
import { formatMoney, normalizeCurrency } from "../../../lib/money-format";
import type { OverrideMode } from "./support-pricing-override";
import { companySettingsRecordOf } from "./support-pricing-override";
import { resolveSupportPricing } from "./support-pricing";

export type InheritedSupportPricing = { incident: string; changeFor: (mode: OverrideMode | null | undefined) => string };

export function useInheritedSupportPricing(): InheritedSupportPricing {
  const { t } = useTranslation("clients");
  const company = companySettingsRecordOf(useCompanySettings().data);
  const prices = resolveSupportPricing(company, null);
  const code = company?.default_currency;
  const currency = normalizeCurrency(typeof code === "string" && code !== "" ? code : "EUR");
  const inherit = t("supportPricingOverrideInheritPlaceholder");
  return {
    incident: prices.incidentPrice > 0 ? t("supportPricingInheritIncident", { amount: formatMoney(prices.incidentPrice, currency) }) : inherit,
    changeFor: (mode) => {
      if (prices.changePrice <= 0) return inherit;
      const amount = formatMoney(prices.changePrice, currency);
      const effective = mode && mode !== "inherit" ? mode : prices.changePricingMode;
      return effective === "per_hour" ? t("supportPricingInheritHour", { amount }) : t("supportPricingInheritChange", { amount });
    },
  };
}
