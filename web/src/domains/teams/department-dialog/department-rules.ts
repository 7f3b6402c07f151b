// Who the create department dialog offers, and when: the people who may head
// the new department, whom they report to, when the AI Executive mode is
// offered and whether a new head's pay is below the role's minimum. Pure.
import { entityId } from "../../../api/records/identity";
import type { ApprovalBand } from "../../people/approval-gate/approval-band";
import { isActivePerson, roleMinimumPay } from "../../people/add-member/add-member-rules";

type PersonLike = { _id?: unknown; id?: unknown; kind?: string | null; status?: unknown; department_id?: unknown; team_id?: unknown };
type DepartmentLike = { _id?: unknown; id?: unknown; system_type?: string | null; is_system?: boolean | null };
type RoleLike = { _id?: unknown; id?: unknown; base_salaries?: Record<string, unknown> | null };

const text = (value: unknown) => (value === null || value === undefined ? "" : String(value));

function systemDepartmentIds(departments: readonly DepartmentLike[]): Set<string> {
  return new Set(departments.filter((d) => Boolean(d.system_type) || d.is_system === true).map((d) => entityId(d)));
}

// Active people (never AI employees) without a place: neither department nor
// team, or a system department (unassigned, dismissed) only.
export function headCandidates<P extends PersonLike>(employees: readonly P[], departments: readonly DepartmentLike[]): P[] {
  const system = systemDepartmentIds(departments);
  return employees.filter((e) => {
    if (e.kind === "ai" || !isActivePerson(e)) return false;
    const department = text(e.department_id);
    return (department === "" && text(e.team_id) === "") || system.has(department);
  });
}

// Whom a head reports to: every active employee but the head (AI employees
// included); the picker leaves out people of system departments.
export function supervisorCandidates<P extends PersonLike>(employees: readonly P[], headId = ""): P[] {
  return employees.filter((e) => isActivePerson(e) && (headId === "" || entityId(e) !== headId));
}

export type AiModeFacts = { managesAi: boolean; managesDepartments: boolean; hasExecutiveTemplate: boolean; band: ApprovalBand };

// The AI Executive mode creates the department inside the hire itself, past
// the department gate, so it is offered only where the change is direct.
export function aiModeOffered(f: AiModeFacts): boolean {
  return f.managesAi && f.managesDepartments && f.hasExecutiveTemplate && f.band === "direct";
}

export function roleMinimum(roles: readonly RoleLike[], roleId: string, salaryType: string): number | null {
  const role = roles.find((r) => entityId(r) === roleId);
  return roleMinimumPay(role?.base_salaries, salaryType);
}

// An amount equal to the minimum is accepted; a field that reads as no
// number is the schema's to refuse.
export function belowMinimum(amount: string, minimum: number | null): boolean {
  if (minimum === null || amount.trim() === "") return false;
  const value = Number(amount);
  return Number.isFinite(value) && value < minimum;
}
