// The sidebar's navigation table and the pure rules around it: which items a
// user sees, which item is active for a path, the chat badge text and the
// footer's initials. The table is the one place the items are listed.
import {
  Award,
  BarChart3,
  Building2,
  CalendarClock,
  CalendarDays,
  CheckSquare,
  ClipboardCheck,
  FolderKanban,
  LayoutDashboard,
  LifeBuoy,
  MessageSquare,
  Network,
  NotebookPen,
  PiggyBank,
  Receipt,
  ShieldCheck,
  SlidersHorizontal,
  Target,
  TrendingUp,
  Users,
  Video,
  Wallet,
  Briefcase,
  type LucideIcon,
} from "lucide-react";

import type { AccessLevelName } from "../../lib/permissions/access-levels";
import type { PermissionChecks } from "../../lib/permissions/permission-checks";

export type SidebarItem = {
  label: string;
  path: string;
  icon: LucideIcon;
  shown: (p: PermissionChecks) => boolean;
};

export type SidebarGroup = { label: string; items: SidebarItem[] };

const always = () => true;
export const atLeastTeamLeader = (p: PermissionChecks) => p.isAtLeast("teamLeader");

export const SIDEBAR_GROUPS: readonly SidebarGroup[] = [
  {
    label: "groupWork",
    items: [
      { label: "dashboard", path: "/", icon: LayoutDashboard, shown: always },
      { label: "performance", path: "/performance", icon: TrendingUp, shown: always },
      { label: "shifts", path: "/shifts", icon: CalendarClock, shown: (p) => p.canViewShifts() },
      { label: "schedule", path: "/schedule", icon: CalendarDays, shown: (p) => p.canViewSchedule() },
      { label: "meetings", path: "/meetings", icon: Video, shown: (p) => p.canViewSchedule() },
      { label: "projects", path: "/projects", icon: FolderKanban, shown: (p) => p.canViewProjects() },
      {
        label: "tasks",
        path: "/tasks",
        icon: CheckSquare,
        shown: (p) => p.canManageTasks() || p.hasViewAny("projects.tasks"),
      },
      { label: "notebook", path: "/notebook", icon: NotebookPen, shown: always },
      { label: "support", path: "/support", icon: LifeBuoy, shown: always },
      { label: "chat", path: "/chat", icon: MessageSquare, shown: always },
      { label: "goals", path: "/goals", icon: Target, shown: (p) => p.canViewGoals() },
      { label: "awards", path: "/awards", icon: Award, shown: always },
    ],
  },
  {
    label: "groupOrganization",
    items: [
      { label: "team", path: "/team", icon: Users, shown: always },
      { label: "department", path: "/department", icon: Building2, shown: always },
      { label: "organization", path: "/organization", icon: Network, shown: always },
      { label: "roles", path: "/roles", icon: ShieldCheck, shown: atLeastTeamLeader },
      { label: "clients", path: "/clients", icon: Briefcase, shown: (p) => p.canViewClients() },
      { label: "approvals", path: "/approvals", icon: ClipboardCheck, shown: always },
      {
        label: "classificationRules",
        path: "/classification-rules",
        icon: SlidersHorizontal,
        shown: (p) => p.canEditClassificationRules(),
      },
    ],
  },
  {
    label: "groupBusiness",
    items: [
      { label: "billing", path: "/billing", icon: Receipt, shown: (p) => p.canViewBilling() },
      { label: "payroll", path: "/payroll", icon: Wallet, shown: (p) => p.canViewPayroll() },
      { label: "expenses", path: "/expenses", icon: PiggyBank, shown: (p) => p.canViewExpenses() },
      { label: "profit", path: "/profit", icon: BarChart3, shown: (p) => p.canViewProfit() },
    ],
  },
];

export function visibleGroups(p: PermissionChecks): SidebarGroup[] {
  return SIDEBAR_GROUPS.map((g) => ({ ...g, items: g.items.filter((i) => i.shown(p)) })).filter((g) => g.items.length > 0);
}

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
