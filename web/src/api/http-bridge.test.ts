// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";

import { bytesToBase64 } from "../lib/base64-bytes";
import { registerBrowserCommand } from "../native/bridge";
import { TransportError } from "./api-error";
import { bodyText, sendHttp } from "./http-bridge";

const encode = (text: string) => new TextEncoder().encode(text);
const undo: (() => void)[] = [];
const calls: { cmd: string; args: Record<string, unknown> }[] = [];

// The shell's HTTP commands as a test names them, each call recorded.
function shell(commands: Record<string, (args: Record<string, unknown>) => unknown>): void {
  for (const [name, fn] of Object.entries(commands)) {
    undo.push(
      registerBrowserCommand(`plugin:http|${name}`, (args) => {
        calls.push({ cmd: name, args });
        return fn(args);
      }),
    );
  }
}

const head = { status: 200, statusText: "OK", url: "http://localhost:3000/x", headers: [["Content-Type", "application/json"]], bodyId: 7, requestId: 3 };

afterEach(() => {
  for (const u of undo.splice(0)) u();
  calls.length = 0;
  vi.unstubAllGlobals();
});

// The stand-in first: a command registered by a test of the shell's road
// takes the stand-in's name away with it when it is removed.
describe("the stand-in for a page without the shell", () => {
  function stubFetch(text: string) {
    const fetch = vi.fn(async (_url: string, init: RequestInit) => {
      const sent = init.body ? new TextDecoder().decode(init.body as Uint8Array) : null;
      return new Response(JSON.stringify({ sent, text }), { status: 200, headers: { "content-type": "application/json" } });
    });
    vi.stubGlobal("fetch", fetch);
    return fetch;
  }

  it("answers the short road", async () => {
    stubFetch("ok");
    const response = await sendHttp({ method: "POST", url: "http://localhost:3000/x", headers: [], body: encode("héllo") });
    expect(JSON.parse(bodyText(response))).toEqual({ sent: "héllo", text: "ok" });
  });

  it("still answers the four steps with bytes as lists of numbers", async () => {
    const { invoke } = await import("../native/bridge");
    stubFetch("ok");
    const requestId = await invoke<number>("plugin:http|fetch", { method: "POST", url: "http://localhost:3000/x", headers: [], data: [104, 105] });
    expect(typeof requestId).toBe("number");
    const sent = await invoke<{ status: number; bodyId: number }>("plugin:http|fetch_send", { requestId });
    expect(sent.status).toBe(200);
    const bytes: number[] = [];
    for (;;) {
      const chunk = await invoke<number[]>("plugin:http|fetch_read_body", { bodyId: sent.bodyId });
      if (chunk.at(-1) === 1) break;
      bytes.push(...chunk.slice(0, -1));
    }
    expect(JSON.parse(new TextDecoder().decode(Uint8Array.from(bytes)))).toEqual({ sent: "hi", text: "ok" });
  });

  it("refuses to read as it opens a request it does not send", async () => {
    const { invoke } = await import("../native/bridge");
    stubFetch("ok");
    await expect(invoke("plugin:http|fetch", { method: "GET", url: "http://localhost:3000/x", headers: [], read: "base64" })).rejects.toThrow(/read/);
  });

  it.each([
    [{ data: [1], dataBase64: "aGk=" }],
    [{ dataBase64: "aGk" }],
  ])("refuses a body given as %j", async (body) => {
    const { invoke } = await import("../native/bridge");
    stubFetch("ok");
    await expect(invoke("plugin:http|fetch", { method: "POST", url: "http://localhost:3000/x", headers: [], ...body, send: true })).rejects.toThrow(/dataBase64/);
  });
});

describe("an exchange over the shell's bridge", () => {
  it("opens, sends and takes a body that came whole in one call, the body going as Base64", async () => {
    shell({ fetch: () => ({ ...head, piece: { bytes: bytesToBase64(encode('{"data":"é"}')), end: true } }) });
    const response = await sendHttp({ method: "PATCH", url: "http://localhost:3000/x", headers: [["A", "b"]], body: encode('{"n":"é"}') });
    expect(calls.map((c) => c.cmd)).toEqual(["fetch"]);
    expect(calls[0]?.args).toEqual({
      method: "PATCH",
      url: "http://localhost:3000/x",
      headers: [["A", "b"]],
      data: null,
      dataBase64: bytesToBase64(encode('{"n":"é"}')),
      send: true,
      read: "base64",
    });
    expect(response.status).toBe(200);
    expect(response.headers.get("content-type")).toBe("application/json");
    expect(bodyText(response)).toBe('{"data":"é"}');
  });

  it("reads the rest of a body after the piece that came with the head, to the end told with its last bytes", async () => {
    const pieces = [
      { bytes: bytesToBase64(encode('"é"')), end: false },
      { bytes: bytesToBase64(encode("}")), end: true },
    ];
    shell({ fetch: () => ({ ...head, piece: { bytes: bytesToBase64(encode('{"data":')), end: false } }), fetch_read_body: () => pieces.shift() });
    const response = await sendHttp({ method: "GET", url: "http://localhost:3000/x", headers: [] });
    expect(calls.map((c) => c.cmd)).toEqual(["fetch", "fetch_read_body", "fetch_read_body"]);
    expect(calls[1]?.args).toEqual({ bodyId: 7, encoding: "base64" });
    expect(bodyText(response)).toBe('{"data":"é"}');
  });

  it("sends no body as null and reads nothing for a status without one", async () => {
    shell({ fetch: () => ({ ...head, status: 204 }) });
    const response = await sendHttp({ method: "DELETE", url: "http://localhost:3000/x", headers: [] });
    expect(calls.map((c) => c.cmd)).toEqual(["fetch"]);
    expect(calls[0]?.args).toMatchObject({ data: null, dataBase64: null });
    expect(response.body).toEqual(new Uint8Array());
  });

  it.each([
    ["a head without its body id", { status: 200, requestId: 3 }, [{ cmd: "fetch_cancel", args: { requestId: 3 } }]],
    ["a head with no request id", { status: "200" }, []],
  ])("%s is a transport failure, the request let go when it can be named", async (_, answer, after) => {
    shell({ fetch: () => answer, fetch_cancel: () => null });
    await expect(sendHttp({ method: "GET", url: "http://localhost:3000/x", headers: [] })).rejects.toBeInstanceOf(TransportError);
    await vi.waitFor(() => expect(calls.slice(1)).toEqual(after));
  });

  it.each([
    ["not Base64", { bytes: "e30", end: true }],
    ["a list of numbers", [123, 125, 1]],
    ["without its end", { bytes: "e30=" }],
    ["missing", undefined],
  ])("body bytes that are %s fail the exchange and let the body go", async (_, piece) => {
    shell({ fetch: () => ({ ...head, piece }), fetch_cancel_body: () => null });
    await expect(sendHttp({ method: "GET", url: "http://localhost:3000/x", headers: [] })).rejects.toBeInstanceOf(TransportError);
    await vi.waitFor(() => expect(calls.at(-1)).toEqual({ cmd: "fetch_cancel_body", args: { bodyId: 7 } }));
  });
});
