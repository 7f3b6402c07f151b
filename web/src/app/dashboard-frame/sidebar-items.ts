// The pure rules of the sidebar: which item is active for a path, the chat
// badge text and the footer's initials. The items themselves come from the
// page table (page-table.ts).
import type { AccessLevelName } from "../../domains/people/permissions/access-levels";

export function isItemActive(itemPath: string, currentPath: string): boolean {
  if (itemPath === "/") return currentPath === "/";
  return currentPath.startsWith(itemPath);
}

export function chatBadgeText(count: number, collapsed: boolean): string | null {
  if (!(count > 0)) return null;
  const cap = collapsed ? 9 : 99;
  return count > cap ? `${cap}+` : String(count);
}

export function sidebarInitials(name: string | null | undefined): string {
  const words = (name ?? "").trim().split(/\s+/u).filter(Boolean);
  const letter = (w: string) => Array.from(w)[0]!.toUpperCase();
  if (words.length === 0) return "?";
  if (words.length === 1) return letter(words[0]!);
  return letter(words[0]!) + letter(words[words.length - 1]!);
}

export const LEVEL_LABEL_KEYS: Record<AccessLevelName, string> = {
  ceo: "levelCeo",
  cLevelExecutive: "levelCLevel",
  mLevelExecutive: "levelManager",
  teamLeader: "levelTeamLeader",
  teamMember: "levelTeamMember",
};
