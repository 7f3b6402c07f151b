// One HTTP exchange over the window shell's HTTP client bridge, the only road
// the front end's REST requests and feeds take. The bridge's four steps:
//   plugin:http|fetch           {method, url, headers: [[name, value]], data: bytes | null} -> request id
//   plugin:http|fetch_send      {requestId} -> {status, statusText, url, headers, bodyId}
//   plugin:http|fetch_read_body {bodyId} -> bytes, the last one a flag (1: the body has ended)
//   plugin:http|fetch_cancel {requestId}, plugin:http|fetch_cancel_body {bodyId}
// Bytes travel as JSON lists of numbers. Inside the desktop program the shell
// answers these; in a plain browser the stand-in in browser-http.ts answers
// them over the page's own fetch. A rejected bridge call is a TransportError;
// nothing else thrown here is turned into one. Single event loop.
import { z } from "zod/mini";

import { invoke } from "../native/bridge";
import { TransportError } from "./api-error";
import { installBrowserHttp } from "./browser-http";

installBrowserHttp();

export type HttpHeaders = ReadonlyArray<readonly [string, string]>;

export type HttpRequest = {
  method: string;
  url: string;
  headers: HttpHeaders;
  body?: Uint8Array | null;
};

export type HttpResponse = {
  status: number;
  statusText: string;
  url: string;
  // Names in lower case; repeated headers joined by ", ".
  headers: ReadonlyMap<string, string>;
  body: Uint8Array;
};

// Statuses whose reply carries no body; reading one would wait forever.
export const BODILESS_STATUSES: ReadonlySet<number> = new Set([101, 103, 204, 205, 304]);

const sentSchema = z.object({
  status: z.int(),
  statusText: z._default(z.string(), ""),
  url: z._default(z.string(), ""),
  headers: z._default(z.array(z.tuple([z.string(), z.string()])), []),
  bodyId: z.int(),
});

const byteList = z.array(z.int().check(z.minimum(0), z.maximum(255)));

async function bridgeCall(cmd: string, args: Record<string, unknown>): Promise<unknown> {
  try {
    return await invoke<unknown>(cmd, args);
  } catch (error) {
    throw new TransportError(error instanceof Error ? error.message : String(error), { cause: error });
  }
}

function asBytes(value: unknown, what: string): Uint8Array {
  if (value instanceof Uint8Array) return value;
  if (value instanceof ArrayBuffer) return new Uint8Array(value);
  const parsed = byteList.safeParse(value);
  if (!parsed.success) throw new TransportError(`the HTTP bridge answered ${what} that are not bytes`);
  return Uint8Array.from(parsed.data);
}

function headerMap(pairs: ReadonlyArray<readonly [string, string]>): Map<string, string> {
  const map = new Map<string, string>();
  for (const [name, value] of pairs) {
    const key = name.toLowerCase();
    const earlier = map.get(key);
    map.set(key, earlier === undefined ? value : `${earlier}, ${value}`);
  }
  return map;
}

function concat(chunks: Uint8Array[]): Uint8Array {
  const total = chunks.reduce((n, c) => n + c.length, 0);
  const out = new Uint8Array(total);
  let at = 0;
  for (const chunk of chunks) {
    out.set(chunk, at);
    at += chunk.length;
  }
  return out;
}

async function readBody(bodyId: number): Promise<Uint8Array> {
  const chunks: Uint8Array[] = [];
  try {
    for (;;) {
      const chunk = asBytes(await bridgeCall("plugin:http|fetch_read_body", { bodyId }), "body bytes");
      if (chunk.length === 0) throw new TransportError("the HTTP bridge answered an empty body chunk");
      if (chunk[chunk.length - 1] === 1) return concat(chunks);
      chunks.push(chunk.subarray(0, chunk.length - 1));
    }
  } catch (error) {
    // Whatever went wrong, the rest of the body is of no use.
    invoke("plugin:http|fetch_cancel_body", { bodyId }).catch(() => undefined);
    throw error;
  }
}

export async function sendHttp(request: HttpRequest): Promise<HttpResponse> {
  const requestId = await bridgeCall("plugin:http|fetch", {
    method: request.method,
    url: request.url,
    headers: request.headers.map(([name, value]) => [name, value]),
    data: request.body ? Array.from(request.body) : null,
  });
  if (typeof requestId !== "number") throw new TransportError("the HTTP bridge answered no request id");

  const sent = sentSchema.safeParse(await bridgeCall("plugin:http|fetch_send", { requestId }));
  if (!sent.success) {
    invoke("plugin:http|fetch_cancel", { requestId }).catch(() => undefined);
    throw new TransportError("the HTTP bridge answered a malformed response");
  }
  const { status, statusText, url, headers, bodyId } = sent.data;
  const body = BODILESS_STATUSES.has(status) ? new Uint8Array() : await readBody(bodyId);
  return { status, statusText, url, headers: headerMap(headers), body };
}

export function bodyText(response: HttpResponse): string {
  return new TextDecoder().decode(response.body);
}
