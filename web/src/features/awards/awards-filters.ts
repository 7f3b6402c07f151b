// The awards page's filters and the own list they narrow.
import { filterAwards } from "../../domains/awards/award-filters";
import type { AwardView } from "../../domains/awards/award-view";

export type AwardFilters = { search: string; type: string; period: string; tier: string };

export const NO_AWARD_FILTERS: AwardFilters = { search: "", type: "all", period: "all_time", tier: "all" };

// The user's own awards after the filters, the featured ones first; each
// group keeps the list's order.
export function myAwardsOf(awards: readonly AwardView[], userId: string, filters: AwardFilters, now: Date = new Date()): AwardView[] {
  const own = awards.filter((award) => userId !== "" && award.recipient_id === userId);
  const shown = filterAwards(own, filters.search, filters.type, filters.period, filters.tier, now);
  return [...shown.filter((a) => a.is_featured), ...shown.filter((a) => !a.is_featured)];
}
