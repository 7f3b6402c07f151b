// The company-wide lists the leaders' cards count and chart, as plain arrays
// whatever form the reply takes. Render thread only.
import { useDepartments, useEmployees, useTeams } from "../../api/resources/people/organisation";
import type { Department, Employee, Team } from "../../api/records/people";
import type { Project } from "../../api/records/work";
import { listOf } from "../../api/resources/rest-resource";
import { useProjects } from "./api/dashboard-queries";

export function useCompanyLists() {
  const employees = useEmployees();
  const projects = useProjects();
  const teams = useTeams();
  return {
    employees: listOf<Employee>(employees.data),
    projects: listOf<Project>(projects.data),
    teams: listOf<Team>(teams.data),
  };
}

export function useDepartmentList(): Department[] {
  return listOf<Department>(useDepartments().data);
}
