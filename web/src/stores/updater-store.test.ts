// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";

import { emit, listen } from "../native/bridge";
import { INITIAL_UPDATER, installUpdaterMirror, updateStatusFields, useUpdaterStore } from "./updater-store";

afterEach(() => useUpdaterStore.setState(INITIAL_UPDATER));

describe("updateStatusFields", () => {
  it.each<[string, unknown, unknown]>([
    ["a full payload", { status: "ready", version: "1.27.0", notes: "Fixes", progress: 100 }, { status: "ready", version: "1.27.0", notes: "Fixes", progress: 100 }],
    ["cleared fields", { status: "uptodate", version: null, notes: null, progress: -1 }, { status: "uptodate", version: null, notes: null, progress: -1 }],
    ["a status alone", { status: "error" }, { status: "error" }],
    ["fields of the wrong kind", { status: "downloading", version: 3, progress: "50" }, { status: "downloading" }],
    ["an unknown status", { status: "installing", version: "2.0.0" }, null],
    ["no payload", null, null],
  ])("%s", (_what, payload, want) => {
    expect(updateStatusFields(payload)).toEqual(want);
  });
});

describe("installUpdaterMirror", () => {
  it("asks the timer window once it listens, then takes what it hears", async () => {
    const asked: unknown[] = [];
    const stopAsk = await listen("update-status-request", (e) => asked.push(e.payload));
    const stop = installUpdaterMirror();
    await Promise.resolve();
    await Promise.resolve();
    expect(asked).toEqual([{}]);

    await emit("update-status", { status: "ready", version: "1.27.0", notes: null, progress: 100 });
    expect(useUpdaterStore.getState()).toMatchObject({ status: "ready", version: "1.27.0", progress: 100 });
    await emit("update-status", { status: "bogus" });
    expect(useUpdaterStore.getState().status).toBe("ready");

    await emit("focus", { focused: true });
    await emit("focus", { focused: false });
    expect(asked).toHaveLength(2);

    stop();
    await emit("update-status", { status: "error" });
    expect(useUpdaterStore.getState().status).toBe("ready");
    stopAsk();
  });
});
