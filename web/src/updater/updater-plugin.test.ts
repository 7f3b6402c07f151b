// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";

import { emit, registerBrowserCommand } from "../native/bridge";
import { shellUpdater, type DownloadEvent } from "./updater-plugin";

const stops: Array<() => void> = [];
afterEach(() => stops.splice(0).forEach((stop) => stop()));

describe("the shell's updater", () => {
  it.each([
    [null, null],
    [{ rid: 4, currentVersion: "1.26.0", version: "1.27.0", date: null, body: "" }, { rid: 4, version: "1.27.0", notes: null }],
    [{ rid: 5, currentVersion: "1.26.0", version: "1.27.0", date: null, body: "- fixes" }, { rid: 5, version: "1.27.0", notes: "- fixes" }],
  ])("reads the check's answer %j", async (reply, expected) => {
    const asked: unknown[] = [];
    stops.push(
      registerBrowserCommand("plugin:updater|check", (args) => {
        asked.push(args);
        return reply;
      }),
    );
    await expect(shellUpdater.check(30_000)).resolves.toEqual(expected);
    expect(asked).toEqual([{ timeout: 30_000 }]);
  });

  it("hears the progress of its own download only, and stops listening after it", async () => {
    stops.push(
      registerBrowserCommand("plugin:updater|download", async (args) => {
        const rid = Number(args.rid);
        await emit("updater-download", { rid, event: "Started", data: { contentLength: 10 } });
        await emit("updater-download", { rid: rid + 1, event: "Progress", data: { chunkLength: 99 } });
        await emit("updater-download", { rid, event: "Progress", data: { chunkLength: 4 } });
        await emit("updater-download", { rid, event: "Finished" });
        return null;
      }),
    );
    const heard: DownloadEvent[] = [];
    await shellUpdater.download({ rid: 7, version: "1.27.0", notes: null }, (e) => heard.push(e));
    await emit("updater-download", { rid: 7, event: "Progress", data: { chunkLength: 1 } });
    expect(heard).toEqual([
      { event: "Started", contentLength: 10 },
      { event: "Progress", chunkLength: 4 },
      { event: "Finished" },
    ]);
  });
});
