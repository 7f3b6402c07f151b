// One HTTP exchange over the window shell's HTTP client bridge, the only road
// the front end's REST requests and feeds take. The bridge's steps:
//   plugin:http|fetch           {method, url, headers: [[name, value]], data: bytes | null} -> request id
//   plugin:http|fetch_send      {requestId} -> {status, statusText, url, headers, bodyId}
//   plugin:http|fetch_read_body {bodyId} -> bytes, the last one a flag (1: the body has ended)
//   plugin:http|fetch_cancel {requestId}, plugin:http|fetch_cancel_body {bodyId}
// Bytes travel as JSON lists of numbers, or as Base64 where the caller asks.
// An exchange here takes the short road: the body as Base64 in `dataBase64`
// and `send: true` open and send in one call, answered as fetch_send with the
// `requestId`, and `read: "base64"` has that answer wait for the body's first
// bytes and carry them as `piece`; each later read asks `encoding: "base64"`.
// A piece is {bytes: Base64, end}, the end told with the last bytes, so a
// body that comes whole crosses the bridge once with its head instead of in
// four calls, and no byte is a number in a list on either side. Inside the
// desktop program the shell answers these; in a plain browser the stand-in
// in browser-http.ts answers them over the page's own fetch. A rejected
// bridge call is a TransportError; nothing else thrown here is turned into
// one. Single event loop.
import { z } from "zod/mini";

import { base64ToBytes, bytesToBase64 } from "../lib/base64-bytes";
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
  requestId: z.optional(z.int()),
  piece: z.optional(z.unknown()),
});

const pieceSchema = z.object({ bytes: z.string(), end: z.boolean() });

async function bridgeCall(cmd: string, args: Record<string, unknown>): Promise<unknown> {
  try {
    return await invoke<unknown>(cmd, args);
  } catch (error) {
    throw new TransportError(error instanceof Error ? error.message : String(error), { cause: error });
  }
}

// One read's bytes and whether the body ended with them.
function asPiece(value: unknown): { bytes: Uint8Array; end: boolean } {
  const parsed = pieceSchema.safeParse(value);
  const bytes = parsed.success ? base64ToBytes(parsed.data.bytes) : null;
  if (!parsed.success || bytes === null) throw new TransportError("the HTTP bridge answered body bytes that are not bytes");
  return { bytes, end: parsed.data.end };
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

// The body from its first piece, which came with the head, to its end.
async function readBody(bodyId: number, first: unknown): Promise<Uint8Array> {
  const chunks: Uint8Array[] = [];
  try {
    for (let answer = first; ; answer = await bridgeCall("plugin:http|fetch_read_body", { bodyId, encoding: "base64" })) {
      const piece = asPiece(answer);
      chunks.push(piece.bytes);
      if (piece.end) return chunks.length === 1 ? piece.bytes : concat(chunks);
    }
  } catch (error) {
    // Whatever went wrong, the rest of the body is of no use.
    invoke("plugin:http|fetch_cancel_body", { bodyId }).catch(() => undefined);
    throw error;
  }
}

export async function sendHttp(request: HttpRequest): Promise<HttpResponse> {
  const answer = await bridgeCall("plugin:http|fetch", {
    method: request.method,
    url: request.url,
    headers: request.headers.map(([name, value]) => [name, value]),
    data: null,
    dataBase64: request.body ? bytesToBase64(request.body) : null,
    send: true,
    read: "base64",
  });
  const sent = sentSchema.safeParse(answer);
  if (!sent.success) {
    const requestId = typeof answer === "object" && answer !== null ? (answer as { requestId?: unknown }).requestId : undefined;
    if (typeof requestId === "number") invoke("plugin:http|fetch_cancel", { requestId }).catch(() => undefined);
    throw new TransportError("the HTTP bridge answered a malformed response");
  }
  const { status, statusText, url, headers, bodyId, piece } = sent.data;
  const body = BODILESS_STATUSES.has(status) ? new Uint8Array() : await readBody(bodyId, piece);
  return { status, statusText, url, headers: headerMap(headers), body };
}

export function bodyText(response: HttpResponse): string {
  return new TextDecoder().decode(response.body);
}
