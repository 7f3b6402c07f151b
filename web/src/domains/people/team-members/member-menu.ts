// Row menu entries from the action matrix: each entry with its text and
// icon, kept only where the screen can open what it leads to.
import {
  ArrowRightLeft,
  BarChart3,
  GitBranch,
  IdCard,
  KeyRound,
  Pencil,
  ShieldCheck,
  TrendingUp,
  UserMinus,
  Wallet,
  type LucideIcon,
} from "lucide-react";

import type { RowAction } from "../../../ui/blocks/actions-menu";
import type { MemberAction } from "./member-action-matrix";

const ICONS: Readonly<Record<MemberAction, LucideIcon>> = {
  details: IdCard,
  performance: BarChart3,
  edit: Pencil,
  role: ShieldCheck,
  compensation: Wallet,
  seniority: TrendingUp,
  reporting: GitBranch,
  permissions: KeyRound,
  remove: UserMinus,
  requestTransfer: ArrowRightLeft,
  requestRole: ShieldCheck,
  requestSeniority: TrendingUp,
  requestReporting: GitBranch,
};

// The direct entries' keys; request entries take the gates' own labels.
const LABEL_KEYS: Partial<Record<MemberAction, string>> = {
  details: "actionViewPersonalDetails",
  performance: "actionViewPerformance",
  edit: "actionEditDetails",
  role: "actionChangeRole",
  compensation: "actionChangeCompensation",
  seniority: "actionChangeSeniority",
  reporting: "actionChangeReporting",
  permissions: "actionPermissions",
  remove: "actionRemoveFromTeam",
};

const REQUEST_KEYS: Partial<Record<MemberAction, string>> = {
  requestTransfer: "common:requestLabels.employee.transfer",
  requestRole: "common:requestLabels.employee.change_role",
  requestSeniority: "common:requestLabels.employee.change_seniority",
  requestReporting: "common:requestLabels.employee.change_reporting",
};

export function memberMenu(
  actions: readonly MemberAction[],
  openers: Partial<Record<MemberAction, () => void>>,
  t: (key: string) => string,
  namespace: "team" | "department",
): RowAction[] {
  return actions.flatMap((action) => {
    const open = openers[action];
    if (!open) return [];
    const label = REQUEST_KEYS[action] ? t(REQUEST_KEYS[action]) : t(`${namespace}:${LABEL_KEYS[action] ?? action}`);
    return [{ label, icon: ICONS[action], onClick: open, ...(action === "remove" ? { variant: "danger" as const } : {}) }];
  });
}
