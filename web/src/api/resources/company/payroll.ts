// Payroll: its settings and components, the runs and their payslips.
import type { PayrollComponent, PayrollRun, PayrollSettings, Payslip } from "../../records/time";
import { changeHook, crudHooks, listHook, type UpdateVariables } from "../query-factories";
import { pagedResource } from "../rest-resource";

export const payrollSettingKeys = { all: ["payroll-settings"] } as const;
export const payrollComponentKeys = { all: ["payroll-components"] } as const;
export const payrollRunKeys = { all: ["payroll-runs"] } as const;
export const payslipKeys = { all: ["payslips"] } as const;

export const payrollSettingsApi = pagedResource<PayrollSettings>("/payroll-settings");
export const payrollComponentsApi = pagedResource<PayrollComponent>("/payroll-components");
export const payrollRunsApi = pagedResource<PayrollRun>("/payroll-runs");
export const payslipsApi = pagedResource<Payslip>("/payslips");

export const usePayrollSettings = listHook(payrollSettingKeys.all, payrollSettingsApi.getAll);
export const useUpdatePayrollSettings = changeHook(
  ({ id, data }: UpdateVariables) => payrollSettingsApi.update(id, data),
  [payrollSettingKeys.all],
);

export const usePayrollComponents = listHook(payrollComponentKeys.all, payrollComponentsApi.getAll);
const components = crudHooks(payrollComponentKeys.all, payrollComponentsApi);
export const useCreatePayrollComponent = components.useCreate;
export const useUpdatePayrollComponent = components.useUpdate;
export const useDeletePayrollComponent = components.useDelete;

export const usePayrollRuns = listHook(payrollRunKeys.all, payrollRunsApi.getAll);
export const useUpdatePayrollRun = changeHook(
  ({ id, data }: UpdateVariables) => payrollRunsApi.update(id, data),
  [payrollRunKeys.all, payslipKeys.all],
);
export const usePayslips = listHook(payslipKeys.all, payslipsApi.getAll);
