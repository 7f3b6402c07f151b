// Demo companies for the checks of one area: the plain demo company with an
// area's own rows added. They stay out of the plain company, whose projects
// and budgets the other pages' checks count and edit as they know them.
import { aiDocsDemo } from "./areas/ai-docs.mjs";
import { awardsDemo } from "./areas/awards.mjs";
import { aiEmployeePageDemo } from "./areas/ai-employee-page.mjs";
import { aiLedgerDemo } from "./areas/ai-ledger.mjs";
import { aiMachineDemo } from "./areas/ai-machine.mjs";
import { aiPlacementDemo } from "./areas/ai-placement.mjs";
import { billingLedgerDemo } from "./areas/billing-ledger.mjs";
import { clientSupportDemo } from "./areas/client-support.mjs";
import { clientPageDemo } from "./areas/client-page.mjs";
import { expensesDemo } from "./areas/expenses.mjs";
import { offboardingDemo } from "./areas/offboarding.mjs";
import { organizationDemo } from "./areas/organization.mjs";
import { payrollDemo } from "./areas/payroll.mjs";
import { projectInvoicesDemo } from "./areas/project-invoices.mjs";
import { projectMoneyDemo } from "./areas/project-money.mjs";
import { projectsAtScaleDemo } from "./areas/projects-scale.mjs";
import { projectTeamDemo } from "./areas/project-team.mjs";
import { shiftChangesDemo } from "./areas/shift-detail.mjs";
import { shiftsFloorDemo } from "./areas/shifts.mjs";
import { supportDeskDemo } from "./areas/support.mjs";
import { changeDeskDemo } from "./areas/support-changes.mjs";
import { incidentDetailDemo } from "./areas/support-incidents.mjs";
import { teamFloorDemo } from "./areas/teams.mjs";
import { warRoomsDemo } from "./areas/war-rooms.mjs";
import { demoCompany } from "./demo-company.mjs";

/** @typedef {(now: Date, collections: import("./area.mjs").DemoState["collections"]) => import("./area.mjs").DemoState["collections"]} DemoRows */

/** @param {DemoRows[]} demos @returns {(now: Date) => import("./area.mjs").DemoState} */
const companyWith = (...demos) => (now) => {
  const company = demoCompany(now);
  for (const demo of demos) Object.assign(company.collections, demo(now, company.collections));
  return company;
};

/** The budgets and invoices of five client projects. */
export const withMoneyProjects = companyWith(projectMoneyDemo, projectInvoicesDemo);

/** The roles, repositories and live addresses the team tab shows. */
export const withTeamProjects = companyWith(projectTeamDemo);

/** A second studio team, the studio's tracked time this month and a role nobody holds. */
export const withTeamFloor = companyWith(teamFloorDemo);

/** The studio's second team, Sales and Marketing each naming the other as parent, people reporting across teams and departments, their tracked time and a pending transfer. */
export const withOrganization = companyWith(teamFloorDemo, organizationDemo);

/** The organization company with awards in every tier, type and period, more recipients than the leaderboard holds and one who has left. */
export const withAwards = companyWith(teamFloorDemo, organizationDemo, awardsDemo);

/** The support desk: incidents over two pages, tiers with service levels, an incident with its notes and monitors, a change in every status, war rooms with their people, client seats and threads. */
export const withSupportDesk = companyWith(supportDeskDemo, incidentDetailDemo, changeDeskDemo, warRoomsDemo);
/** Salaries, payroll components and pay rates, a paid run of two months ago, last month's shifts. */
export const withPayroll = companyWith(payrollDemo);
/** Harbor Foods' dollar project and its invoices in two currencies, paid, partly paid, overdue and sent. */
export const withClientPage = companyWith(clientPageDemo);
/** Support tickets priced by tier and by the company's support prices, one billed, one written off. */
export const withBillingLedger = companyWith(billingLedgerDemo);
/** Harbor Foods' support this March and February, priced by its tier; the company's support prices; Northwind Bakery's own. */
export const withClientSupport = companyWith(clientSupportDemo);
/** Vendor bills, operating expenses and assets of every status, in two currencies, over the year. */
export const withExpenses = companyWith(expensesDemo);
/** A planned fortnight of shifts, leave that clashes with them, holidays of each kind, balances beyond one page. */
export const withShiftsFloor = companyWith(shiftsFloorDemo);
/** The planned fortnight with finished and missed shifts, the manager's tracked time this quarter and yearly leave allowances. */
export const withShiftChanges = companyWith(shiftsFloorDemo, shiftChangesDemo);
/** The studio intranet with 2,000 tasks in 20 milestones, and 200 projects. */
export const withProjectsAtScale = companyWith(projectsAtScaleDemo);

/** AI employees in every state their page shows: working, paused, a support engineer without a shift, one outside everyone's line, one offboarded for good; Vega's documents in versions and its team's playbook. */
export const withAiEmployeePage = companyWith(aiEmployeePageDemo, aiDocsDemo);
/** A Web team in the studio, an empty Growth department with its Executive team, and a free AI Executive. */
export const withAiPlacement = companyWith(aiPlacementDemo);

// The dismissed employees department with a terminated person, and one more
// person in the unassigned pool (areas/offboarding.mjs).
export const withOffboarding = companyWith(offboardingDemo);
/** The AI employees of the page with their machines (one in a working session, one moving to a fresh machine) and Vega's cap and allowance. */
export const withAiMachine = companyWith(aiEmployeePageDemo, aiMachineDemo, aiLedgerDemo);

/**
 * `count` people made from `template`, numbered from 1 ("Person 001"
 * onwards), each placed by `place`: the crowds of the large-list checks and
 * the page benches.
 * @param {Record<string, unknown>} template
 * @param {number} count
 * @param {(i: number) => Record<string, unknown>} place
 */
export function numberedPeople(template, count, place) {
  return Array.from({ length: Math.max(0, count) }, (_, i) => ({
    ...template,
    _id: `emp-bench-${i}`,
    platform_user_id: `user-emp-bench-${i}`,
    name: `Person ${String(i + 1).padStart(3, "0")}`,
    first_name: "Person",
    last_name: String(i + 1),
    email: `person${i}@larkspur.example`,
    employee_number: `LS-B${i}`,
    access_level: 5,
    ...place(i),
  }));
}

/**
 * The team floor with the manager's studio team grown to `people` members,
 * the extra ones team members named "Person 001" onwards, for the members
 * table of a large team.
 * @param {number} people
 * @returns {(now: Date) => import("./area.mjs").DemoState}
 */
export const withLargeTeam = (people) => (now) => {
  const company = withTeamFloor(now);
  const c = company.collections;
  const team = "team-product";
  const template = c.employees.find((/** @type {any} */ e) => e._id === "emp-member") ?? c.employees[0];
  const inTeam = c.employees.filter((/** @type {any} */ e) => e.team_id === team).length;
  const extra = numberedPeople(template, people - inTeam, (i) => ({ seniority_level: ["junior", "mid", "senior"][i % 3], team_id: team }));
  c.employees = [...c.employees, ...extra];
  return company;
};
