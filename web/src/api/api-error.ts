// The two ways a service request fails. `ApiError` carries what the service
// answered (status 0: it did not answer at all); `TransportError` says the
// request never got an answer because the HTTP bridge or the page's fetch could
// not carry it. Everything else thrown on the way is a programming fault and is
// left as it is, so it is never mistaken for being offline.

export class ApiError extends Error {
  override readonly name = "ApiError";
  readonly status: number;
  readonly data: unknown;

  constructor(message: string, status: number, data?: unknown) {
    super(message);
    this.status = status;
    this.data = data;
  }
}

export class TransportError extends Error {
  override readonly name = "TransportError";

  constructor(message: string, options?: { cause?: unknown }) {
    super(message, options);
  }
}

// True when the service could not be reached: retry later, keep local data.
export function isNetworkFailure(error: unknown): boolean {
  if (error instanceof TransportError) return true;
  return error instanceof ApiError && error.status <= 0;
}

export function isApiError(error: unknown): error is ApiError {
  return error instanceof ApiError;
}

// The text a page shows for a failed call: the service's or ours.
export function errorMessage(error: unknown, fallback: string): string {
  if (error instanceof Error && error.message) return error.message;
  return fallback;
}

// The service's own words for a refusal, and only those: a transport or
// programming fault reads as the fallback, as does an answer at another status
// when `status` names the one whose words are meant for the user.
export function serviceErrorMessage(error: unknown, fallback: string, status?: number): string {
  if (!(error instanceof ApiError) || !error.message) return fallback;
  return status === undefined || error.status === status ? error.message : fallback;
}

// The words the service put in its answer's body, else the fallback. A list of
// texts reads as one line, as the client joins it; a blank message, a list
// holding anything but text, or a failure the service did not answer reads as
// the fallback, so the user never sees a bare status line or nothing at all.
export function serviceWords(error: unknown, fallback: string): string {
  if (!(error instanceof ApiError) || error.status <= 0) return fallback;
  const data = error.data;
  const message = data !== null && typeof data === "object" ? (data as { message?: unknown }).message : undefined;
  const parts = typeof message === "string" ? [message] : Array.isArray(message) && message.every((m) => typeof m === "string") ? message : [];
  const words = parts.filter((m) => m.trim() !== "").join(", ");
  return words === "" ? fallback : words;
}
