// `ClientSummary`: one client as the clients page lists it, with the money
// and project counts worked out from the client's projects. Revenue is kept
// in the client's one revenue currency; sums over several clients must go
// through `sumByCurrency`, never one total. Pure.
import { entityId, idText } from "../../../api/records/identity";
import type { Project } from "../../../api/records/work";
import { normalizeCurrency } from "../../../lib/money-format";
import { projectMoney } from "../detail/client-view";
import { configKey, NO_KEY, type ClientStatusConfig, type ClientTierConfig } from "./client-configs";

type Loose = Record<string, unknown>;

const text = (value: unknown): string => (typeof value === "string" ? value : "");
const obj = (value: unknown): Loose => (value && typeof value === "object" && !Array.isArray(value) ? (value as Loose) : {});

export type ClientSummary = {
  id: string;
  name: string;
  legal_name: string;
  industry: string;
  website: string;
  status: string;
  tier: string;
  status_id: string;
  tier_id: string;
  account_manager_id: string | null;
  account_manager_name: string;
  total_revenue: number;
  lifetime_value: number;
  internal_costs: number;
  gross_profit: number;
  revenue_currency: string;
  active_project_count: number;
  total_project_count: number;
  production_count: number;
  proposal_count: number;
  communication_preference: string;
  tags: string[];
  updated_at: string;
};

export type ClientProjectTotals = {
  billing: number;
  costs: number;
  total: number;
  active: number;
  production: number;
  proposals: number;
  currency: string | null;
};

const ENDED_CATEGORIES = new Set(["completed", "cancelled"]);

export const emptyProjectTotals = (): ClientProjectTotals => ({ billing: 0, costs: 0, total: 0, active: 0, production: 0, proposals: 0, currency: null });

// Per client id, in the order the projects arrive: the first production
// project names the client's project currency.
export function projectTotalsByClient(projects: readonly Project[] | undefined): Map<string, ClientProjectTotals> {
  const totals = new Map<string, ClientProjectTotals>();
  for (const project of projects ?? []) {
    const clientId = idText(project.client_id);
    if (clientId === "") continue;
    let entry = totals.get(clientId);
    if (!entry) {
      entry = emptyProjectTotals();
      totals.set(clientId, entry);
    }
    entry.total += 1;
    const category = text(project.status_details?.category).toLowerCase();
    if (category === "proposal") {
      entry.proposals += 1;
      continue;
    }
    entry.production += 1;
    if (project.is_archived !== true && !ENDED_CATEGORIES.has(category)) entry.active += 1;
    const money = projectMoney(project);
    entry.billing += money.billing;
    entry.costs += money.costs;
    entry.currency ??= money.currency;
  }
  return totals;
}

export type EmployeeLike = { _id?: string; id?: string; name?: string; first_name?: string; last_name?: string };

export function employeeName(employee: EmployeeLike | undefined): string {
  if (!employee) return "";
  if (employee.name) return employee.name;
  return [employee.first_name, employee.last_name].filter((part) => part).join(" ");
}

export type SummaryContext = {
  statusesById: ReadonlyMap<string, ClientStatusConfig>;
  tiersById: ReadonlyMap<string, ClientTierConfig>;
  employeesById: ReadonlyMap<string, EmployeeLike>;
  projectTotals: ReadonlyMap<string, ClientProjectTotals>;
  defaultCurrency: string | null;
  now: () => string;
};

export const byIdMap = <T extends { id: string }>(list: readonly T[]) => new Map(list.map((item) => [item.id, item]));

function revenueCurrency(record: Loose, tier: ClientTierConfig | undefined, projects: ClientProjectTotals | undefined, fallback: string | null): string {
  const chosen =
    text(obj(record.billing_overrides).currency) ||
    (tier?.contract_currency ?? "") ||
    (projects?.currency ?? "") ||
    (fallback ?? "");
  return normalizeCurrency(chosen);
}

export function toClientSummary(raw: unknown, ctx: SummaryContext): ClientSummary {
  const record = obj(raw);
  const statusId = idText(record.status_id);
  const tierId = idText(record.tier_id);
  const status = statusId ? ctx.statusesById.get(statusId) : undefined;
  const tier = tierId ? ctx.tiersById.get(tierId) : undefined;
  const id = entityId(record);
  const managerId = idText(record.account_manager_id) || null;
  const projects = ctx.projectTotals.get(id);
  const revenue = projects?.billing ?? 0;
  const costs = projects?.costs ?? 0;
  const name = text(record.name);
  const tags = Array.isArray(record.tags) ? record.tags.filter((tag): tag is string => typeof tag === "string") : [];
  return {
    id,
    name,
    legal_name: text(record.legal_name) || name,
    industry: text(record.industry),
    website: text(record.website),
    status: status ? configKey(status.name) : NO_KEY,
    tier: tier ? configKey(tier.name) : NO_KEY,
    status_id: statusId,
    tier_id: tierId,
    account_manager_id: managerId,
    account_manager_name: managerId ? employeeName(ctx.employeesById.get(managerId)) : "",
    total_revenue: revenue,
    lifetime_value: revenue,
    internal_costs: costs,
    gross_profit: revenue - costs,
    revenue_currency: revenueCurrency(record, tier, projects, ctx.defaultCurrency),
    active_project_count: projects?.active ?? 0,
    total_project_count: projects?.total ?? 0,
    production_count: projects?.production ?? 0,
    proposal_count: projects?.proposals ?? 0,
    communication_preference: (text(record.preferred_communication_method) || text(record.communication_preference) || "email").toLowerCase(),
    tags,
    updated_at: text(record.updated_at) || ctx.now(),
  };
}
