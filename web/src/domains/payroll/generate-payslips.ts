// `generatePayslips`: computes one draft payslip per employee of a run and
// stores them one after another, then writes the run's summary. The six
// reads start together; the shifts and templates are required, the rest
// fall back to nothing (or the default multipliers). A payslip that cannot
// be computed or stored leaves that employee out; the summary counts only
// what was stored.
import { laborLawPayRatesApi } from "../../api/resources/company/labor-law-pay-rates";
import { payrollComponentsApi, payrollRunsApi, payrollSettingsApi, payslipsApi } from "../../api/resources/company/payroll";
import { leaveTypesApi, timeOffRequestsApi } from "../../api/resources/time/leave";
import { assignedShiftsApi, shiftTemplatesApi } from "../../api/resources/time/shifts";
import type { LeaveType, TimeOffRequest } from "../../api/records/time";
import { DEFAULT_PAY_MULTIPLIERS, multipliersOf, numberOf, type PayrollComponentInput } from "./pay-calc";
import { computePayslipBody, groupBy, runCurrencyOf, runSummaryOf, type PayInputs, type PayPeriod, type PayslipBody } from "./payslip-body";
import type { ShiftInput, TemplateInput } from "./period-hours";
import { idOf, type PayrollEmployee } from "./vocabulary";

export type GenerationRequest = PayPeriod & {
  employees: readonly PayrollEmployee[];
  payrollCountry?: string;
  // Payslips the run holds already (a generation that stopped part way):
  // their employees are skipped and they count in the summary.
  existing?: readonly Record<string, unknown>[];
  onProgress?: (done: number, total: number) => void;
};

export type GenerationResult = {
  generated: number;
  totalGross: number;
  totalDeductions: number;
  totalNet: number;
  totalEmployerCosts: number;
};

// Component rates are stored in percent; the arithmetic takes fractions.
export function componentFromStored(c: Record<string, unknown>): PayrollComponentInput {
  return { ...c, employee_rate: numberOf(c.employee_rate) / 100, employer_rate: numberOf(c.employer_rate) / 100 };
}

function firstRecord(reply: unknown): Record<string, unknown> | null {
  const list = Array.isArray(reply) ? reply : reply && typeof reply === "object" && Array.isArray((reply as { data?: unknown }).data) ? (reply as { data: unknown[] }).data : [];
  const first = list[0];
  return first && typeof first === "object" ? (first as Record<string, unknown>) : null;
}

const orNothing = <T,>(promise: Promise<T[]>): Promise<T[]> => promise.catch(() => []);

export type RawPayInputs = {
  components: readonly Record<string, unknown>[];
  rates: Record<string, unknown> | null;
  leaveTypes: readonly LeaveType[];
  timeOff: readonly TimeOffRequest[];
  shifts: readonly ShiftInput[];
  templates: readonly TemplateInput[];
};

export function payInputsOf(raw: RawPayInputs, period: Pick<PayPeriod, "periodStart" | "periodEnd">): PayInputs {
  const timeOff = raw.timeOff.filter(
    (r) => (r.start_date ?? "").slice(0, 10) <= period.periodEnd && (r.end_date ?? "").slice(0, 10) >= period.periodStart,
  );
  return {
    components: raw.components.map(componentFromStored),
    multipliers: raw.rates ? multipliersOf(raw.rates) : { ...DEFAULT_PAY_MULTIPLIERS },
    leaveTypes: raw.leaveTypes,
    templates: raw.templates,
    shiftsByEmployee: groupBy(raw.shifts, (s) => (s as { employeeId?: unknown }).employeeId),
    timeOffByEmployee: groupBy(timeOff, (r) => r.employee_id),
  };
}

// Every employee's payslip body, before anything is stored; an employee
// whose computation fails is left out.
export function computeRunPayslips(employees: readonly PayrollEmployee[], period: PayPeriod, inputs: PayInputs): PayslipBody[] {
  const out: PayslipBody[] = [];
  for (const employee of employees) {
    try {
      out.push(computePayslipBody(employee, period, inputs));
    } catch {
      // That employee gets no payslip; the summary shows the shortfall.
    }
  }
  return out;
}

export async function readPayInputs(period: Pick<PayPeriod, "periodStart" | "periodEnd">, payrollCountry?: string): Promise<RawPayInputs> {
  const rateParams: Record<string, string> = { is_active: "true", ...(payrollCountry ? { country_code: payrollCountry } : {}) };
  const [components, rates, leaveTypes, timeOff, shifts, templates] = await Promise.all([
    orNothing(payrollComponentsApi.getAll({ is_active: "true" }) as Promise<Record<string, unknown>[]>),
    laborLawPayRatesApi.getAll(rateParams).then(firstRecord, () => null),
    orNothing(leaveTypesApi.getAll()),
    // Every page: approved leave beyond the first page is still leave.
    orNothing(timeOffRequestsApi.getAllPages({ status: "approved" })),
    assignedShiftsApi.getAllPages({ date_from: period.periodStart, date_to: period.periodEnd }),
    shiftTemplatesApi.getAllPages(),
  ]);
  return { components, rates, leaveTypes, timeOff, shifts, templates: templates.map((t) => ({ ...t, id: idOf(t) })) };
}

export async function generatePayslips(request: GenerationRequest): Promise<GenerationResult> {
  const raw = await readPayInputs(request, request.payrollCountry);
  const inputs = payInputsOf(raw, request);
  const existing = request.existing ?? [];
  const done = new Set(existing.map((p) => String(p.employee_id ?? "")));
  const todo = request.employees.filter((e) => !done.has(idOf(e)));
  const bodies = computeRunPayslips(todo, request, inputs);

  const stored: PayslipBody[] = [];
  request.onProgress?.(0, bodies.length);
  for (const body of bodies) {
    try {
      await payslipsApi.create(body);
      stored.push(body);
    } catch {
      // Left out; `payslips_generated` stays below `total_employees`.
    }
    request.onProgress?.(stored.length, bodies.length);
  }

  const all = [...existing, ...stored];
  const currency = runCurrencyOf(
    all,
    await payrollSettingsApi.getAll().then(
      (reply) => {
        const value = firstRecord(reply)?.default_currency;
        return typeof value === "string" ? value : null;
      },
      () => null,
    ),
  );
  await payrollRunsApi.update(request.runId, { summary: runSummaryOf(request.employees.length, all, currency) });

  const sum = (field: keyof PayslipBody) => stored.reduce((s, p) => s + numberOf(p[field]), 0);
  return {
    generated: stored.length,
    totalGross: sum("gross_salary"),
    totalDeductions: sum("total_deductions"),
    totalNet: sum("net_salary"),
    totalEmployerCosts: sum("total_employer_costs"),
  };
}
