// A client tier's configuration as the clients pages hand it over to the
// support tab, which reads its figures through the tier normalisers.
export type TierConfig = {
  name?: string;
  color?: string;
  billing_configuration?: Record<string, unknown>;
  sla_configuration?: Record<string, unknown>;
  contract_currency?: string;
  change_lead_time_days?: number;
  requires_change_approval?: boolean;
};
