// Which entries a person's row menu offers, as a pure function of what the
// viewer may do: the team page's members list and the team members dialog
// ask here, each with its own order and its own read-only rule. AI rows
// take the AI employee actions instead and never come here.
import { storedLevel } from "../approval-gate/approval-band";

export type MemberAction =
  | "details"
  | "performance"
  | "edit"
  | "role"
  | "compensation"
  | "seniority"
  | "reporting"
  | "permissions"
  | "remove"
  | "requestTransfer"
  | "requestRole"
  | "requestSeniority"
  | "requestReporting";

export type GateFacts = { hasPermission: boolean; canRequest: boolean };

// The edit rights in the scope of the member's team and department.
export type MemberEditRights = {
  edit: boolean;
  role: boolean;
  compensation: boolean;
  seniority: boolean;
  reporting: boolean;
  permissions: boolean;
  remove: boolean;
};

export type MemberActionFacts = {
  viewerLevel: unknown;
  memberLevel: unknown;
  isSelf: boolean;
  inScope: boolean;
  mayViewPerformance: boolean;
  rights: MemberEditRights;
  gates: { role: GateFacts; seniority: GateFacts; reporting: GateFacts; transfer: GateFacts };
};

// The owner manages everyone; anyone else a member of the same or a lower
// rank (a greater level number). A missing or unknown level fails.
export function outranksOrEquals(viewerLevel: unknown, memberLevel: unknown): boolean {
  const viewer = storedLevel(viewerLevel);
  if (viewer === 1) return true;
  const member = storedLevel(memberLevel);
  return viewer !== null && member !== null && member >= viewer;
}

const DIRECT_ORDER = ["edit", "role", "compensation", "seniority", "reporting"] as const;

const requestable = (gate: GateFacts) => !gate.hasPermission && gate.canRequest;

// The team page: view entries, the direct changes after the rank test, and
// request entries (transfer among them) for members in scope. A request
// entry stands only where the direct change is not offered here.
export function teamViewMemberActions(f: MemberActionFacts): MemberAction[] {
  const out: MemberAction[] = ["details"];
  if (f.mayViewPerformance) out.push("performance");
  if (outranksOrEquals(f.viewerLevel, f.memberLevel)) {
    for (const key of DIRECT_ORDER) if (f.rights[key]) out.push(key);
    if (f.rights.remove && !f.isSelf) out.push("remove");
  }
  if (!f.inScope) return out;
  if (requestable(f.gates.transfer)) out.push("requestTransfer");
  if (!f.rights.role && requestable(f.gates.role)) out.push("requestRole");
  if (!f.rights.seniority && requestable(f.gates.seniority)) out.push("requestSeniority");
  if (!f.rights.reporting && requestable(f.gates.reporting)) out.push("requestReporting");
  return out;
}

// The team members dialog: both view entries always; in read-only mode only
// the request entries besides them; else the direct changes (permissions
// among them) for a member the viewer may manage, the request entries last.
export function teamDialogMemberActions(f: MemberActionFacts, readOnly: boolean): MemberAction[] {
  const out: MemberAction[] = ["performance", "details"];
  const requests: MemberAction[] = [];
  if (f.inScope) {
    if (requestable(f.gates.role)) requests.push("requestRole");
    if (requestable(f.gates.seniority)) requests.push("requestSeniority");
    if (requestable(f.gates.reporting)) requests.push("requestReporting");
  }
  if (!readOnly && outranksOrEquals(f.viewerLevel, f.memberLevel)) {
    for (const key of DIRECT_ORDER) if (f.rights[key]) out.push(key);
    if (f.rights.permissions) out.push("permissions");
    if (f.rights.remove && !f.isSelf) out.push("remove");
  }
  return [...out, ...requests];
}
