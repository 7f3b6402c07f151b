// The personal order of view-toggle segments, remembered per group under
// `corvane_toggle_order` (a JSON object from group id to a list of option
// ids), and the flag that the reordering hint was seen. An unreadable or
// malformed entry counts as empty; write failures are ignored.

export const TOGGLE_ORDER_KEY = "corvane_toggle_order";
export const TOGGLE_REORDER_HINT_KEY = "corvane_toggle_reorder_coachmark";

function readOrders(): Record<string, unknown> {
  try {
    const raw = localStorage.getItem(TOGGLE_ORDER_KEY);
    if (!raw) return {};
    const parsed: unknown = JSON.parse(raw);
    return parsed !== null && typeof parsed === "object" && !Array.isArray(parsed) ? (parsed as Record<string, unknown>) : {};
  } catch {
    return {};
  }
}

// The remembered ids that still exist, in the remembered order, then the
// new ones in their given order.
export function applyToggleOrder(groupId: string, ids: readonly string[]): string[] {
  const remembered = readOrders()[groupId];
  if (!Array.isArray(remembered)) return [...ids];
  const known = new Set(ids);
  const kept: string[] = [];
  for (const id of remembered) {
    if (typeof id === "string" && known.has(id) && !kept.includes(id)) kept.push(id);
  }
  return [...kept, ...ids.filter((id) => !kept.includes(id))];
}

export function saveToggleOrder(groupId: string, order: readonly string[]): void {
  try {
    const all = readOrders();
    all[groupId] = [...order];
    localStorage.setItem(TOGGLE_ORDER_KEY, JSON.stringify(all));
  } catch {
    // A full or blocked storage only loses the personal order.
  }
}

export function moveItem<T>(list: readonly T[], item: T, index: number): T[] {
  const from = list.indexOf(item);
  if (from < 0) return [...list];
  const to = Math.max(0, Math.min(index, list.length - 1));
  if (to === from) return list as T[];
  const copy = list.filter((_, i) => i !== from);
  copy.splice(to, 0, item);
  return copy;
}

export function hasSeenToggleReorderHint(): boolean {
  try {
    return localStorage.getItem(TOGGLE_REORDER_HINT_KEY) === "true";
  } catch {
    return true;
  }
}

export function markToggleReorderHintSeen(): void {
  try {
    localStorage.setItem(TOGGLE_REORDER_HINT_KEY, "true");
  } catch {
    // Seen or not, the hint is only a hint.
  }
}

export function resetToggleReorderHint(): void {
  try {
    localStorage.removeItem(TOGGLE_REORDER_HINT_KEY);
  } catch {
    // As above.
  }
}
