// The text of a failed write: what the service said, when it said anything,
// else the screen's own words.
import { isApiError } from "../../../api/api-error";

export function failureText(error: unknown, fallback: string): string {
  if (!isApiError(error) || error.status <= 0) return fallback;
  const data = error.data;
  const said = data !== null && typeof data === "object" ? (data as { message?: unknown }).message : undefined;
  return typeof said === "string" && said.trim() !== "" ? said : fallback;
}
