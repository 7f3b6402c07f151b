import { afterEach, describe, expect, it, vi } from "vitest";

import type { BridgeEvent } from "./bridge-backend";
import {
  browserWindowLabel,
  createBrowserBackend,
  createBrowserCommands,
  type BrowserBackend,
} from "./browser-backend";

const open: BrowserBackend[] = [];
let channelCount = 0;

// Each test gets a channel of its own, so tabs of one test never hear another's.
function tabs(...labels: string[]) {
  const channelName = `corvane-test-${++channelCount}`;
  const commands = createBrowserCommands();
  const made = labels.map((label) => createBrowserBackend({ label, commands, channelName }));
  open.push(...made);
  return { commands, tabs: made };
}

function next<T>(tab: BrowserBackend, event: string): Promise<BridgeEvent<T>> {
  return new Promise((resolve) => {
    const stop = tab.listen(event, (e) => {
      stop();
      resolve(e as BridgeEvent<T>);
    });
  });
}

afterEach(() => {
  for (const tab of open.splice(0)) tab.close();
});

describe("browser bridge: window label", () => {
  it.each([
    ["", "main"],
    ["?window=dashboard", "dashboard"],
    ["?lang=bg&window=dashboard", "dashboard"],
    ["?window=main", "main"],
    ["?window=Dashboard", "main"],
    ["?window=other", "main"],
  ])("%s -> %s", (search, label) => {
    expect(browserWindowLabel(search)).toBe(label);
  });
});

describe("browser bridge: commands", () => {
  it("answers through registered handlers and refuses unknown names", async () => {
    const { commands, tabs: [main] } = tabs("main");
    commands.register("greet", (args) => `Hello, ${String(args.name)}! Welcome to Corvane.`);
    commands.register("stop_activity_monitor", () => undefined);

    await expect(main!.invoke("greet", { name: "Ada" })).resolves.toBe("Hello, Ada! Welcome to Corvane.");
    await expect(main!.invoke("stop_activity_monitor", {})).resolves.toBeNull();
    await expect(main!.invoke("nope", {})).rejects.toThrow(new Error("command nope not found"));
  });

  it("turns a handler's failure into a rejection with its text", async () => {
    const { commands, tabs: [main] } = tabs("main");
    commands.register("thrown_error", () => {
      throw new Error("recording could not start");
    });
    commands.register("rejected_text", () => Promise.reject("not available in this build"));

    await expect(main!.invoke("thrown_error", {})).rejects.toThrow(new Error("recording could not start"));
    await expect(main!.invoke("rejected_text", {})).rejects.toThrow(new Error("not available in this build"));
  });

  it("passes arguments and replies through JSON, as the shell does", async () => {
    const { commands, tabs: [main] } = tabs("main");
    let seen: unknown;
    commands.register("set_pinned_task", (args) => {
      seen = args;
      return { at: new Date(Date.UTC(2024, 0, 2)), dropped: undefined };
    });
    const args = { taskId: "t1", when: new Date(Date.UTC(2024, 0, 1)), skip: undefined };

    await expect(main!.invoke("set_pinned_task", args)).resolves.toEqual({ at: "2024-01-02T00:00:00.000Z" });
    expect(seen).toEqual({ taskId: "t1", when: "2024-01-01T00:00:00.000Z" });
    expect(seen).not.toBe(args);
  });

  it("unregisters only its own registration", async () => {
    const { commands, tabs: [main] } = tabs("main");
    const stopOld = commands.register("greet", () => "old");
    const stopNew = commands.register("greet", () => "new");
    stopOld();
    await expect(main!.invoke("greet", {})).resolves.toBe("new");
    stopNew();
    await expect(main!.invoke("greet", {})).rejects.toThrow("command greet not found");
  });
});

describe("browser bridge: events", () => {
  it("brings an emit to the sender's own listeners, after emit returns", async () => {
    const { tabs: [main] } = tabs("main");
    const heard = vi.fn();
    main!.listen("theme-changed", heard);

    const sent = main!.emit("theme-changed", { theme: "light" });
    expect(heard).not.toHaveBeenCalled();
    await sent;
    expect(heard).toHaveBeenCalledWith({ event: "theme-changed", payload: { theme: "light" } });
  });

  it("filters emitTo by label in the sender's own tab", async () => {
    const { tabs: [main] } = tabs("main");
    const heard = vi.fn();
    main!.listen("auth-request", heard);

    await main!.emitTo("dashboard", "auth-request", {});
    expect(heard).not.toHaveBeenCalled();
    await main!.emitTo("main", "auth-request", {});
    expect(heard).toHaveBeenCalledTimes(1);
  });

  it("refuses a payload that is not JSON", async () => {
    const { tabs: [main] } = tabs("main");
    await expect(main!.emit("timer-update", { big: 1n })).rejects.toThrow(/payload of timer-update is not JSON/);
  });

  it("stops hearing after unlisten", async () => {
    const { tabs: [main] } = tabs("main");
    const heard = vi.fn();
    const stop = main!.listen("shifts-changed", heard);
    await main!.emit("shifts-changed");
    stop();
    stop();
    await main!.emit("shifts-changed");
    expect(heard).toHaveBeenCalledTimes(1);
    expect(heard).toHaveBeenCalledWith({ event: "shifts-changed", payload: null });
  });

  it("carries events between two tabs over the channel, by target", async () => {
    const { tabs: [main, dashboard] } = tabs("main", "dashboard");
    const dashboardHeard: string[] = [];
    const mainHeard: string[] = [];
    dashboard!.listen("auth-sync", (e) => dashboardHeard.push(String((e.payload as { tenantId: string }).tenantId)));
    main!.listen("auth-sync", (e) => mainHeard.push(String((e.payload as { tenantId: string }).tenantId)));

    // To the other tab only, to the sender only, then to all; the channel
    // keeps order, so the last one's arrival means the others have arrived.
    const done = next(dashboard!, "barrier");
    await main!.emitTo("dashboard", "auth-sync", { tenantId: "to-dashboard" });
    await main!.emitTo("main", "auth-sync", { tenantId: "to-main" });
    await main!.emit("auth-sync", { tenantId: "to-all" });
    await main!.emit("barrier");
    await done;

    expect(dashboardHeard).toEqual(["to-dashboard", "to-all"]);
    expect(mainHeard).toEqual(["to-main", "to-all"]);
  });

  it("ignores malformed messages on the channel", async () => {
    const { tabs: [main] } = tabs("main");
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const heard = vi.fn();
    main!.listen("auth-logout", heard);
    const done = next(main!, "barrier");

    const stranger = new BroadcastChannel(`corvane-test-${channelCount}`);
    stranger.postMessage("auth-logout");
    stranger.postMessage({ event: "auth-logout", target: 7 });
    stranger.postMessage({ event: "barrier", payload: null, target: null });
    await done;
    stranger.close();

    expect(heard).not.toHaveBeenCalled();
    expect(warn).toHaveBeenCalledTimes(2);
    warn.mockRestore();
  });
});

describe("browser bridge: events sent on request", () => {
  it("a tab that starts to listen hears the last one another tab sent to all, once", async () => {
    const { tabs: [main, dashboard] } = tabs("main", "dashboard");
    // Sent before the dashboard listens; the theme, sent last, tells they have all gone by.
    const gone = next(dashboard!, "theme-changed");
    await main!.emit("timer-update", { elapsedSeconds: 1 });
    await main!.emit("timer-update", { elapsedSeconds: 2 });
    await main!.emit("theme-changed", { theme: "dark" });
    await gone;
    const heard: unknown[] = [];
    dashboard!.listen("timer-update", (e) => heard.push(e.payload));
    dashboard!.listen("theme-changed", (e) => heard.push(e.payload));
    await vi.waitFor(() => expect(heard).toEqual([{ elapsedSeconds: 2 }]));
    // A second listener in the same tab asks nothing more.
    dashboard!.listen("timer-update", (e) => heard.push(e.payload));
    await main!.emit("timer-update", { elapsedSeconds: 3 });
    await vi.waitFor(() => expect(heard).toEqual([{ elapsedSeconds: 2 }, { elapsedSeconds: 3 }, { elapsedSeconds: 3 }]));
  });
});
