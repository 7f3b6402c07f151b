// A stand-in for the HTTP client bridge in unit tests: answers the bridge's
// commands from a handler and records every request. Test-only.
import { base64ToBytes, bytesToBase64 } from "../../lib/base64-bytes";
import { registerBrowserCommand, type BrowserCommand } from "../../native/bridge";

export type FakeRequest = {
  method: string;
  url: string;
  path: string;
  query: URLSearchParams;
  headers: Map<string, string>;
  bodyText: string | null;
  json: unknown;
};

export type FakeReply = {
  status: number;
  body?: unknown;
  rawBody?: string;
  headers?: Record<string, string>;
};

export type FakeHandler = (request: FakeRequest) => FakeReply | Promise<FakeReply>;

export type FakeHttp = {
  requests: FakeRequest[];
  setHandler(handler: FakeHandler): void;
  // The next exchanges fail as the bridge fails when nothing answers.
  failTransport(message?: string): void;
  restore(): void;
};

export function installFakeHttp(handler: FakeHandler): FakeHttp {
  let current = handler;
  let transportFailure: string | null = null;
  const requests: FakeRequest[] = [];
  const open = new Map<number, FakeRequest>();
  // Each body's pieces still to read.
  const bodies = new Map<number, Uint8Array[]>();
  let nextId = 1;

  const nextPiece = (bodyId: number) => {
    const pieces = bodies.get(bodyId);
    const next = pieces?.shift();
    return { bytes: bytesToBase64(next ?? new Uint8Array()), end: !pieces?.length };
  };

  const send: BrowserCommand = async (args) => {
    const request = open.get(args.requestId as number);
    if (!request) throw new Error("unknown request");
    open.delete(args.requestId as number);
    requests.push(request);
    if (transportFailure !== null) throw new Error(transportFailure);
    const reply = await current(request);
    const text = reply.rawBody ?? (reply.body === undefined ? "" : JSON.stringify(reply.body));
    const bytes = new TextEncoder().encode(text);
    const bodyId = nextId++;
    // Two pieces, so reading across them is exercised.
    const half = Math.floor(bytes.length / 2);
    bodies.set(bodyId, [bytes.slice(0, half), bytes.slice(half)]);
    return {
      status: reply.status,
      statusText: "",
      url: request.url,
      headers: Object.entries(reply.headers ?? { "content-type": "application/json" }),
      bodyId,
    };
  };

  const undo = [
    registerBrowserCommand("plugin:http|fetch", async (args) => {
      const headers = new Map<string, string>();
      for (const [name, value] of args.headers as [string, string][]) headers.set(name.toLowerCase(), value);
      const data =
        typeof args.dataBase64 === "string" ? base64ToBytes(args.dataBase64) : args.data ? Uint8Array.from(args.data as number[]) : null;
      const bodyText = data ? new TextDecoder().decode(data) : null;
      let json: unknown = undefined;
      try {
        json = bodyText === null ? undefined : (JSON.parse(bodyText) as unknown);
      } catch {
        json = undefined;
      }
      const url = new URL(String(args.url));
      const request: FakeRequest = {
        method: String(args.method),
        url: url.toString(),
        path: url.pathname,
        query: url.searchParams,
        headers,
        bodyText,
        json,
      };
      const id = nextId++;
      open.set(id, request);
      if (args.send !== true) return id;
      const head = { ...((await send({ requestId: id })) as { status: number; bodyId: number }), requestId: id };
      if (args.read !== "base64" || head.status === 204) return head;
      return { ...head, piece: nextPiece(head.bodyId) };
    }),
    registerBrowserCommand("plugin:http|fetch_send", send),
    registerBrowserCommand("plugin:http|fetch_read_body", (args) => {
      if (args.encoding === "base64") return nextPiece(args.bodyId as number);
      const next = bodies.get(args.bodyId as number)?.shift();
      return next ? [...next, 0] : [1];
    }),
    registerBrowserCommand("plugin:http|fetch_cancel", () => null),
    registerBrowserCommand("plugin:http|fetch_cancel_body", () => null),
  ];

  return {
    requests,
    setHandler(next) {
      current = next;
    },
    failTransport(message = "error sending request: connection refused") {
      transportFailure = message;
    },
    restore() {
      for (const u of undo) u();
    },
  };
}

export function envelope(data: unknown): FakeReply {
  return { status: 200, body: { data } };
}

export function listPage<T>(items: T[], page: number, limit: number, total: number): FakeReply {
  const totalPages = Math.max(1, Math.ceil(total / limit));
  return envelope({
    data: items,
    meta: { total, page, limit, totalPages, hasNextPage: page < totalPages, hasPrevPage: page > 1 },
  });
}
