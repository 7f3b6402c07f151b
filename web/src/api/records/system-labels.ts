// Display texts of the service's enum values (statuses, priorities, leave
// types...) from the `systemLabels` translations, with the value itself as
// the last resort.
import i18n from "i18next";

export type SystemLabelGroup =
  | "status"
  | "taskStatus"
  | "activity"
  | "projectType"
  | "budgetType"
  | "priority"
  | "priorityCode"
  | "contractType"
  | "workSchedule"
  | "seniority"
  | "salaryType"
  | "payFrequency"
  | "entityType"
  | "systemDept"
  | "systemRole"
  | "invoiceStatus"
  | "shiftType"
  | "leaveType"
  | "payrollComponent"
  | "unit"
  | "systemDeptDesc";

function lookUp(group: string, value: string, count?: number): string | null {
  const key = `${group}.${value}`;
  const options = { ns: "systemLabels", nsSeparator: false as const, ...(count === undefined ? {} : { count }) };
  return i18n.exists(key, options) ? i18n.t(key, options) : null;
}

export function translateSystemLabel(value: string | null | undefined, group: SystemLabelGroup, count?: number): string {
  if (!value) return "";
  return lookUp(group, value, count) ?? (group === "taskStatus" ? lookUp("status", value, count) : null) ?? value;
}

export function leaveTypeLabel(code: string | null | undefined, name?: string | null): string {
  const label = translateSystemLabel(code, "leaveType");
  if (label && label !== code) return label;
  return name ?? "";
}
