// The client statuses and tiers as the client's page offers them, the
// client's phase (prospective, active, archived), the names shown for its
// status, tier and account manager, and its projects split into production
// and proposals. Pure.
import { entityId, idText } from "../../../api/records/identity";
import { isProposal } from "../../projects/proposal-pipeline";
import { sortStatusesForDisplay, type StatusPhase } from "../../../ui/selects/status-order";
import type { Project } from "../../../api/records/work";
import { listOf } from "../../../api/resources/rest-resource";

type Loose = Record<string, unknown>;

export const DEFAULT_STATUS_COLOR = "#888";
export const DEFAULT_TIER_COLOR = "#42A5F5";
export const NO_TIER_COLOR = "#6B7280";

const text = (value: unknown): string => (typeof value === "string" ? value : "");
const record = (value: unknown): Record<string, unknown> | undefined =>
  value && typeof value === "object" && !Array.isArray(value) ? (value as Record<string, unknown>) : undefined;
const number = (value: unknown, fallback: number) => (typeof value === "number" && Number.isFinite(value) ? value : fallback);

export type StatusOption = { id: string; name: string; color: string; order: number; is_system: boolean; system_type: string; category?: string };

export type TierOption = {
  id: string;
  name: string;
  color: string;
  sla_configuration?: Record<string, unknown>;
  billing_configuration?: Record<string, unknown>;
  contract_currency?: string;
  change_lead_time_days: number;
  requires_change_approval: boolean;
};

// In the order the service lists them.
export function statusOptionsOf(reply: unknown): StatusOption[] {
  return listOf<Loose>(reply).map((s) => ({
    id: entityId(s as { id?: unknown; _id?: unknown }),
    name: text(s.name),
    color: text(s.color) || DEFAULT_STATUS_COLOR,
    order: number(s.order, 0),
    is_system: s.is_system === true,
    system_type: text(s.system_type),
    ...(typeof s.category === "string" ? { category: s.category } : {}),
  }));
}

export function tierOptionsOf(reply: unknown): TierOption[] {
  return listOf<Loose>(reply).map((t) => ({
    id: entityId(t as { id?: unknown; _id?: unknown }),
    name: text(t.name),
    color: text(t.color) || DEFAULT_TIER_COLOR,
    sla_configuration: record(t.sla_configuration),
    billing_configuration: record(t.billing_configuration),
    ...(typeof t.contract_currency === "string" ? { contract_currency: t.contract_currency } : {}),
    change_lead_time_days: number(t.change_lead_time_days, 0),
    requires_change_approval: t.requires_change_approval === true,
  }));
}

export const statusPhases = (statuses: readonly StatusOption[]): Map<string, StatusPhase> => sortStatusesForDisplay(statuses).phases;

type Placed = { status_id: string; status: string };

export function clientPhase(client: Placed, phases: ReadonlyMap<string, StatusPhase>): StatusPhase {
  return (client.status_id ? phases.get(client.status_id) : undefined) ?? (client.status ? phases.get(client.status) : undefined) ?? "prospective";
}

export const isArchivedStatus = (statusId: string, phases: ReadonlyMap<string, StatusPhase>) => statusId !== "" && phases.get(statusId) === "archived";

export const systemArchivedStatus = (statuses: readonly StatusOption[]) => statuses.find((s) => s.is_system && s.system_type === "archived");

export type ChipDisplay = { name: string; color: string };

export function tierDisplayOf(tierId: string, tiers: readonly TierOption[], noneLabel: string): ChipDisplay {
  const tier = tierOf(tierId, tiers);
  return tier ? { name: tier.name, color: tier.color } : { name: noneLabel, color: NO_TIER_COLOR };
}

export const tierOf = (tierId: string, tiers: readonly TierOption[]) => (tierId === "" ? undefined : tiers.find((t) => t.id === tierId));

export function statusDisplayOf(client: Placed, statuses: readonly StatusOption[]): ChipDisplay {
  const status = client.status_id === "" ? undefined : statuses.find((s) => s.id === client.status_id);
  return status ? { name: status.name, color: status.color } : { name: client.status, color: DEFAULT_STATUS_COLOR };
}

type Person = { id?: unknown; _id?: unknown; first_name?: unknown; last_name?: unknown; name?: unknown };

export function accountManagerNameOf(client: { account_manager_id: string; account_manager_name?: unknown }, employees: readonly Person[]): string {
  const id = client.account_manager_id;
  if (id === "") return "";
  const person = employees.find((e) => idText(e.id ?? e._id) === id);
  if (!person) return text(client.account_manager_name);
  return [text(person.first_name), text(person.last_name)].filter(Boolean).join(" ") || text(person.name);
}

export type ProjectSplit = { production: Project[]; proposals: Project[] };

export function splitProjects(projects: readonly Project[]): ProjectSplit {
  return { production: projects.filter((p) => !isProposal(p)), proposals: projects.filter(isProposal) };
}
