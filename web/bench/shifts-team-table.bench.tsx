// The shifts page's team table over a month for 200 people in jsdom: the
// view records with every shift's checks, and the month zoom drawn from
// them. Run with `npm run bench`; the goal is under 300 ms for the drawing.
import { fireEvent, render } from "@testing-library/react";
import { bench, describe } from "vitest";

import { loadTestTranslations } from "../src/test/test-i18n";
import { buildLeaveByEmployee, buildRoster } from "../src/domains/shifts/page-records";
import { EMPTY_SHIFTS_CONTEXT, ShiftsPageContext } from "../src/domains/shifts/shifts-page-context";
import { buildShiftList, buildTemplateView } from "../src/domains/shifts/shift-views";
import { dayKey, daysBetween } from "../src/domains/shifts/shift-time";
import { ShiftScopeTable } from "../src/features/shifts/team-table/scope-table";

await loadTestTranslations("en");

const now = new Date();
const days = daysBetween(new Date(now.getFullYear(), now.getMonth(), 1), new Date(now.getFullYear(), now.getMonth() + 1, 0)).filter((d) => ![0, 6].includes(new Date(`${d}T12:00:00`).getDay()));
const employees = Array.from({ length: 200 }, (_, i) => ({ _id: `e${i}`, name: `Person ${i}`, team_id: `t${i % 10}` }));
const teams = Array.from({ length: 10 }, (_, i) => ({ _id: `t${i}`, name: `Team ${i}`, department_id: `d${i % 3}` }));
const departments = Array.from({ length: 3 }, (_, i) => ({ _id: `d${i}`, name: `Department ${i}` }));
const templates = [buildTemplateView({ _id: "day", name: "Day", startTime: "09:00", endTime: "17:30", break_duration_minutes: 30, color: "blue" }), buildTemplateView({ _id: "night", name: "Night", startTime: "22:00", endTime: "06:00", color: "purple" })];
const records = employees.flatMap((e, i) => days.map((date, d) => ({ id: `${e._id}-${date}`, employeeId: e._id, templateId: (i + d) % 7 === 0 ? "night" : "day", date })));
const t = (key: string) => key;
const names = new Map(employees.map((e) => [e._id, e.name]));
const shifts = buildShiftList({ shifts: records, templates, employeeNames: names, today: now, t });
const roster = buildRoster(employees, teams, departments);
const leave = buildLeaveByEmployee(employees.filter((_, i) => i % 5 === 0).map((e) => ({ employee_id: e._id, requested_dates: [dayKey(now)] })), [], new Map());
const context = { ...EMPTY_SHIFTS_CONTEXT, currentUserId: "e0", currentUserTeamId: "t0", ...roster, leaveByEmployee: leave };

describe("team shift table, a month for 200 people", () => {
  bench(`view records of ${records.length} shifts with their checks`, () => {
    buildShiftList({ shifts: records, templates, employeeNames: names, today: now, t });
  });
  bench("month zoom of the company table drawn", () => {
    const view = render(
      <ShiftsPageContext.Provider value={context}>
        <ShiftScopeTable allShifts={shifts} scope="all-departments" onShiftClick={() => {}} onEmployeeClick={() => {}} onDayClick={() => {}} onPeriodChange={() => {}} />
      </ShiftsPageContext.Provider>,
    );
    fireEvent.click(view.getByRole("button", { name: "Month" }));
    view.unmount();
  }, { iterations: 2, warmupIterations: 0 });
});
