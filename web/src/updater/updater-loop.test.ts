// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { INITIAL_UPDATER, useUpdaterStore, type UpdaterFields } from "../stores/updater-store";
import { createUpdaterLoop, type UpdaterLoopDeps } from "./updater-loop";
import type { DownloadEvent, FoundUpdate, UpdaterPlugin } from "./updater-plugin";

const S = 1000;
const MIN = 60 * S;

// What the service's feed answers at each check, in order.
type Answer =
  | "offline"
  | "current"
  | { version: string; contentLength?: number | null; chunks?: number[]; downloadFails?: boolean };

type Step = { at: number } | { event: "update-status-request" | "update-check-request" | "update-install-request" };

type Case = {
  name: string;
  answers: Answer[];
  steps: Step[];
  timerRunning?: boolean;
  installFails?: boolean;
  published: string[];
  calls?: string[];
};

function describeFields(f: UpdaterFields): string {
  const parts: string[] = [f.status];
  if (f.status === "downloading" && f.progress === -1) parts.push(String(f.version));
  if (f.progress !== -1) parts.push(String(f.progress));
  return parts.join(" ");
}

function harness(c: Case) {
  const published: string[] = [];
  const calls: string[] = [];
  const handlers = new Map<string, () => void>();
  const answers = [...c.answers];
  let rid = 0;
  let running = c.timerRunning ?? false;

  const plugin: UpdaterPlugin = {
    async check() {
      const answer = answers.shift() ?? "current";
      calls.push("check");
      if (answer === "offline") throw new Error("network unreachable");
      if (answer === "current") return null;
      rid += 1;
      return { rid, version: answer.version, notes: `notes ${answer.version}` };
    },
    async download(update: FoundUpdate, onEvent: (e: DownloadEvent) => void) {
      calls.push(`download ${update.rid}`);
      const answer = c.answers.find((a) => typeof a === "object" && a.version === update.version);
      const spec = typeof answer === "object" ? answer : { version: update.version };
      onEvent({ event: "Started", contentLength: spec.contentLength === undefined ? 100 : spec.contentLength });
      for (const chunkLength of spec.chunks ?? [100]) onEvent({ event: "Progress", chunkLength });
      if (spec.downloadFails) throw new Error("signature does not verify");
      onEvent({ event: "Finished" });
    },
    async install(update) {
      calls.push(`install ${update.rid}`);
      if (c.installFails) throw new Error("disk full");
    },
    async release(update) {
      calls.push(`release ${update.rid}`);
    },
    async restart() {
      calls.push("restart");
    },
  };

  const deps: UpdaterLoopDeps = {
    plugin,
    timer: {
      isRunning: () => running,
      stop: async () => {
        calls.push("timer stop");
        await Promise.resolve();
        running = false;
        calls.push("timer flushed");
      },
      resume: () => {
        calls.push("timer resume");
        running = true;
      },
    },
    stopMonitor: async () => {
      calls.push("stop_activity_monitor");
      return null;
    },
    send: (fields) => published.push(describeFields(fields)),
    subscribe: (name, handler) => {
      handlers.set(name, handler);
      return () => handlers.delete(name);
    },
    now: () => Date.now(),
    log: () => undefined,
  };
  return { loop: createUpdaterLoop(deps), published, calls, handlers };
}

const CASES: Case[] = [
  {
    name: "with no network the first check fails and the next runs 10 min later",
    answers: ["offline", "offline"],
    steps: [{ at: 14 * S }, { at: 15 * S }, { at: 15 * S + 10 * MIN - 1 }, { at: 15 * S + 10 * MIN }],
    published: ["idle", "checking", "error", "checking", "error"],
    calls: ["check", "check"],
  },
  {
    name: "a failed check is retried at the 30-minute tick when that comes first",
    answers: ["current", "offline", "current"],
    steps: [{ at: 15 * S }, { at: 25 * MIN }, { event: "update-check-request" }, { at: 15 * S + 30 * MIN }, { at: 40 * MIN }],
    published: ["idle", "checking", "uptodate", "checking", "error", "checking", "uptodate"],
    calls: ["check", "check", "check"],
  },
  {
    name: "a found update downloads with rising percentages, none repeated, then is ready",
    answers: [{ version: "1.27.0", contentLength: 1000, chunks: [250, 1, 249, 400, 300] }],
    steps: [{ at: 15 * S }],
    published: ["idle", "checking", "downloading 1.27.0", "downloading 25", "downloading 50", "downloading 90", "downloading 100", "ready 100"],
    calls: ["check", "download 1"],
  },
  {
    name: "a download of unknown size shows no percentage until ready",
    answers: [{ version: "1.27.0", contentLength: null, chunks: [500, 500] }],
    steps: [{ at: 15 * S }],
    published: ["idle", "checking", "downloading 1.27.0", "ready 100"],
  },
  {
    name: "with an update ready, a check finding the same version keeps it and downloads nothing",
    answers: [{ version: "1.27.0" }, { version: "1.27.0" }],
    steps: [{ at: 15 * S }, { at: 15 * S + 30 * MIN }],
    published: ["idle", "checking", "downloading 1.27.0", "downloading 100", "ready 100", "ready 100"],
    calls: ["check", "download 1", "check", "release 2"],
  },
  {
    name: "with an update ready, a failing check keeps it ready",
    answers: [{ version: "1.27.0" }, "offline"],
    steps: [{ at: 15 * S }, { at: 15 * S + 30 * MIN }, { at: 15 * S + 41 * MIN }],
    published: ["idle", "checking", "downloading 1.27.0", "downloading 100", "ready 100", "ready 100"],
    calls: ["check", "download 1", "check"],
  },
  {
    name: "with an update ready, a newer version replaces it",
    answers: [{ version: "1.27.0" }, { version: "1.28.0" }],
    steps: [{ at: 15 * S }, { at: 15 * S + 30 * MIN }],
    published: ["idle", "checking", "downloading 1.27.0", "downloading 100", "ready 100", "downloading 1.28.0", "downloading 100", "ready 100"],
    calls: ["check", "download 1", "check", "release 1", "download 2"],
  },
  {
    name: "a download whose signature fails is an error and is retried",
    answers: [{ version: "1.27.0", chunks: [100], downloadFails: true }, "current"],
    steps: [{ at: 15 * S }, { at: 15 * S + 10 * MIN }],
    published: ["idle", "checking", "downloading 1.27.0", "downloading 100", "error 100", "checking 100", "uptodate"],
    calls: ["check", "download 1", "release 1", "check"],
  },
  {
    name: "a status request 5 min after a check only answers; 11 min after an up-to-date check it checks again",
    answers: ["current", "current"],
    steps: [{ at: 15 * S }, { at: 5 * MIN }, { event: "update-status-request" }, { at: 11 * MIN + 16 * S }, { event: "update-status-request" }],
    published: ["idle", "checking", "uptodate", "uptodate", "uptodate", "checking", "uptodate"],
    calls: ["check", "check"],
  },
  {
    name: "installing while the timer runs flushes it and stops the monitor before installing and restarting",
    answers: [{ version: "1.27.0" }],
    timerRunning: true,
    steps: [{ at: 15 * S }, { event: "update-install-request" }, { event: "update-install-request" }, { at: 16 * S }],
    published: ["idle", "checking", "downloading 1.27.0", "downloading 100", "ready 100"],
    calls: ["check", "download 1", "timer stop", "timer flushed", "stop_activity_monitor", "install 1", "restart"],
  },
  {
    name: "installing while the timer is stopped installs at once",
    answers: [{ version: "1.27.0" }],
    steps: [{ at: 15 * S }, { event: "update-install-request" }, { at: 16 * S }],
    published: ["idle", "checking", "downloading 1.27.0", "downloading 100", "ready 100"],
    calls: ["check", "download 1", "install 1", "restart"],
  },
  {
    name: "a failed install is an error and tracking goes on",
    answers: [{ version: "1.27.0" }],
    timerRunning: true,
    installFails: true,
    steps: [{ at: 15 * S }, { event: "update-install-request" }, { at: 16 * S }],
    published: ["idle", "checking", "downloading 1.27.0", "downloading 100", "ready 100", "error 100"],
    calls: ["check", "download 1", "timer stop", "timer flushed", "stop_activity_monitor", "install 1", "timer resume"],
  },
  {
    name: "an install request without a downloaded update is an error and starts a check",
    answers: ["current"],
    steps: [{ at: 1 * S }, { event: "update-install-request" }, { at: 2 * S }],
    published: ["idle", "error", "checking", "uptodate"],
    calls: ["check"],
  },
];

describe("the updater loop", () => {
  beforeEach(() => {
    vi.useFakeTimers({ now: 0 });
    useUpdaterStore.setState(INITIAL_UPDATER);
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  it.each(CASES)("$name", async (c) => {
    const { loop, published, calls, handlers } = harness(c);
    const stop = loop.begin();
    for (const step of c.steps) {
      if ("at" in step) await vi.advanceTimersByTimeAsync(step.at - Date.now());
      else {
        handlers.get(step.event)?.();
        await vi.advanceTimersByTimeAsync(0);
      }
    }
    expect(published).toEqual(c.published);
    if (c.calls) expect(calls).toEqual(c.calls);
    stop();
  });

  it("stopping clears its timers and listeners", async () => {
    const { loop, calls, handlers } = harness({ name: "", answers: ["offline"], steps: [], published: [] });
    const stop = loop.begin();
    await vi.advanceTimersByTimeAsync(15 * S);
    stop();
    await vi.advanceTimersByTimeAsync(2 * 60 * MIN);
    expect(calls).toEqual(["check"]);
    expect(handlers.size).toBe(0);
  });
});
