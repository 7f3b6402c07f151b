// The company's payment account at the card payment provider: its status,
// the start (or continuation) of onboarding, and disconnecting it.
import { apiClient } from "../../client";

export type StripeConnectStatus = {
  account_id?: string | null;
  connected?: boolean;
  onboarding_complete?: boolean;
  charges_enabled?: boolean;
};

export const stripeConnectApi = {
  status: () => apiClient.get<StripeConnectStatus>("/stripe-connect/status"),
  onboard: () => apiClient.post<{ url?: string }>("/stripe-connect/onboard", {}),
  disconnect: () => apiClient.delete<unknown>("/stripe-connect/disconnect"),
};
