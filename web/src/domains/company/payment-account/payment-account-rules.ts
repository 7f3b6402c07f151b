// The payment account's state: from the company settings record, and from
// the provider's status answer once one is held, which then wins. The
// onboarding address comes from the service and is opened only when it is a
// plain https address, so no other scheme reaches the system's opener. Pure.
import type { CompanySettings } from "../../../api/records/time";
import { webAddress } from "../../../lib/web-address";

export type PaymentAccountStatus = "connected" | "onboarding" | "not_connected";

export type PaymentAccountAnswer = {
  account_id?: string | null;
  connected?: boolean;
  onboarding_complete?: boolean;
  charges_enabled?: boolean;
};

export function recordPaymentStatus(record: CompanySettings | undefined): PaymentAccountStatus {
  if (record?.stripe_connect_enabled !== true) return "not_connected";
  return record.stripe_connect_onboarding_complete === true ? "connected" : "onboarding";
}

export function shownPaymentStatus(answer: PaymentAccountAnswer | undefined, fallback: PaymentAccountStatus): PaymentAccountStatus {
  if (!answer) return fallback;
  if (answer.connected !== true) return "not_connected";
  return answer.onboarding_complete === true || answer.charges_enabled === true ? "connected" : "onboarding";
}

export function shownAccountId(answer: PaymentAccountAnswer | undefined, fallback: string): string {
  const id = answer?.account_id;
  return typeof id === "string" && id !== "" ? id : fallback;
}

export function onboardingAddress(url: unknown): string | null {
  const address = webAddress(url);
  return address && address.protocol === "https:" ? address.href : null;
}

export function dashboardAddress(base: string, accountId: string): string | null {
  if (accountId.trim() === "") return null;
  return onboardingAddress(`${base.replace(/\/+$/, "")}/${encodeURIComponent(accountId.trim())}`);
}
