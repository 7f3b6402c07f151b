// The choices the new-client form offers: industries and countries stored as
// the English names they show, and the status and tier options built from
// the workspace's records. Statuses of the archived phase are never offered:
// a new client does not start out archived.
import type { ClientTier } from "../../../api/records/clients";
import { entityId } from "../../../api/records/identity";
import type { WorkStatus } from "../../../api/records/work";
import { sortStatusesForDisplay } from "../../../ui/selects/status-order";

export const CLIENT_INDUSTRIES: readonly string[] = [
  "Technology",
  "Finance & Banking",
  "Healthcare",
  "Manufacturing",
  "Retail & E-commerce",
  "Education",
  "Real Estate",
  "Media & Entertainment",
  "Telecommunications",
  "Energy & Utilities",
  "Transportation & Logistics",
  "Agriculture",
  "Construction",
  "Legal Services",
  "Consulting",
  "Insurance",
  "Hospitality & Tourism",
  "Government & Public Sector",
  "Non-Profit",
  "Other",
];

export const CLIENT_COUNTRIES: readonly string[] = [
  "Afghanistan", "Albania", "Algeria", "Argentina", "Armenia", "Australia", "Austria", "Azerbaijan",
  "Belgium", "Bosnia and Herzegovina", "Brazil", "Bulgaria", "Canada", "Chile", "China", "Colombia",
  "Croatia", "Cyprus", "Czech Republic", "Denmark", "Egypt", "Estonia", "Finland", "France",
  "Georgia", "Germany", "Greece", "Hungary", "Iceland", "India", "Indonesia", "Iran",
  "Iraq", "Ireland", "Israel", "Italy", "Japan", "Jordan", "Kazakhstan", "Kenya",
  "Kosovo", "Latvia", "Lebanon", "Lithuania", "Luxembourg", "Malaysia", "Mexico", "Moldova",
  "Montenegro", "Morocco", "Netherlands", "New Zealand", "Nigeria", "North Macedonia", "Norway", "Pakistan",
  "Peru", "Philippines", "Poland", "Portugal", "Romania", "Russia", "Saudi Arabia", "Serbia",
  "Singapore", "Slovakia", "Slovenia", "South Africa", "South Korea", "Spain", "Sweden", "Switzerland",
  "Thailand", "Turkey", "Ukraine", "United Arab Emirates", "United Kingdom", "United States", "Uruguay", "Vietnam",
];

export type DotOption = { value: string; label: string; color: string };

const FALLBACK_COLOR = "#888";
export const NO_TIER_COLOR = "#6B7280";

/** The statuses a new client may start in, in their order, labelled by `label`. */
export function statusOptions(records: readonly WorkStatus[], label: (name: string) => string): DotOption[] {
  const statuses = records.map((s) => ({
    id: entityId(s),
    name: s.name ?? "",
    order: typeof s.order === "number" ? s.order : 0,
    is_system: s.is_system,
    system_type: s.system_type ?? null,
    color: s.color || FALLBACK_COLOR,
  }));
  const { statuses: sorted, phases } = sortStatusesForDisplay(statuses);
  return sorted.filter((s) => phases.get(s.id) !== "archived").map((s) => ({ value: s.id, label: label(s.name), color: s.color }));
}

/** "None" (no tier) first, then the tiers in their order. */
export function tierOptions(records: readonly ClientTier[], noneLabel: string): DotOption[] {
  const tiers = [...records].sort((a, b) => orderOf(a) - orderOf(b));
  return [{ value: "", label: noneLabel, color: NO_TIER_COLOR }, ...tiers.map((t) => ({ value: entityId(t), label: t.name ?? "", color: t.color || FALLBACK_COLOR }))];
}

// Tiers carry their place in `order`, which the record type leaves open.
function orderOf(record: ClientTier): number {
  const order = (record as { order?: unknown }).order;
  return typeof order === "number" ? order : 0;
}

/** The status a new client starts in: the first whose label names a prospect, else the first. */
export function defaultStatusId(options: readonly DotOption[]): string {
  return (options.find((o) => o.label.toLowerCase().includes("prospect")) ?? options[0])?.value ?? "";
}
