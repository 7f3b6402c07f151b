// The text of a refused transfer: its AI code's text, else what the service
// said (the first line of a list), else the error's own words, else ours.
import { isApiError } from "../../../api/api-error";
import { aiErrorMessageKey } from "../../ai-employees/ai-errors";

export function transferFailureText(error: unknown, t: (key: string) => string): string {
  const key = aiErrorMessageKey(error);
  if (key) return t(key);
  if (isApiError(error) && error.data && typeof error.data === "object") {
    const message = (error.data as { message?: unknown }).message;
    const first = Array.isArray(message) ? message[0] : message;
    if (typeof first === "string" && first) return first;
  }
  if (error instanceof Error && error.message) return error.message;
  return t("department:failedToTransferMemberToast");
}
