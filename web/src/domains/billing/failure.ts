// How a failed billing write is told to the user. The service refuses an
// invoice with the code "BILLING_NOT_READY" while the company's currency or
// tax rate is missing; that refusal has its own text, every other failure
// the calling screen's. Pure.

export const BILLING_NOT_READY = "BILLING_NOT_READY";

function errorData(error: unknown): Record<string, unknown> | null {
  if (!error || typeof error !== "object") return null;
  const data = (error as { data?: unknown }).data;
  return data && typeof data === "object" ? (data as Record<string, unknown>) : null;
}

export function isBillingNotReady(error: unknown): boolean {
  return errorData(error)?.code === BILLING_NOT_READY;
}

// The `billing` key of the toast for a failed invoice creation.
export function creationFailureKey(error: unknown, fallbackKey: string): string {
  return isBillingNotReady(error) ? "errorBillingNotReady" : fallbackKey;
}

// What the service said about a refusal: the `message` of its error body,
// else the error's own message, else nothing.
export function refusalMessage(error: unknown): string {
  const said = errorData(error)?.message;
  if (typeof said === "string" && said.trim() !== "") return said;
  const own = error instanceof Error ? error.message : "";
  return own.trim();
}
