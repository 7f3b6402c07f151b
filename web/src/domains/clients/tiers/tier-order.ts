// The order of the tiers: display order, where a new one goes and the two
// changes of a move (the tier and its neighbour exchange their orders).
// Pure.
import { entityId } from "../../../api/records/identity";
import { clientsPerRecord } from "../summary/clients-per-record";

type OrderedTier = { _id?: string; id?: string; order?: unknown };

const orderOf = (tier: OrderedTier) => (typeof tier.order === "number" && Number.isFinite(tier.order) ? tier.order : 0);

export function tierDisplayOrder<T extends OrderedTier>(tiers: readonly T[]): T[] {
  return tiers
    .map((tier, at) => ({ tier, at }))
    .sort((a, b) => orderOf(a.tier) - orderOf(b.tier) || a.at - b.at)
    .map(({ tier }) => tier);
}

export function newTierOrder(tiers: readonly OrderedTier[]): number {
  return tiers.length === 0 ? 0 : Math.max(...tiers.map(orderOf)) + 1;
}

// The two order changes of moving the tier at `index` of the display list;
// none at the ends.
export function tierSwapPatches(sorted: readonly OrderedTier[], index: number, direction: "up" | "down"): { id: string; order: number }[] {
  const other = direction === "up" ? index - 1 : index + 1;
  const tier = sorted[index];
  const neighbour = sorted[other];
  if (!tier || !neighbour) return [];
  return [
    { id: entityId(tier), order: orderOf(neighbour) },
    { id: entityId(neighbour), order: orderOf(tier) },
  ];
}

// How many clients are on each tier, by tier id.
export const clientsPerTier = (clients: readonly { tier_id?: unknown }[]): Map<string, number> => clientsPerRecord(clients, "tier_id");
