// Award cards in a grid that widens with the room it has: two columns, then
// three, four and five as its own width grows (the grid shares its row with
// the leaderboard, so the window's width would crowd five cards into it).
import type { AwardView } from "../award-view";
import { AwardCard } from "./award-card";

export type AwardGridProps = {
  awards: readonly AwardView[];
  onAwardClick: (award: AwardView) => void;
  showRecipient?: boolean;
};

export function AwardGrid({ awards, onAwardClick, showRecipient = false }: AwardGridProps) {
  if (awards.length === 0) return null;
  return (
    <div className="@container/awards">
      <ul className="grid grid-cols-2 gap-3 @min-[540px]/awards:grid-cols-3 @min-[760px]/awards:grid-cols-4 @min-[980px]/awards:grid-cols-5">
        {awards.map((award, at) => (
          <li key={award.id || `award-${at}`}>
            <AwardCard award={award} index={at + 1} showRecipient={showRecipient} onClick={onAwardClick} />
          </li>
        ))}
      </ul>
    </div>
  );
}
