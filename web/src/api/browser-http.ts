// The HTTP client bridge for a page without the desktop program (plain
// browsers in tests and `vite dev`): the same commands and shapes as the
// shell's plugin (http-bridge.ts), answered over the page's own fetch, so the
// service client has one road in both places. Registered with the bridge's
// browser back end; inside the shell these registrations are never
// consulted. Single event loop.
import { z } from "zod/mini";

import { base64ToBytes, bytesToBase64 } from "../lib/base64-bytes";
import { registerBrowserCommand } from "../native/bridge";

const byte = z.int().check(z.minimum(0), z.maximum(255));
const openSchema = z.object({
  method: z.string().check(z.minLength(1)),
  url: z.url(),
  headers: z.array(z.tuple([z.string(), z.string()])),
  data: z.optional(z.nullable(z.array(byte))),
  dataBase64: z.optional(z.nullable(z.string())),
  send: z.optional(z.boolean()),
  read: z.optional(z.nullable(z.literal("base64"))),
});

type OpenRequest = z.infer<typeof openSchema>;

const requestIdSchema = z.object({ requestId: z.int() });
const bodyIdSchema = z.object({ bodyId: z.int() });
const readSchema = z.object({ bodyId: z.int(), encoding: z.optional(z.nullable(z.literal("base64"))) });

function requestBody(request: OpenRequest): Uint8Array<ArrayBuffer> | null {
  if (request.dataBase64 != null) return base64ToBytes(request.dataBase64);
  return request.data ? Uint8Array.from(request.data) : null;
}

// Statuses whose answer has no body (http-bridge.ts reads none for them).
const BODILESS: ReadonlySet<number> = new Set([101, 103, 204, 205, 304]);

let installed = false;

export function installBrowserHttp(): void {
  if (installed) return;
  installed = true;

  const requests = new Map<number, OpenRequest>();
  const bodies = new Map<number, ReadableStreamDefaultReader<Uint8Array>>();
  let nextId = 1;

  async function send(requestId: number) {
    const request = requests.get(requestId);
    if (!request) throw new Error(`no open request ${requestId}`);
    requests.delete(requestId);
    const response = await fetch(request.url, {
      method: request.method,
      headers: request.headers,
      body: requestBody(request),
      // Like the native client: no cookies of the page, redirects followed.
      credentials: "omit",
      redirect: "follow",
    });
    const bodyId = nextId++;
    if (response.body) bodies.set(bodyId, response.body.getReader());
    return {
      status: response.status,
      statusText: response.statusText,
      url: response.url,
      headers: [...response.headers.entries()],
      bodyId,
    };
  }

  registerBrowserCommand("plugin:http|fetch", async (args) => {
    const request = openSchema.parse(args);
    if (request.dataBase64 != null && request.data != null) throw new Error("dataBase64 given together with data");
    if (request.dataBase64 != null && base64ToBytes(request.dataBase64) === null) throw new Error("dataBase64 is not Base64");
    if (request.read != null && request.send !== true) throw new Error("read is given without send");
    const id = nextId++;
    requests.set(id, request);
    if (request.send !== true) return id;
    const head = { ...(await send(id)), requestId: id };
    if (request.read == null || BODILESS.has(head.status)) return head;
    const { bytes, end } = await readPiece(head.bodyId);
    return { ...head, piece: { bytes: bytes ? bytesToBase64(bytes) : "", end } };
  });

  registerBrowserCommand("plugin:http|fetch_send", async (args) => {
    const { requestId } = requestIdSchema.parse(args);
    return send(requestId);
  });

  // The next bytes of a body and whether it has ended: a page's fetch does
  // not tell the end with the last bytes, so the end comes as a piece of its own.
  async function readPiece(bodyId: number): Promise<{ bytes: Uint8Array | null; end: boolean }> {
    const reader = bodies.get(bodyId);
    if (!reader) return { bytes: null, end: true };
    const { done, value } = await reader.read();
    if (done || !value) {
      bodies.delete(bodyId);
      return { bytes: null, end: true };
    }
    return { bytes: value, end: false };
  }

  registerBrowserCommand("plugin:http|fetch_read_body", async (args) => {
    const { bodyId, encoding } = readSchema.parse(args);
    const { bytes, end } = await readPiece(bodyId);
    if (encoding === "base64") return { bytes: bytes ? bytesToBase64(bytes) : "", end };
    return bytes ? [...bytes, 0] : [1];
  });

  registerBrowserCommand("plugin:http|fetch_cancel", (args) => {
    const { requestId } = requestIdSchema.parse(args);
    requests.delete(requestId);
    return null;
  });

  registerBrowserCommand("plugin:http|fetch_cancel_body", async (args) => {
    const { bodyId } = bodyIdSchema.parse(args);
    const reader = bodies.get(bodyId);
    bodies.delete(bodyId);
    await reader?.cancel().catch(() => undefined);
    return null;
  });
}
