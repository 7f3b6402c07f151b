// What a card dropped on the projects board does: which columns take it,
// where its columns are and which one the pointer is over, and the outcome
// of a drop. Pure but for reading the columns' places off the page.
import { canMoveProposal } from "../../../domains/projects/proposal-pipeline";

export { columnAt, measureColumns, type ColumnRect } from "../../../lib/board/column-rects";

// In the proposals group only the pipeline's next steps take a card, so its
// own column never does; elsewhere every column does.
export function isValidTarget(isProposalView: boolean, source: string, target: string): boolean {
  return isProposalView ? canMoveProposal(source, target) : true;
}

export type DropOutcome = { kind: "none" } | { kind: "move"; from: string; to: string } | { kind: "refused"; from: string; to: string };

export function dropOutcome(isProposalView: boolean, source: string, hovered: string | null): DropOutcome {
  if (hovered === null || hovered === source) return { kind: "none" };
  if (!isValidTarget(isProposalView, source, hovered)) return { kind: "refused", from: source, to: hovered };
  return { kind: "move", from: source, to: hovered };
}
