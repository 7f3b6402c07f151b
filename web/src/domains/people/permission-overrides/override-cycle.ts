// The permission overrides of one person: which catalogue rows the matrix
// shows, and what a click on one cell does to the working map. Pure.
import { PERMISSION_CATALOG, PERMISSION_SCOPES, permissionKey, type PermissionCategory, type PermissionLevel, type PermissionScope } from "../permissions/catalog";
import { setOverrideLevel, type OverrideMap } from "../permissions/set-permission-level";

export type { OverrideMap } from "../permissions/set-permission-level";

// Notices are granted with the role alone, never per person.
const NOT_OVERRIDDEN = new Set(["workforce_notices", "portal_notices"]);

export const overrideCategories = (catalog: readonly PermissionCategory[] = PERMISSION_CATALOG): PermissionCategory[] => catalog.filter((c) => !NOT_OVERRIDDEN.has(c.category));

const isLevel = (v: unknown): v is PermissionLevel => v === "view" || v === "edit" || v === "none";

// The member's stored overrides as a working copy; anything that is not a
// level is dropped.
export function overridesOf(stored: unknown): OverrideMap {
  if (typeof stored !== "object" || stored === null || Array.isArray(stored)) return {};
  const out: OverrideMap = {};
  for (const [key, value] of Object.entries(stored)) if (isLevel(value)) out[key] = value;
  return out;
}

// inherited → view → edit → deny → inherited (view-only items skip edit).
// A click on a denied cell clears that cell alone; any other click first
// denies the item's inherited scopes, then sets the new level with the
// levels it implies for the neighbouring scopes.
export function cycleOverride(map: OverrideMap, item: string, scope: PermissionScope, viewOnly: boolean): OverrideMap {
  const key = permissionKey(item, scope);
  const current = map[key];
  if (current === "none") {
    const next = { ...map };
    delete next[key];
    return next;
  }
  const filled: OverrideMap = { ...map };
  for (const s of PERMISSION_SCOPES) filled[permissionKey(item, s)] ??= "none";
  const level: PermissionLevel = current === undefined ? "view" : current === "view" && !viewOnly ? "edit" : "none";
  return setOverrideLevel(filled, item, scope, level);
}
