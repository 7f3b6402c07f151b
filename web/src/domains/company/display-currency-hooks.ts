// The display currency as React sees it: `useDisplayCurrency` re-renders its
// user when the window's display currency changes; `useSyncCompanyCurrency`,
// run once by the dashboard frame, adopts the company's default currency and
// tells the other window. Render thread only.
import { useEffect, useSyncExternalStore } from "react";

import { useCompanySettings } from "../../api/resources/company/company-settings";
import { listOf } from "../../api/resources/rest-resource";
import type { CompanySettings } from "../../api/records/time";
import { emit } from "../../native/bridge";
import { getDisplayCurrency, setDisplayCurrency, subscribeDisplayCurrency, type CurrencyCode } from "../../lib/money-currency";

export function useDisplayCurrency(): CurrencyCode {
  return useSyncExternalStore(subscribeDisplayCurrency, getDisplayCurrency, getDisplayCurrency);
}

// The settings come as a list, or as an object holding the list under `data`.
export function companyDefaultCurrency(settings: unknown): string | null {
  const first = listOf<CompanySettings>(settings)[0];
  const code = first?.default_currency;
  return typeof code === "string" && code !== "" ? code : null;
}

export function useSyncCompanyCurrency(): void {
  const { data } = useCompanySettings();
  const code = companyDefaultCurrency(data);
  useEffect(() => {
    if (!code) return;
    setDisplayCurrency(code);
    // To all windows: the other one adopts it, our own echo changes nothing.
    emit("currency-changed", code).catch(() => undefined);
  }, [code]);
}
