// Editing one grant of a permission map, with the neighbouring scopes that a
// grant implies (you cannot see other teams without seeing your own). Pure:
// returns a new map and leaves the argument alone.
import { permissionKey, type PermissionLevel, type PermissionMap, type PermissionScope } from "./catalog";

// A person's overrides of their role: `none` is held as a denial there,
// where an absent key means that the role's level applies.
export type OverrideMap = Record<string, PermissionLevel>;

export function setPermissionLevel(map: PermissionMap, action: string, scope: PermissionScope, level: PermissionLevel): PermissionMap {
  return adjustLevels(map, action, scope, level, false) as PermissionMap;
}

// The same implied levels over an override map, where a lowered scope is
// denied rather than dropped.
export function setOverrideLevel(map: OverrideMap, action: string, scope: PermissionScope, level: PermissionLevel): OverrideMap {
  return adjustLevels(map, action, scope, level, true);
}

function adjustLevels(map: OverrideMap, action: string, scope: PermissionScope, level: PermissionLevel, keepDenied: boolean): OverrideMap {
  const next: OverrideMap = { ...map };
  const get = (s: PermissionScope): PermissionLevel => map[permissionKey(action, s)] ?? "none";
  const put = (s: PermissionScope, l: PermissionLevel) => {
    const key = permissionKey(action, s);
    if (l === "none" && !keepDenied) delete next[key];
    else next[key] = l;
  };
  const old = get(scope);
  put(scope, level);
  // Implied scopes are only ever seen or hidden, never made editable.
  const showIfNone = (s: PermissionScope) => {
    if (get(s) === "none") put(s, "view");
  };

  if (old === "none" && level !== "none") {
    if (scope === "own_team") showIfNone("own_dept");
    if (scope === "own_dept" && get("own_team") === "none" && get("other_team") === "none") put("own_team", "view");
    if (scope === "other_team") {
      if (get("own_team") === "none" && get("other_dept") === "none") put("own_team", "view");
      showIfNone("own_dept");
    }
    if (scope === "other_dept") {
      showIfNone("own_dept");
      if (get("own_team") === "none" && get("other_team") === "none") put("own_team", "view");
    }
    return next;
  }

  if (old !== "none" && level === "none") {
    if (scope === "own_team" && get("other_team") === "none") {
      put("own_dept", "none");
      put("other_dept", "none");
    }
    if (scope === "own_dept") {
      put("own_team", "none");
      put("other_team", "none");
      put("other_dept", "none");
    }
    if (scope === "other_team" && get("own_team") === "none") {
      put("own_dept", "none");
      put("other_dept", "none");
    }
  }
  return next;
}
