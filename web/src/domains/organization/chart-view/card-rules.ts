// What the organization chart's cards show, decided apart from drawing them:
// the fallback department colours, initials, a member's badges, the status
// style of a card and which card buttons are allowed. Pure.
import { isAiExecutive } from "../../ai-employees/placement/ai-units";
import type { PlacementEmployee } from "../../ai-employees/placement/placement-records";
import { aiPresenceOf, aiStateStyle, isAiMaintenanceState, normalizeAiActivity, PRESENCE_COLORS } from "../../../ui/status/status-styles";

export const DEPARTMENT_PALETTE = [
  "#7E57C2",
  "#26A69A",
  "#42A5F5",
  "#FFA726",
  "#EF5350",
  "#66BB6A",
  "#EC407A",
  "#AB47BC",
  "#29B6F6",
  "#FF7043",
  "#8D6E63",
  "#78909C",
] as const;

// The first character of each of the first two words; code points, so a
// letter outside the basic plane is not cut in half.
export function initialsOf(text: string): string {
  const words = text.trim().split(/\s+/u).filter(Boolean);
  return words
    .map((word) => Array.from(word)[0]!)
    .join("")
    .toUpperCase()
    .slice(0, 2);
}

export type Badge = "Dept Head" | "Manager" | "Executive" | "AI";

type BadgeTeam = { manager_id?: string | null; is_executive_team?: boolean } | null | undefined;
type BadgeEmployee = PlacementEmployee & { is_executive?: boolean };

export function memberBadges(employee: BadgeEmployee, team: BadgeTeam, employeeId: string): Badge[] {
  const out: Badge[] = [];
  const aiExecutive = isAiExecutive(employee);
  const isAi = employee.kind === "ai";
  if (team?.manager_id && team.manager_id === employeeId && !aiExecutive) {
    out.push(team.is_executive_team && !isAi ? "Dept Head" : "Manager");
  }
  if (employee.is_executive || team?.is_executive_team || aiExecutive) out.push("Executive");
  if (isAi) out.push("AI");
  return out;
}

export const BADGE_LABEL_KEYS: Readonly<Record<Badge, string>> = {
  "Dept Head": "deptHead",
  Manager: "manager",
  Executive: "executiveLabel",
  AI: "aiBadge",
};

export const BADGE_DOT_CLASSES: Readonly<Record<Badge, string>> = {
  "Dept Head": "bg-sage",
  Manager: "bg-dusty",
  Executive: "bg-plum",
  AI: "bg-teal",
};
export const OTHER_BADGE_DOT = "bg-slate";

export type StatusStyle = { color: string; labelKey: string; tooltipKey?: string };

export const ACTIVITY_STATUS_STYLES: Readonly<Record<string, StatusStyle>> = {
  productive: { color: "var(--color-productive, #4CAF50)", labelKey: "chartProductive" },
  idle: { color: "var(--color-idle, #FFC107)", labelKey: "chartIdle" },
  break: { color: "var(--color-break, #D32F2F)", labelKey: "onBreak" },
  overtime: { color: "var(--color-overtime, #7C3AED)", labelKey: "chartOvertime" },
  off_work: { color: "#9E9E9E", labelKey: "offWork", tooltipKey: "offWorkTooltip" },
  online: { color: "#6B8BAE", labelKey: "online", tooltipKey: "onlineTooltip" },
  offline: { color: "#616161", labelKey: "offline", tooltipKey: "offlineTooltip" },
  ready: { color: "#6B8BAE", labelKey: "common:aiStateReady" },
};

export type StatusSubject = { kind?: string; aiState?: string | null; activityStatus?: string | null };

// A status without a style gives nothing: the card then shows neither dot
// nor label rather than a guess.
export function statusStyleOf(card: StatusSubject): StatusStyle | null {
  if (card.kind === "ai") {
    if (isAiMaintenanceState(card.aiState)) {
      return { color: PRESENCE_COLORS[aiPresenceOf(card.aiState)], labelKey: `common:${aiStateStyle(card.aiState).labelKey}` };
    }
    return ACTIVITY_STATUS_STYLES[normalizeAiActivity(card.activityStatus)] ?? null;
  }
  const status = card.activityStatus ?? "";
  return Object.hasOwn(ACTIVITY_STATUS_STYLES, status) ? ACTIVITY_STATUS_STYLES[status]! : null;
}

export type CardAction =
  | "emp-personal-details"
  | "emp-performance"
  | "emp-edit-details"
  | "emp-change-role"
  | "emp-ai-open"
  | "emp-ai-manager"
  | "emp-ai-role"
  | "emp-ai-move"
  | "emp-ai-chat"
  | "emp-change-comp"
  | "emp-change-seniority"
  | "emp-change-reporting"
  | "emp-permissions"
  | "emp-transfer"
  | "emp-remove"
  | "emp-ai-offboard";

export type CardButton = {
  action: CardAction;
  titleKey: string;
  icon: OrgChartIconName;
  who: "all" | "people" | "ai";
  strict?: boolean;
  needsTeam?: boolean;
  danger?: boolean;
  requestable?: boolean;
};

export type OrgChartIconName =
  | "edit"
  | "plus"
  | "trash"
  | "userCog"
  | "userPlus"
  | "briefcase"
  | "dollar"
  | "award"
  | "chart"
  | "userMinus"
  | "arrowRightLeft"
  | "pencil"
  | "shield"
  | "fileText"
  | "bot"
  | "message";

export const CARD_BUTTONS: readonly CardButton[] = [
  { action: "emp-personal-details", titleKey: "personalDetails", icon: "fileText", who: "all" },
  { action: "emp-performance", titleKey: "viewPerformanceAction", icon: "chart", who: "all" },
  { action: "emp-edit-details", titleKey: "editDetails", icon: "pencil", who: "people" },
  { action: "emp-change-role", titleKey: "changeRole", icon: "briefcase", who: "people", requestable: true },
  { action: "emp-ai-open", titleKey: "aiOpenProfile", icon: "bot", who: "ai" },
  { action: "emp-ai-manager", titleKey: "team:aiChangeManagerAction", icon: "userCog", who: "ai", strict: true },
  { action: "emp-ai-role", titleKey: "changeRole", icon: "briefcase", who: "ai", strict: true },
  { action: "emp-ai-move", titleKey: "team:aiMoveTeamAction", icon: "arrowRightLeft", who: "ai", strict: true },
  { action: "emp-ai-chat", titleKey: "aiChatWith", icon: "message", who: "ai" },
  { action: "emp-change-comp", titleKey: "changeCompensation", icon: "dollar", who: "people", requestable: true },
  { action: "emp-change-seniority", titleKey: "changeSeniority", icon: "award", who: "people", requestable: true },
  { action: "emp-change-reporting", titleKey: "changeReporting", icon: "userCog", who: "people", requestable: true },
  { action: "emp-permissions", titleKey: "permissions", icon: "shield", who: "people" },
  { action: "emp-transfer", titleKey: "transfer", icon: "arrowRightLeft", who: "people", needsTeam: true, requestable: true },
  { action: "emp-remove", titleKey: "removeFromTeam", icon: "userMinus", who: "people", needsTeam: true, danger: true, requestable: true },
  { action: "emp-ai-offboard", titleKey: "team:aiDetailOffboard", icon: "userMinus", who: "ai", strict: true, danger: true },
];

export type ButtonSubject = { kind?: string; teamId?: string | null; actionPermissions?: Readonly<Record<string, boolean>> };

// Without a permission map every button shows except the strict AI ones,
// which need an explicit grant.
export function cardButtonsOf(card: ButtonSubject): CardButton[] {
  const isAi = card.kind === "ai";
  const grants = card.actionPermissions;
  return CARD_BUTTONS.filter((button) => {
    if (button.who === "people" && isAi) return false;
    if (button.who === "ai" && !isAi) return false;
    if (button.needsTeam && !card.teamId) return false;
    if (button.strict) return grants?.[button.action] === true;
    return !grants || grants[button.action] !== false;
  });
}

export type TeamButton = { action: string; titleKey: string; icon: OrgChartIconName; danger?: boolean };

export type TeamButtonSubject = {
  hasManager?: boolean;
  isExecutive?: boolean;
  isOffice?: boolean;
  isAiTeam?: boolean;
  isCompanyExecutive?: boolean;
  canHireAi?: boolean;
  canManageTeam?: boolean;
  canViewTeamPerformance?: boolean;
  actionPermissions?: Readonly<Record<string, boolean>>;
};

export function teamButtonsOf(team: TeamButtonSubject): TeamButton[] {
  const manageable = team.canManageTeam !== false;
  const plain = !team.isExecutive && !team.isOffice;
  const out: TeamButton[] = [];
  if (team.canViewTeamPerformance === true) out.push({ action: "team-performance", titleKey: "viewPerformanceAction", icon: "chart" });
  if (manageable) out.push({ action: "edit-team", titleKey: "editTeam", icon: "edit" });
  if (manageable && plain) out.push({ action: "change-team-manager", titleKey: team.hasManager ? "changeManager" : "setManager", icon: "userCog" });
  if (manageable && !team.isAiTeam) out.push({ action: "add-member", titleKey: team.isExecutive ? "addExecutive" : "addMember", icon: "userPlus" });
  if (team.canHireAi && plain) out.push({ action: "team-hire-ai", titleKey: "team:aiHireButton", icon: "bot" });
  if (team.canHireAi && team.isCompanyExecutive) out.push({ action: "team-hire-ai-executive", titleKey: "team:aiHireExecutiveButton", icon: "bot" });
  if (manageable && plain) out.push({ action: "delete-team", titleKey: "deleteTeamAction", icon: "trash", danger: true });
  return out.filter((button) => team.actionPermissions?.[button.action] !== false);
}
