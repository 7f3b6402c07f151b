// What the company, department and team tabs read for one month: the
// eligible employees, the active departments, the teams, and the month's
// payslips.
import { useMemo } from "react";

import { usePayslips } from "../../api/resources/company/payroll";
import { useDepartments, useEmployees, useTeams } from "../../api/resources/people/organisation";
import { activeDepartments, dismissedDepartmentIds, eligibleEmployees, idOf, monthsPayslips, payslipCurrency, type PayrollEmployee, type PayslipRecord } from "../../domains/payroll/vocabulary";

export function usePayrollMonth(year: number, month: number) {
  const employeesQuery = useEmployees();
  const departmentsQuery = useDepartments();
  const teamsQuery = useTeams();
  const slipsQuery = usePayslips();
  const employees = useMemo(() => (employeesQuery.data ?? []) as PayrollEmployee[], [employeesQuery.data]);
  const teams = useMemo(() => teamsQuery.data ?? [], [teamsQuery.data]);
  const departments = useMemo(() => departmentsQuery.data ?? [], [departmentsQuery.data]);
  // Kept stable between renders: the tabs register their exports from these.
  const active = useMemo(() => activeDepartments(departments), [departments]);
  const dismissed = useMemo(() => dismissedDepartmentIds(departments), [departments]);
  const eligible = useMemo(() => eligibleEmployees(employees, departments), [employees, departments]);
  const slips = useMemo(() => (slipsQuery.data ?? []) as PayslipRecord[], [slipsQuery.data]);
  const monthSlips = useMemo(() => monthsPayslips(slips, year, month), [slips, year, month]);
  const employeeById = useMemo(() => new Map(employees.map((e) => [idOf(e), e])), [employees]);
  return {
    loading: employeesQuery.isLoading || slipsQuery.isLoading || departmentsQuery.isLoading || teamsQuery.isLoading,
    employees,
    eligible,
    departments,
    active,
    dismissed,
    teams,
    slips,
    monthSlips,
    employeeById,
    currencyOf: (p: PayslipRecord) => payslipCurrency(p, employeeById.get(String(p.employee_id ?? ""))),
  };
}
