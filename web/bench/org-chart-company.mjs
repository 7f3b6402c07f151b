// A company of a given size for the organisation chart's benches: a board
// with the chief executive, and departments of an executive team and several
// working teams. Heads report to the chief executive, team managers to their
// head and members to their manager; every seventh member reports to a
// manager of the next team and every thirteenth to the head of the next
// department, so the chart carries arrows across teams and departments. The
// people are the numbered crowd of the service double's demo variants.
import { numberedPeople } from "../e2e/service-double/demo-variants.mjs";

const TEAMS_PER_DEPARTMENT = 5;
const PEOPLE_PER_TEAM = 12;

/**
 * @param {{ people?: number }} [options]
 * @returns {{ departments: any[]; teams: any[]; employees: any[]; roles: any[] }}
 */
export function orgChartCompany({ people = 500 } = {}) {
  const perDepartment = 1 + TEAMS_PER_DEPARTMENT * PEOPLE_PER_TEAM;
  const departmentCount = Math.max(1, Math.ceil((people - 1) / perDepartment));
  const departments = [{ _id: "dept-board", name: "Board", parent_department_id: null, head_id: "emp-bench-0" }];
  const teams = [{ _id: "team-board", name: "Board", department_id: "dept-board", manager_id: "emp-bench-0", is_executive_team: true }];
  /** @type {{ department_id: string; team_id: string; reports_to: string | null; is_department_head?: boolean }[]} */
  const places = [{ department_id: "dept-board", team_id: "team-board", reports_to: null, is_department_head: true }];
  const person = (/** @type {number} */ i) => `emp-bench-${i}`;

  for (let d = 0; d < departmentCount && places.length < people; d += 1) {
    const deptId = `dept-bench-${d}`;
    const headAt = places.length;
    departments.push({ _id: deptId, name: `Department ${d + 1}`, parent_department_id: "dept-board", head_id: person(headAt) });
    teams.push({ _id: `team-bench-${d}-exec`, name: `Department ${d + 1} leadership`, department_id: deptId, manager_id: person(headAt), is_executive_team: true });
    places.push({ department_id: deptId, team_id: `team-bench-${d}-exec`, reports_to: person(0), is_department_head: true });
    for (let t = 0; t < TEAMS_PER_DEPARTMENT && places.length < people; t += 1) {
      const teamId = `team-bench-${d}-${t}`;
      const managerAt = places.length;
      teams.push({ _id: teamId, name: `Team ${d + 1}.${t + 1}`, department_id: deptId, manager_id: person(managerAt) });
      places.push({ department_id: deptId, team_id: teamId, reports_to: person(headAt) });
      for (let p = 1; p < PEOPLE_PER_TEAM && places.length < people; p += 1) {
        const at = places.length;
        let manager = person(managerAt);
        if (at % 13 === 0 && d > 0) manager = departments[d].head_id;
        else if (at % 7 === 0 && t > 0) manager = person(managerAt - PEOPLE_PER_TEAM);
        places.push({ department_id: deptId, team_id: teamId, reports_to: manager });
      }
    }
  }
  const employees = numberedPeople({ kind: "human", status: { is_active: true }, activity_status: "online" }, places.length, (i) => places[i]);
  return { departments, teams, employees, roles: [] };
}
