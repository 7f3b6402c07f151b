// The words of a failed change on the project screens: the service's own
// message when its answer carried one, else the screen's fixed text.
import { isApiError } from "../../api/api-error";

export function failureText(error: unknown, fallback: string): string {
  if (!isApiError(error) || !error.data || typeof error.data !== "object") return fallback;
  const { message } = error.data as { message?: unknown };
  const said = typeof message === "string" || (Array.isArray(message) && message.length > 0);
  return said && error.message ? error.message : fallback;
}
