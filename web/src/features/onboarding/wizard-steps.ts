// The wizard's shape for each kind of employee: the variant an access level
// gets, its list of steps, each step's primary button, how many items a step
// has created, which required steps the workspace already satisfies, and
// when a step may be skipped. Texts are keys of the `onboarding` namespace.
// Pure data and functions.
import type { WizardData } from "../../stores/onboarding/onboarding-store";

export type WizardVariant = "owner" | "manager" | "member";

export type StepId =
  | "welcome"
  | "company-profile"
  | "timezone"
  | "department"
  | "team"
  | "role"
  | "shift-template"
  | "invite-members"
  | "client"
  | "project"
  | "payroll"
  | "two-factor"
  | "terms-acceptance"
  | "monitoring-disclosure"
  | "completion"
  | "profile"
  | "team-overview"
  | "features-overview"
  | "quick-tour"
  | "ready";

export const STEP_ICONS = [
  "Rocket", "Building2", "FolderTree", "Users", "UserPlus", "FolderKanban", "Clock", "Briefcase", "Wallet",
  "CheckCircle2", "User", "Shield", "ShieldCheck", "LayoutDashboard", "Compass", "Eye", "FileText", "Globe",
] as const;
export type StepIcon = (typeof STEP_ICONS)[number];

export type WizardStep = { id: StepId; title: string; description: string; icon: StepIcon; required: boolean };

export type StepAction =
  | { label: string; kind: "next" }
  | { label: string; kind: "submit"; formId: string }
  | { label: string; kind: "complete" };

// Owners get the company set-up; executives and managers the manager's
// steps; everyone else, and any level that cannot be read, a member's.
export function wizardVariant(accessLevel: unknown): WizardVariant {
  const level = typeof accessLevel === "string" && accessLevel.trim() !== "" ? Number(accessLevel) : accessLevel;
  if (level === 1) return "owner";
  if (level === 2 || level === 3) return "manager";
  return "member";
}

type Row = [id: StepId, icon: StepIcon, required?: "required"];

const STEP_ROWS: Readonly<Record<WizardVariant, readonly Row[]>> = {
  owner: [
    ["welcome", "Rocket"],
    ["company-profile", "Building2", "required"],
    ["timezone", "Globe", "required"],
    ["department", "FolderTree", "required"],
    ["team", "Users"],
    ["role", "Briefcase"],
    ["shift-template", "Clock"],
    ["invite-members", "UserPlus"],
    ["client", "Briefcase"],
    ["project", "FolderKanban"],
    ["payroll", "Wallet"],
    ["two-factor", "ShieldCheck"],
    ["terms-acceptance", "FileText", "required"],
    ["monitoring-disclosure", "Eye", "required"],
    ["completion", "CheckCircle2"],
  ],
  manager: [
    ["welcome", "Rocket"],
    ["profile", "User", "required"],
    ["timezone", "Globe", "required"],
    ["two-factor", "ShieldCheck"],
    ["team-overview", "Users"],
    ["features-overview", "LayoutDashboard"],
    ["monitoring-disclosure", "Eye", "required"],
    ["ready", "CheckCircle2"],
  ],
  member: [
    ["welcome", "Rocket"],
    ["profile", "User", "required"],
    ["timezone", "Globe", "required"],
    ["two-factor", "ShieldCheck"],
    ["quick-tour", "Compass"],
    ["monitoring-disclosure", "Eye", "required"],
    ["ready", "CheckCircle2"],
  ],
};

// The translation key of a step: its id in camel case, below `steps.`.
export function stepKey(id: StepId): string {
  return id.replace(/-([a-z])/g, (_m, letter: string) => letter.toUpperCase());
}

function stepTexts(id: StepId, variant: WizardVariant): Pick<WizardStep, "title" | "description"> {
  const base = `steps.${stepKey(id)}`;
  if (id === "welcome") return { title: `${base}.title`, description: `${base}.${variant}Description` };
  if (id === "monitoring-disclosure") {
    return { title: `${base}.title`, description: `${base}.${variant === "owner" ? "owner" : "worker"}Description` };
  }
  if (id === "ready") return { title: `${base}.title.${variant}`, description: `${base}.description.${variant}` };
  return { title: `${base}.title`, description: `${base}.description` };
}

export function wizardSteps(variant: WizardVariant): WizardStep[] {
  return STEP_ROWS[variant].map(([id, icon, required]) => ({ id, icon, required: required === "required", ...stepTexts(id, variant) }));
}

const SUBMIT_ACTIONS: Partial<Record<StepId, string>> = {
  "company-profile": "saveContinue",
  department: "createDepartment",
  team: "createTeam",
  role: "createRole",
  "invite-members": "sendInvites",
  project: "createProject",
  "shift-template": "createTemplate",
  client: "addClient",
  payroll: "saveContinue",
  profile: "saveContinue",
  timezone: "saveContinue",
  "terms-acceptance": "acceptContinue",
  "monitoring-disclosure": "understandContinue",
};

export function stepAction(id: StepId, variant: WizardVariant): StepAction {
  const submit = SUBMIT_ACTIONS[id];
  if (submit) return { label: `actions.${submit}`, kind: "submit", formId: `${id}-form` };
  if (id === "welcome") return { label: "actions.getStarted", kind: "next" };
  if (id === "completion") return { label: "actions.goToDashboard", kind: "complete" };
  if (id === "ready") return { label: variant === "member" ? "actions.startWorking" : "actions.goToDashboard", kind: "complete" };
  return { label: "actions.continue", kind: "next" };
}

// The two-factor step offers its own buttons in place of the primary one.
export function hasPrimaryButton(id: StepId): boolean {
  return id !== "two-factor";
}

type MultiItem = { list: keyof WizardData; single?: keyof WizardData };

const MULTI_ITEM_STEPS: Partial<Record<StepId, MultiItem>> = {
  team: { list: "createdTeams", single: "createdTeamId" },
  role: { list: "createdRoles" },
  "shift-template": { list: "createdShiftTemplates", single: "createdShiftTemplateId" },
  client: { list: "createdClients", single: "createdClientId" },
  project: { list: "createdProjects", single: "createdProjectId" },
};

export function isMultiItemStep(id: StepId): boolean {
  return id in MULTI_ITEM_STEPS;
}

export function createdCount(id: StepId, data: WizardData): number {
  const multi = MULTI_ITEM_STEPS[id];
  if (!multi) return 0;
  const list = data[multi.list];
  if (Array.isArray(list)) return list.length;
  return multi.single && data[multi.single] ? 1 : 0;
}

// What the wizard knows of the workspace for the required steps.
export type WorkspaceFacts = {
  hasCompanySettings: boolean;
  departments: readonly { system_type?: string | null; is_system?: boolean }[];
  teams: readonly { name?: string; is_executive_team?: boolean }[];
};

const NON_TEAMS = new Set(["Unassigned", "Dismissed"]);

export function isSatisfied(id: StepId, data: WizardData, workspace: WorkspaceFacts): boolean {
  switch (id) {
    case "company-profile":
      return workspace.hasCompanySettings;
    case "department":
      return Boolean(data.createdDepartmentId) || workspace.departments.some((d) => !d.system_type && d.is_system !== true);
    case "team":
      return Boolean(data.createdTeamId) || workspace.teams.some((t) => !t.is_executive_team && !NON_TEAMS.has(t.name ?? ""));
    default:
      return false;
  }
}

const NEVER_SKIPPED: ReadonlySet<StepId> = new Set(["company-profile", "timezone"]);

// Skipping moves on without the step's form: only on a form step between
// the first and the last that has created nothing yet and, when required,
// whose requirement the workspace already meets.
export function canSkip(steps: readonly WizardStep[], index: number, data: WizardData, workspace: WorkspaceFacts, variant: WizardVariant): boolean {
  const step = steps[index];
  if (!step || index === 0 || index === steps.length - 1) return false;
  if (NEVER_SKIPPED.has(step.id)) return false;
  if (stepAction(step.id, variant).kind !== "submit") return false;
  if (createdCount(step.id, data) > 0) return false;
  return !step.required || isSatisfied(step.id, data, workspace);
}

export function clampStep(index: number, total: number): number {
  if (!Number.isFinite(index) || total <= 0) return 0;
  return Math.min(Math.max(Math.trunc(index), 0), total - 1);
}
