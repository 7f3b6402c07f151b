// The clients pages' reading of the service's client statuses and tiers:
// defaults filled in, sorted by `order`, and each addressed by its key, the
// lower-cased name. Pure.
import { entityId } from "../../../api/records/identity";

type Loose = Record<string, unknown>;

const text = (value: unknown): string => (typeof value === "string" ? value : "");
const num = (value: unknown): number | undefined => (typeof value === "number" && Number.isFinite(value) ? value : undefined);
const obj = (value: unknown): Loose => (value && typeof value === "object" && !Array.isArray(value) ? (value as Loose) : {});

export const NO_KEY = "none";
export const DEFAULT_STATUS_COLOR = "#888888";
export const DEFAULT_TIER_COLOR = "#42A5F5";
export const DEFAULT_TIER_LEAD_DAYS = 7;
export const DEFAULT_TIER_CURRENCY = "EUR";

export type ClientStatusConfig = {
  id: string;
  name: string;
  color: string;
  order: number;
  is_system: boolean;
  system_type: string | null;
};

export type ClientTierConfig = {
  id: string;
  name: string;
  color: string;
  order: number;
  sla_configuration: Loose;
  billing_configuration: Loose;
  change_lead_time_days: number;
  requires_change_approval: boolean;
  contract_currency: string;
};

export const configKey = (name: string) => name.toLowerCase();

// A stable sort keeps the service's order among statuses of equal `order`.
const byOrder = <T extends { order: number }>(list: T[]) => list.sort((a, b) => a.order - b.order);

export function buildStatusConfigs(records: readonly unknown[] | undefined): ClientStatusConfig[] {
  return byOrder(
    (records ?? []).map((raw) => {
      const r = obj(raw);
      return {
        id: entityId(r),
        name: text(r.name),
        color: text(r.color) || DEFAULT_STATUS_COLOR,
        order: num(r.order) ?? 0,
        is_system: r.is_system === true,
        system_type: text(r.system_type) || null,
      };
    }),
  );
}

export function buildTierConfigs(records: readonly unknown[] | undefined): ClientTierConfig[] {
  return byOrder(
    (records ?? []).map((raw) => {
      const r = obj(raw);
      const billing = obj(r.billing_configuration);
      return {
        id: entityId(r),
        name: text(r.name),
        color: text(r.color) || DEFAULT_TIER_COLOR,
        order: num(r.order) ?? 0,
        sla_configuration: obj(r.sla_configuration),
        billing_configuration: billing,
        change_lead_time_days: num(r.change_lead_time_days) ?? DEFAULT_TIER_LEAD_DAYS,
        requires_change_approval: r.requires_change_approval === true,
        // A tier without a contract currency bills in its billing one.
        contract_currency: text(r.contract_currency) || text(billing.currency) || DEFAULT_TIER_CURRENCY,
      };
    }),
  );
}

// The config whose lower-cased name is the key; none for an empty key.
export function findConfigByKey<T extends { name: string }>(configs: readonly T[], key: string): T | undefined {
  if (key === "") return undefined;
  return configs.find((c) => configKey(c.name) === key);
}
