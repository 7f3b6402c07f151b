// `apiClient`: every REST request of the front end. It builds the address
// from the configured origin, adds the session's bearer token and tenant,
// strips and colour-snaps bodies, unwraps the service's `data` envelope,
// turns refusals into ApiError, refreshes an expired session once (one shared
// refresh for every request that meets a 401) and repeats the request once,
// and tells the connectivity store about every outcome. It keeps no state but
// the in-flight refresh. All calls run on the page's single event loop.
import { SERVICE_ORIGIN } from "../lib/config";
import { markApiReachable, markApiUnreachable } from "./connectivity-store";
import { ApiError, TransportError } from "./api-error";
import { bodyText, sendHttp, type HttpRequest, type HttpResponse } from "./http-bridge";
import { encodeMultipart, type MultipartField } from "./multipart";
import { snapColorFields } from "../lib/palette";
import { withId, type ListMeta } from "./records/identity";
import { prepareBody } from "./request-body";
import { session, type RefreshOutcome } from "./session-link";
import { queryString, type QueryParams } from "./url";

export const API_ORIGIN = SERVICE_ORIGIN;
export const API_BASE_URL = `${SERVICE_ORIGIN}/api/v1`;

export type Method = "GET" | "POST" | "PATCH" | "PUT" | "DELETE";

export type RequestOptions = {
  body?: unknown;
  params?: QueryParams;
  skipAuth?: boolean;
  customHeaders?: Readonly<Record<string, string>>;
};

export type Download = { blob: Blob; fileName: string };

// ---------------------------------------------------------------- headers

type HeaderTable = Map<string, [string, string]>;

function setHeader(table: HeaderTable, name: string, value: string): void {
  table.set(name.toLowerCase(), [name, value]);
}

function addSessionHeaders(table: HeaderTable, path: string): void {
  const { accessToken, tenantId } = session().snapshot();
  if (accessToken) setHeader(table, "Authorization", `Bearer ${accessToken}`);
  if (tenantId && !path.startsWith("/auth/login")) setHeader(table, "x-tenant-id", tenantId);
}

function jsonHeaders(path: string, options: RequestOptions): [string, string][] {
  const table: HeaderTable = new Map();
  setHeader(table, "Content-Type", "application/json");
  if (!options.skipAuth) addSessionHeaders(table, path);
  for (const [name, value] of Object.entries(options.customHeaders ?? {})) setHeader(table, name, value);
  return [...table.values()];
}

function sessionOnlyHeaders(path: string): [string, string][] {
  const table: HeaderTable = new Map();
  addSessionHeaders(table, path);
  return [...table.values()];
}

// ------------------------------------------------------------- exchanges

async function exchange(request: HttpRequest): Promise<HttpResponse> {
  let response: HttpResponse;
  try {
    response = await sendHttp(request);
  } catch (error) {
    if (error instanceof TransportError) markApiUnreachable();
    throw error;
  }
  markApiReachable();
  return response;
}

function isOk(status: number): boolean {
  return status >= 200 && status < 300;
}

// An error body that is not JSON reads as an empty object.
function errorBody(response: HttpResponse): Record<string, unknown> {
  try {
    const parsed: unknown = JSON.parse(bodyText(response));
    return parsed !== null && typeof parsed === "object" ? (parsed as Record<string, unknown>) : {};
  } catch {
    return {};
  }
}

function serviceMessage(body: Record<string, unknown>): string | null {
  const { message } = body;
  if (typeof message === "string" && message !== "") return message;
  if (Array.isArray(message) && message.length > 0 && message.every((m) => typeof m === "string")) {
    return message.join(", ");
  }
  return null;
}

function unwrap(response: HttpResponse): unknown {
  if (response.status === 204) return undefined;
  const text = bodyText(response);
  if (text.trim() === "") return undefined;
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch {
    throw new ApiError("The service answered with an unreadable body", response.status);
  }
  if (parsed === null || typeof parsed !== "object") return undefined;
  return snapColorFields((parsed as { data?: unknown }).data);
}

// ---------------------------------------------------------------- refresh

let refreshInFlight: Promise<RefreshOutcome> | null = null;

// Every caller that meets a 401 while a refresh runs awaits that same one;
// once it settles, the next 401 starts a new one.
export function refreshOnce(): Promise<RefreshOutcome> {
  if (!refreshInFlight) {
    refreshInFlight = session()
      .refreshTokens()
      .finally(() => {
        refreshInFlight = null;
      });
  }
  return refreshInFlight;
}

async function afterUnauthorized(sentWithToken: string | null): Promise<RefreshOutcome> {
  // The session moved on while this request was out (a refresh finished
  // meanwhile): repeat with the new token instead of refreshing again.
  const current = session().snapshot().accessToken;
  if (current && current !== sentWithToken) return "ok";
  return refreshOnce();
}

// --------------------------------------------------------------- requests

export async function requestJson<T>(method: Method, path: string, options: RequestOptions = {}): Promise<T> {
  const url = API_BASE_URL + path + queryString(options.params);
  const body = options.body === undefined ? null : new TextEncoder().encode(JSON.stringify(prepareBody(method, options.body)));
  const build = (): HttpRequest => ({ method, url, headers: jsonHeaders(path, options), body });

  const sentWithToken = session().snapshot().accessToken;
  const response = await exchange(build());

  if (response.status === 401 && !options.skipAuth && !path.startsWith("/auth/refresh")) {
    const outcome = await afterUnauthorized(sentWithToken);
    if (outcome === "unreachable") throw new ApiError("Network unavailable", 0);
    if (outcome === "rejected") {
      session().clearAuth();
      throw new ApiError("Session expired. Please log in again.", 401);
    }
    const repeat = await exchange(build());
    if (!isOk(repeat.status)) {
      const data = errorBody(repeat);
      throw new ApiError(serviceMessage(data) ?? "Request failed after token refresh", repeat.status, data);
    }
    return unwrap(repeat) as T;
  }

  if (!isOk(response.status)) {
    const data = errorBody(response);
    throw new ApiError(serviceMessage(data) ?? `Request failed with status ${response.status}`, response.status, data);
  }
  return unwrap(response) as T;
}

// The file name of a download: after `filename=`, an opening quote skipped, up
// to a quote, semicolon or blank. Only its last path segment is kept, so a
// reply cannot suggest a place outside the folder the user picks.
export function fileNameFromDisposition(header: string | undefined): string {
  if (!header) return "download";
  const at = header.indexOf("filename=");
  if (at < 0) return "download";
  let rest = header.slice(at + "filename=".length);
  if (rest.startsWith('"')) rest = rest.slice(1);
  const end = rest.search(/[";\s]/);
  const raw = end < 0 ? rest : rest.slice(0, end);
  const base = raw.split(/[\\/]/).pop() ?? "";
  return base === "" || base === "." || base === ".." ? "download" : base;
}

async function downloadRaw(path: string, params?: QueryParams): Promise<Download> {
  const response = await exchange({
    method: "GET",
    url: API_BASE_URL + path + queryString(params),
    headers: sessionOnlyHeaders(path),
  });
  if (!isOk(response.status)) {
    throw new ApiError(`Download failed with status ${response.status}`, response.status);
  }
  const type = response.headers.get("content-type") ?? "application/octet-stream";
  return {
    blob: new Blob([response.body as BlobPart], { type }),
    fileName: fileNameFromDisposition(response.headers.get("content-disposition")),
  };
}

// Uploads leave the connectivity store alone and keep the colours they are
// given. An upload that meets an expired token refreshes the session (the
// same single refresh as every other request) and is sent once more, so a
// long session does not lose a file the user picked.
export async function uploadMultipart<T>(path: string, fields: readonly MultipartField[]): Promise<T> {
  const form = await encodeMultipart(fields);
  const send = () =>
    sendHttp({
      method: "POST",
      url: API_BASE_URL + path,
      headers: [...sessionOnlyHeaders(path), ["Content-Type", form.contentType]],
      body: form.bytes,
    });
  const sentWithToken = session().snapshot().accessToken;
  let response = await send();
  if (response.status === 401 && sentWithToken) {
    const outcome = await afterUnauthorized(sentWithToken);
    if (outcome === "unreachable") throw new Error("Network unavailable");
    if (outcome === "rejected") {
      session().clearAuth();
      throw new Error("Session expired. Please log in again.");
    }
    response = await send();
  }
  const parsed = errorBody(response);
  if (!isOk(response.status)) throw new Error(serviceMessage(parsed) ?? "Upload failed");
  return parsed.data as T;
}

// A JSON document outside the service (the release host's feeds), without
// any session header.
export async function fetchFeed(url: string): Promise<{ status: number; ok: boolean; json: unknown }> {
  const response = await sendHttp({ method: "GET", url, headers: [["Accept", "application/json"]] });
  if (!isOk(response.status)) return { status: response.status, ok: false, json: undefined };
  try {
    return { status: response.status, ok: true, json: JSON.parse(bodyText(response)) as unknown };
  } catch {
    return { status: response.status, ok: true, json: undefined };
  }
}

type PageReply<T> = { data?: T[]; meta?: Partial<ListMeta> } | T[] | undefined;

async function fetchAllPages<T>(path: string, params: QueryParams = {}): Promise<T[]> {
  const limit = params.limit;
  const cap = typeof limit === "number" && Number.isFinite(limit) && limit > 0 ? limit : Infinity;
  const pageSize = Math.min(100, cap);
  const items: T[] = [];
  for (let page = 1; ; page += 1) {
    const reply = await requestJson<PageReply<T>>("GET", path, { params: { ...params, page, limit: pageSize } });
    const rows = Array.isArray(reply) ? reply : (reply?.data ?? []);
    for (const row of rows) items.push(withId(row));
    const more = !Array.isArray(reply) && reply?.meta?.hasNextPage === true;
    if (!more || items.length >= cap || rows.length === 0) break;
  }
  return Number.isFinite(cap) ? items.slice(0, cap) : items;
}

export const apiClient = {
  get: <T>(path: string, params?: QueryParams) => requestJson<T>("GET", path, params ? { params } : {}),
  post: <T>(path: string, body?: unknown, options: Pick<RequestOptions, "skipAuth" | "customHeaders"> = {}) =>
    requestJson<T>("POST", path, { ...options, body }),
  patch: <T>(path: string, body?: unknown, options: Pick<RequestOptions, "customHeaders"> = {}) =>
    requestJson<T>("PATCH", path, { ...options, body }),
  put: <T>(path: string, body?: unknown, options: Pick<RequestOptions, "customHeaders"> = {}) =>
    requestJson<T>("PUT", path, { ...options, body }),
  delete: <T = void>(path: string, params?: QueryParams) => requestJson<T>("DELETE", path, params ? { params } : {}),
  downloadRaw,
  fetchAllPages,
};
