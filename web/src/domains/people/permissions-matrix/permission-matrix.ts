// What the read-only permission matrix shows for one permission map: the
// level of each catalogue item per scope column, its best level, the summary
// counts and the categories left after the search and the "granted only"
// toggle. The owner's matrix (`ceoOverride`) shows every item at the most a
// preset could grant it. Pure.
import {
  PERMISSION_CATALOG,
  PERMISSION_LEVEL_RANK,
  PERMISSION_SCOPE_LABEL_KEYS,
  PERMISSION_SCOPES,
  permissionKey,
  type PermissionAction,
  type PermissionCategory,
  type PermissionLevel,
  type PermissionScope,
} from "../permissions/catalog";

export type MatrixInput = {
  permissions: Readonly<Record<string, PermissionLevel | string | undefined>>;
  ceoOverride: boolean;
  singleDepartment: boolean;
};

export type MatrixColumn = { key: PermissionScope; labelKey: string };

const higher = (a: PermissionLevel, b: PermissionLevel): PermissionLevel =>
  PERMISSION_LEVEL_RANK[b] > PERMISSION_LEVEL_RANK[a] ? b : a;

const highestOf = (levels: PermissionLevel[]): PermissionLevel => levels.reduce(higher, "none");

export function scopeLevel(action: PermissionAction, scope: PermissionScope, input: MatrixInput): PermissionLevel {
  if (input.ceoOverride) return action.viewOnly ? "view" : "edit";
  const value = input.permissions[permissionKey(action.key, scope)];
  return value === "view" || value === "edit" ? value : "none";
}

export function bestLevel(action: PermissionAction, input: MatrixInput): PermissionLevel {
  if (action.global) return scopeLevel(action, "own_team", input);
  return highestOf(PERMISSION_SCOPES.map((s) => scopeLevel(action, s, input)));
}

export function matrixColumns(singleDepartment: boolean): MatrixColumn[] {
  const scopes: PermissionScope[] = singleDepartment ? ["own_team", "other_team"] : [...PERMISSION_SCOPES];
  return scopes.map((key) => ({ key, labelKey: PERMISSION_SCOPE_LABEL_KEYS[key] }));
}

// One level per column; none for global items, which have no columns. In a
// company of one department, the department scopes fold into the two team
// columns.
export function columnLevels(action: PermissionAction, input: MatrixInput): PermissionLevel[] {
  if (action.global) return [];
  const at = (s: PermissionScope) => scopeLevel(action, s, input);
  if (input.singleDepartment) {
    return [highestOf([at("own_team"), at("own_dept")]), highestOf([at("other_team"), at("own_dept"), at("other_dept")])];
  }
  return PERMISSION_SCOPES.map(at);
}

export type MatrixSummary = Record<PermissionLevel, number>;

export function matrixSummary(input: MatrixInput, catalog: readonly PermissionCategory[] = PERMISSION_CATALOG): MatrixSummary {
  const summary: MatrixSummary = { none: 0, view: 0, edit: 0 };
  for (const category of catalog) for (const action of category.actions) summary[bestLevel(action, input)] += 1;
  return summary;
}

export type MatrixFilter = {
  grantedOnly: boolean;
  search: string;
  // The label shown for a category or an action, so the search matches what
  // the user reads.
  categoryLabel: (category: PermissionCategory) => string;
  actionLabel: (action: PermissionAction) => string;
};

export type ShownCategory = { category: PermissionCategory; actions: PermissionAction[]; granted: number };

export function shownCategories(
  input: MatrixInput,
  filter: MatrixFilter,
  catalog: readonly PermissionCategory[] = PERMISSION_CATALOG,
): ShownCategory[] {
  const needle = filter.search.trim().toLowerCase();
  const shown: ShownCategory[] = [];
  for (const category of catalog) {
    const categoryMatches = needle === "" || filter.categoryLabel(category).toLowerCase().includes(needle);
    const actions = category.actions.filter((action) => {
      if (filter.grantedOnly && bestLevel(action, input) === "none") return false;
      return categoryMatches || filter.actionLabel(action).toLowerCase().includes(needle);
    });
    if (actions.length === 0) continue;
    const granted = category.actions.filter((a) => bestLevel(a, input) !== "none").length;
    shown.push({ category, actions, granted });
  }
  return shown;
}
