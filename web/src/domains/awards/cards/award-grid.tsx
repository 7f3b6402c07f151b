// Award cards in a grid that widens with the room it has.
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
    <ul className="grid grid-cols-2 gap-3 sm:grid-cols-3 lg:grid-cols-4 xl:grid-cols-5">
      {awards.map((award, at) => (
        <li key={award.id || `award-${at}`}>
          <AwardCard award={award} index={at + 1} showRecipient={showRecipient} onClick={onAwardClick} />
        </li>
      ))}
    </ul>
  );
}
