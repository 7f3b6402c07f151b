// The five permission presets: a permission map filled from an access level.
// The maps are built once at load from the catalogue and never change.
import type { PresetKey } from "./access-levels";
import {
  PERMISSION_CATALOG,
  PERMISSION_SCOPES,
  permissionKey,
  type PermissionAction,
  type PermissionMap,
  type PermissionScope,
} from "./catalog";

export type PermissionPreset = {
  label: string;
  labelKey: string;
  description: string;
  descriptionKey: string;
  permissions: PermissionMap;
};

type Grant = "view" | "edit" | null;
// Decides the grant of one action in one scope; null leaves the key out.
type Rule = (category: string, action: PermissionAction, scope: PermissionScope) => Grant;

function build(rule: Rule): PermissionMap {
  const map: PermissionMap = {};
  for (const c of PERMISSION_CATALOG) {
    for (const a of c.actions) {
      for (const s of PERMISSION_SCOPES) {
        const grant = rule(c.category, a, s);
        if (grant) map[permissionKey(a.key, s)] = grant;
      }
    }
  }
  return map;
}

const upTo = (a: PermissionAction): Grant => (a.viewOnly ? "view" : "edit");

const fullAccess: Rule = (_c, a) => upTo(a);
const readOnly: Rule = () => "view";

const DEPT_VIEW_ONLY_CATEGORIES = new Set(["billing", "expenses", "clients"]);
const deptManager: Rule = (c, a, s) => {
  if (c === "profit") return null;
  if (DEPT_VIEW_ONLY_CATEGORIES.has(c)) return "view";
  if (!a.global && s === "other_dept") return "view";
  return upTo(a);
};

const TEAM_MANAGER_LEFT_OUT = new Set(["billing", "payroll", "expenses", "profit", "clients", "workspace_settings", "ai_employees"]);
const TEAM_MANAGER_HELD = new Set(["shifts.templates", "classification_rules.edit", "roles.manage", "roles.salary", "roles.permissions"]);
const teamManager: Rule = (c, a, s) => {
  if (TEAM_MANAGER_LEFT_OUT.has(c) || a.key === "projects.budget") return null;
  const top: Grant = a.viewOnly || TEAM_MANAGER_HELD.has(a.key) ? "view" : "edit";
  if (a.global || s === "own_team") return top;
  if (s === "other_dept") return null;
  return "view";
};

const TEAM_MEMBER_LEFT_OUT = new Set([
  "billing", "payroll", "expenses", "profit", "clients", "workspace_settings", "approvals", "support", "awards", "ai_employees",
]);
const TEAM_MEMBER_EDITS = new Set(["support.incidents", "support.change_requests", "support.war_rooms"]);
const teamMember: Rule = (c, a, s) => {
  if (!a.global && s !== "own_team" && s !== "own_dept") return null;
  if (TEAM_MEMBER_EDITS.has(a.key)) return "edit";
  if (TEAM_MEMBER_LEFT_OUT.has(c) || a.key === "projects.budget") return null;
  return "view";
};

export const PERMISSION_PRESETS: Readonly<Record<PresetKey, PermissionPreset>> = {
  full_access: {
    label: "Full Access",
    labelKey: "presetFullAccess",
    description: "Full edit access across all teams and departments",
    descriptionKey: "presetFullAccessDesc",
    permissions: build(fullAccess),
  },
  dept_manager: {
    label: "Department Manager",
    labelKey: "presetDeptManager",
    description: "Edit across own department, view other departments including financials",
    descriptionKey: "presetDeptManagerDesc",
    permissions: build(deptManager),
  },
  team_manager: {
    label: "Team Manager",
    labelKey: "presetTeamManager",
    description: "Edit own team + operational areas (projects, goals, shifts); no access to financial data",
    descriptionKey: "presetTeamManagerDesc",
    permissions: build(teamManager),
  },
  team_member: {
    label: "Team Member",
    labelKey: "presetTeamMember",
    description: "View own team and department only, no financial or admin data",
    descriptionKey: "presetTeamMemberDesc",
    permissions: build(teamMember),
  },
  read_only: {
    label: "Read Only",
    labelKey: "presetReadOnly",
    description: "View-only access across all teams and departments",
    descriptionKey: "presetReadOnlyDesc",
    permissions: build(readOnly),
  },
};

export const PRESET_BY_ACCESS_LEVEL: Readonly<Record<number, PresetKey>> = {
  1: "full_access",
  2: "full_access",
  3: "dept_manager",
  4: "team_manager",
  5: "team_member",
};

const PRESET_ORDER: PresetKey[] = ["full_access", "dept_manager", "team_manager", "team_member", "read_only"];

export function matchPermissionPreset(map: PermissionMap): PresetKey | null {
  const size = Object.keys(map).length;
  for (const key of PRESET_ORDER) {
    const preset = PERMISSION_PRESETS[key].permissions;
    const entries = Object.entries(preset);
    if (entries.length === size && entries.every(([k, v]) => map[k] === v)) return key;
  }
  return null;
}
