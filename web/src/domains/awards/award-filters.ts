// The awards page's four filters (search, type, period, tier) and the date
// texts of an award.
import { format } from "date-fns";

import { dateLocale } from "../../lib/date-locale";
import { parseGoalDate } from "../goals/goal-helpers/goal-dates";
import type { AwardView } from "./award-view";
import { awardRarity } from "./rarity/award-rarity";

export type AwardPeriod = "all_time" | "this_month" | "this_quarter" | "this_year";

export const AWARD_PERIODS: readonly AwardPeriod[] = ["all_time", "this_month", "this_quarter", "this_year"];

// Whether an award's date lies in the period of `now`, in local time (a
// date without a zone is a local date). A date that cannot be read lies in
// no period but all time; a period this client does not know holds
// everything.
export function inAwardPeriod(dateText: string, period: string, now: Date = new Date()): boolean {
  if (period === "all_time") return true;
  const date = parseGoalDate(dateText);
  if (!date) return false;
  const sameYear = date.getFullYear() === now.getFullYear();
  if (period === "this_month") return sameYear && date.getMonth() === now.getMonth();
  if (period === "this_quarter") return sameYear && Math.floor(date.getMonth() / 3) === Math.floor(now.getMonth() / 3);
  if (period === "this_year") return sameYear;
  return true;
}

// The awards that pass all four filters, in their given order. The search
// is matched as typed (a leading blank must be found too); only a search of
// blanks alone is no search.
export function filterAwards(
  awards: readonly AwardView[],
  search: string,
  type: string,
  period: string,
  tier = "all",
  now: Date = new Date(),
): AwardView[] {
  const needle = search.toLowerCase();
  const searching = search.trim() !== "";
  return awards.filter((award) => {
    if (searching && ![award.title, award.description, award.recipient_name].some((field) => field.toLowerCase().includes(needle))) return false;
    if (type !== "all" && award.type !== type) return false;
    if (period !== "all_time" && !inAwardPeriod(award.issued_at, period, now)) return false;
    if (tier !== "all" && awardRarity(award) !== tier) return false;
    return true;
  });
}

// The date text in the interface language's date locale; "--" when it is
// empty or no date.
export function formatAwardDate(dateText: string, pattern: string): string {
  const date = parseGoalDate(dateText);
  if (!date) return "--";
  try {
    return format(date, pattern, { locale: dateLocale() });
  } catch {
    return "--";
  }
}
