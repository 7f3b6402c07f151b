// What a card dropped on the projects board does: which columns take it,
// where its columns are and which one the pointer is over, and the outcome
// of a drop. Pure but for reading the columns' places off the page.
import { canMoveProposal } from "../../../domains/projects/proposal-pipeline";

export type ColumnRect = { name: string; left: number; top: number; right: number; bottom: number };

// In the proposals group only the pipeline's next steps take a card, so its
// own column never does; elsewhere every column does.
export function isValidTarget(isProposalView: boolean, source: string, target: string): boolean {
  return isProposalView ? canMoveProposal(source, target) : true;
}

// The screen rectangles of the columns inside `root` that carry the given
// attribute, each named by its value.
export function measureColumns(root: Element | null, attribute: string): ColumnRect[] {
  if (!root) return [];
  return [...root.querySelectorAll<HTMLElement>(`[${attribute}]`)].map((col) => {
    const r = col.getBoundingClientRect();
    return { name: col.getAttribute(attribute) ?? "", left: r.left, top: r.top, right: r.right, bottom: r.bottom };
  });
}

export function columnAt(rects: readonly ColumnRect[], x: number, y: number): string | null {
  return rects.find((r) => x >= r.left && x <= r.right && y >= r.top && y <= r.bottom)?.name ?? null;
}

export type DropOutcome = { kind: "none" } | { kind: "move"; from: string; to: string } | { kind: "refused"; from: string; to: string };

export function dropOutcome(isProposalView: boolean, source: string, hovered: string | null): DropOutcome {
  if (hovered === null || hovered === source) return { kind: "none" };
  if (!isValidTarget(isProposalView, source, hovered)) return { kind: "refused", from: source, to: hovered };
  return { kind: "move", from: source, to: hovered };
}
