// Computing a month's payslips for 500 employees before anything is sent:
// 22 weekday shifts each (some long, some overnight), a leave apiece for a
// fifth of them, and four payroll components. The goal is well under a
// second per run. Run with `npm run bench`.
import { bench, describe } from "vitest";

import { computeRunPayslips, payInputsOf } from "../src/domains/payroll/generate-payslips";

const PERIOD = { runId: "run-bench", periodStart: "2025-03-01", periodEnd: "2025-03-31", payDate: "2025-03-31" };
const WEEKDAYS = Array.from({ length: 31 }, (_, i) => `2025-03-${String(i + 1).padStart(2, "0")}`).filter((d) => ![0, 6].includes(new Date(`${d}T12:00:00Z`).getUTCDay()));

const employees = Array.from({ length: 500 }, (_, i) => ({
  id: `e${i}`,
  name: `Employee ${i}`,
  salary_amount: i % 3 === 0 ? 18 : 2500 + i,
  salary_type: i % 3 === 0 ? "perHour" : "fixed",
  salary_currency: i % 4 === 0 ? "BGN" : "EUR",
}));
const shifts = employees.flatMap((e, i) =>
  WEEKDAYS.map((date, d) => ({ employeeId: e.id, date, templateId: i % 5 === 0 ? "night" : "day", ...(d % 7 === 0 ? { startTime: "08:00", endTime: "19:00" } : {}) })),
);
const timeOff = employees.filter((_, i) => i % 5 === 0).map((e) => ({ employee_id: e.id, leave_type_id: "lt-annual", start_date: "2025-03-10", end_date: "2025-03-12", status: "approved" }));
const inputs = payInputsOf(
  {
    components: [
      { name: "Social security", code: "SOC", type: "deduction", payer: "both", employee_rate: 13.78, employer_rate: 18.92, max_base: 3750, is_pre_tax: true, calculation_order: 1 },
      { name: "Income tax", code: "TAX", type: "tax", payer: "employee", employee_rate: 10, calculation_order: 2 },
      { name: "Meal", type: "earning", calculation_type: "fixed", fixed_amount: 100 },
      { name: "Health", type: "benefit", payer: "employer", employer_rate: 5 },
    ],
    rates: null,
    leaveTypes: [{ id: "lt-annual", code: "ANNUAL", is_paid: true }],
    timeOff,
    shifts,
    templates: [
      { id: "day", startTime: "09:00", endTime: "17:30", break_duration_minutes: 30 },
      { id: "night", startTime: "22:00", endTime: "06:00", is_overnight: true },
    ],
  },
  PERIOD,
);

describe("payslip generation before the requests", () => {
  bench("500 employees, 11,000 shifts", () => {
    computeRunPayslips(employees, PERIOD, inputs);
  });
  bench("500 employees including the grouping of shifts and leave", () => {
    computeRunPayslips(employees, PERIOD, payInputsOf({ components: [], rates: null, leaveTypes: [], timeOff, shifts, templates: [] }, PERIOD));
  });
});
