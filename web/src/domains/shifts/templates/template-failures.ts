// The text a refused template change shows. The service's refusal while
// the company's working hours are not set carries the code
// `SHIFTS_NOT_READY`; a template still used by shifts is refused with 409,
// whose own message says why. Pure.
import { ApiError } from "../../../api/api-error";

export type TemplateChange = "create" | "update" | "duplicate" | "activate" | "deactivate" | "delete";

const FALLBACK: Record<TemplateChange, string> = {
  create: "failedToCreateTemplate",
  update: "failedToUpdateTemplate",
  duplicate: "failedToDuplicateTemplate",
  activate: "failedToActivateTemplate",
  deactivate: "failedToDeactivateTemplate",
  delete: "failedToDeleteTemplate",
};

function serviceText(data: unknown): string | null {
  const message = data && typeof data === "object" ? (data as { message?: unknown }).message : undefined;
  if (typeof message === "string" && message.trim()) return message;
  if (Array.isArray(message) && message.length && message.every((m) => typeof m === "string")) return message.join(", ");
  return null;
}

const codeOf = (data: unknown) => (data && typeof data === "object" ? (data as { code?: unknown }).code : undefined);

export function templateFailureText(change: TemplateChange, error: unknown, t: (key: string) => string): string {
  const data = error instanceof ApiError ? error.data : undefined;
  if ((change === "create" || change === "update") && codeOf(data) === "SHIFTS_NOT_READY") return t("errorShiftsNotReady");
  if (change === "delete" && error instanceof ApiError && error.status === 409) return serviceText(data) ?? t("templateAssigned");
  return t(FALLBACK[change]);
}
