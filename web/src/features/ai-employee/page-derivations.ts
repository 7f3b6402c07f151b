// What the AI employee page works out from the record and the lists it
// reads: the tab to open on, the run-state flags, which header buttons show,
// and the names and labels the header and the tabs print. Pure.
import { entityId, idText } from "../../api/records/identity";
import type { AiEmployee } from "../../api/records/ai-employees";
import { aiExecutiveTitle, isAiExecutive, isAiLedTeam } from "../../domains/ai-employees/placement/ai-units";
import { AI_TIER_LABEL_KEYS, isAiTier } from "../../domains/ai-employees/tiers";

type Translate = (key: string, options?: Record<string, unknown>) => string;
type Named = { id?: unknown; _id?: unknown; name?: string };

export const AI_DETAIL_TABS = [
  { key: "overview", labelKey: "team:aiDetailTabOverview" },
  { key: "pc", labelKey: "team:aiDetailTabPc" },
  { key: "ledger", labelKey: "team:aiDetailTabLedger" },
  { key: "persona", labelKey: "team:aiDetailTabPersona" },
  { key: "skills", labelKey: "team:aiDetailTabSkills" },
  { key: "memory", labelKey: "team:aiDetailTabMemory" },
  { key: "access", labelKey: "team:aiDetailTabAccess" },
  { key: "approvals", labelKey: "team:aiDetailTabApprovals" },
] as const;

export type AiDetailTab = (typeof AI_DETAIL_TABS)[number]["key"];

export function tabFromAddress(value: string | null | undefined): AiDetailTab {
  return AI_DETAIL_TABS.find((tab) => tab.key === value)?.key ?? "overview";
}

export type RunFlags = { paused: boolean; offboarded: boolean; fullyOffboarded: boolean; executive: boolean };

export function runFlags(employee: AiEmployee): RunFlags {
  const ai = employee.ai ?? {};
  const offboarded = employee.status?.is_active === false;
  const machineGone = !ai.pc_id || Boolean(ai.pc_released_at);
  return {
    paused: ai.state === "paused",
    offboarded,
    fullyOffboarded: offboarded && ai.state === "suspended" && machineGone,
    executive: isAiExecutive(employee),
  };
}

// After an offboard: the machine still runs when the reply names one that
// was not released, and the user is told to offboard again.
export function machineStillRunning(reply: AiEmployee | null | undefined): boolean {
  return Boolean(reply?.ai?.pc_id) && !reply?.ai?.pc_released_at;
}

export type HeaderButtons = {
  chatDisabled: boolean;
  runToggle: "pause" | "resume" | null;
  rotate: boolean;
  offboard: boolean;
};

export function headerButtons(flags: RunFlags, canManage: boolean): HeaderButtons {
  const live = canManage && !flags.offboarded;
  return {
    chatDisabled: flags.offboarded,
    runToggle: live ? (flags.paused ? "resume" : "pause") : null,
    rotate: live,
    offboard: canManage && !flags.fullyOffboarded,
  };
}

export function tierLabel(tier: unknown, t: Translate): string {
  if (typeof tier !== "string" || tier === "") return "—";
  return isAiTier(tier) ? t(AI_TIER_LABEL_KEYS[tier]) : tier;
}

export function headerSubtitle(employee: AiEmployee, t: Translate): string {
  const title = isAiExecutive(employee) ? aiExecutiveTitle(employee, t) : employee.job_title;
  const handle = employee.ai?.handle ? `@${employee.ai.handle}` : "";
  return [title?.trim(), handle].filter(Boolean).join(" · ");
}

export function hiredOn(employee: AiEmployee): string | null {
  return employee.hire_date || employee.status?.start_date || null;
}

const nameById = (list: readonly Named[], id: unknown): string => {
  const wanted = idText(id);
  if (!wanted) return "";
  return list.find((row) => entityId(row) === wanted)?.name ?? "";
};

export type PageLists = {
  employees: readonly (Named & Record<string, unknown>)[];
  teams: readonly (Named & Record<string, unknown>)[];
  departments: readonly Named[];
  shiftTemplates: readonly Named[];
};

export type PlacementNames = { manager: string; team: string; department: string; shift: string };

export function placementNames(employee: AiEmployee, lists: PageLists): PlacementNames {
  return {
    manager: nameById(lists.employees, employee.reports_to),
    team: nameById(lists.teams, employee.team_id),
    department: nameById(lists.departments, employee.department_id),
    shift: nameById(lists.shiftTemplates, employee.ai?.shift_template_id),
  };
}

export type PlaybookTeam = { id: string; name: string } | null;

// The team whose playbook the AI keeps: one it leads that is AI-led, else,
// for anyone but an executive, its own team.
export function playbookTeam(employee: AiEmployee, lists: Pick<PageLists, "employees" | "teams">): PlaybookTeam {
  const id = entityId(employee);
  const led = lists.teams.find((team) => idText(team.manager_id) === id && isAiLedTeam(team, lists.employees));
  if (led) return { id: entityId(led), name: led.name ?? "" };
  if (isAiExecutive(employee) || !employee.team_id) return null;
  return { id: idText(employee.team_id), name: nameById(lists.teams, employee.team_id) };
}

// Of the actions every list offers on an AI employee, those that change its
// place; the page has its own chat and offboarding, and an offboarded AI
// has no place to change.
const PLACEMENT_ACTIONS: ReadonlySet<string> = new Set(["emp-ai-manager", "emp-ai-move", "emp-ai-unassign"]);

export function headerPlacementActions<A extends { id: string }>(actions: readonly A[], flags: RunFlags): A[] {
  return flags.offboarded ? [] : actions.filter((action) => PLACEMENT_ACTIONS.has(action.id));
}
