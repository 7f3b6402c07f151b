// The getting-started items the dashboard offers after the wizard: where each
// one leads, which permission shows it and which fact of the workspace marks
// it done. Texts are keys of the `onboarding` namespace. Pure data.
import type { PermissionChecks } from "../domains/people/permissions/permission-checks";

export type ChecklistFact =
  | "hasOrganization"
  | "hasDepartments"
  | "hasTeamMembers"
  | "hasClients"
  | "hasProjects"
  | "hasShifts"
  | "hasPayroll";

export type ChecklistFacts = Record<ChecklistFact, boolean>;

export type ChecklistItem = {
  id: string;
  label: string;
  description: string;
  route: string;
  dataCheckKey: ChecklistFact;
};

type ItemRow = [id: string, route: string, shownWhen: (p: PermissionChecks) => boolean, done: ChecklistFact];

const ROWS: readonly ItemRow[] = [
  ["organization-setup", "/organization", (p) => p.canViewOrganization(), "hasOrganization"],
  ["create-department", "/department", (p) => p.canViewDepartments(), "hasDepartments"],
  ["add-team-members", "/team", (p) => p.canViewTeams(), "hasTeamMembers"],
  ["add-client", "/clients", (p) => p.canViewClients(), "hasClients"],
  ["create-project", "/projects", (p) => p.canViewProjects(), "hasProjects"],
  ["setup-shifts", "/shifts", (p) => p.canViewShifts(), "hasShifts"],
  ["configure-payroll", "/payroll", (p) => p.canViewPayroll(), "hasPayroll"],
];

export function visibleChecklistItems(checks: PermissionChecks): ChecklistItem[] {
  return ROWS.filter(([, , shownWhen]) => shownWhen(checks)).map(([id, route, , dataCheckKey]) => ({
    id,
    label: `checklist.items.${id}.label`,
    description: `checklist.items.${id}.description`,
    route,
    dataCheckKey,
  }));
}
