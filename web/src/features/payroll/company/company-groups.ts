// The company table's departments, each with its employees grouped by team
// (a group without a team sorts last), each employee with the month's first
// payslip. Pure.
import type { Department, Team } from "../../../api/records/people";
import { idOf, type PayrollEmployee, type PayslipRecord } from "../../../domains/payroll/vocabulary";
import { pairWithPayslips, type EmployeePay } from "../employee-pay-rows";

export type CompanyGroup = { team: Team | null; employees: EmployeePay[] };
export type CompanyDepartment = { department: Department; groups: CompanyGroup[] };

export function companyGroups(
  departments: readonly Department[],
  teams: readonly Team[],
  eligible: readonly PayrollEmployee[],
  monthSlips: readonly PayslipRecord[],
  compare: (a: string, b: string) => number,
): CompanyDepartment[] {
  const teamById = new Map(teams.map((t) => [idOf(t), t]));
  return departments
    .map((department) => {
      const members = eligible.filter((e) => String(e.department_id ?? "") === idOf(department));
      const byTeam = new Map<string, PayrollEmployee[]>();
      for (const e of members) {
        const key = e.team_id && teamById.has(String(e.team_id)) ? String(e.team_id) : "";
        byTeam.set(key, [...(byTeam.get(key) ?? []), e]);
      }
      const groups = [...byTeam].map(([key, list]) => ({ team: key ? teamById.get(key)! : null, employees: pairWithPayslips(list, monthSlips) }));
      groups.sort((a, b) => compare(a.team?.name ?? "zzz", b.team?.name ?? "zzz"));
      return { department, groups };
    })
    .filter((d) => d.groups.length > 0)
    .sort((a, b) => compare(a.department.name ?? "", b.department.name ?? ""));
}
