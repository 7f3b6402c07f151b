// The top earners: the awards grouped by recipient with their points and
// count, most points first; equal points keep the order in which the
// recipients first appear.
import type { AwardView } from "../../domains/awards/award-view";

export type LeaderboardRow = { id: string; name: string; points: number; count: number };

export function leaderboardOf(awards: readonly AwardView[], limit = 5): LeaderboardRow[] {
  const byRecipient = new Map<string, LeaderboardRow>();
  for (const award of awards) {
    const row = byRecipient.get(award.recipient_id);
    if (row) {
      row.points += award.reward_points;
      row.count += 1;
    } else {
      byRecipient.set(award.recipient_id, { id: award.recipient_id, name: award.recipient_name, points: award.reward_points, count: 1 });
    }
  }
  // Array sort is stable, so equal points stay in first-seen order.
  return [...byRecipient.values()].sort((a, b) => b.points - a.points).slice(0, limit);
}
