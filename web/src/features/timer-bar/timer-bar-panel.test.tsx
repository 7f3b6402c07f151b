import { act, fireEvent, render, screen } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";

import "../../test/cleanup";
import { useAuthStore } from "../../stores/auth-store";
import { useTimerStore } from "../../timer/timer-store";
import { fake } from "../../windows/testing/fake-bridge";
import { usePickerLists } from "../../work-context/sync";
import { order, service } from "./testing/bar-doubles";
import { pass, running, useBarFixture, visibleState, win } from "./testing/bar-fixture";
import { TimerBar } from "./timer-bar";

vi.mock("../../native/bridge", async () => (await import("../../windows/testing/fake-bridge")).bridgeModule);
vi.mock("../../api/client", async (importOriginal) => (await import("./testing/bar-doubles")).apiClientDouble(await importOriginal<typeof import("../../api/client")>()));
vi.mock("../../work-context/start-tracking", async () => (await import("./testing/bar-doubles")).startTrackingDouble());

useBarFixture();

describe("the task panel", () => {
  const tasks = [
    { id: "t1", title: "Design the checkout flow", projectId: "p1", projectName: "Harbor web shop", entityType: "task" as const, parentTitle: "" },
    { id: "t2", title: "Atlas review", projectId: "p3", projectName: "Atlas", entityType: "task" as const, parentTitle: "" },
  ];
  const subtasks = [
    { id: "s1", title: "Copy", projectId: "p1", projectName: "Harbor web shop", entityType: "subtask" as const, parentTitle: "Design the checkout flow" },
  ];
  const suggesting = (candidateIds: string[]) =>
    running("productive", 10, {
      attributionEnabled: true,
      attributionSource: "suggest",
      attributionSuggestion: { projectId: "p1", label: "Harbor web shop", candidateIds, altProjectId: null, altLabel: null },
    });

  beforeEach(() => usePickerLists.setState({ tasks, subtasks, projectNames: { p1: "Harbor web shop", p3: "Atlas" } }));

  const openPanel = async () => {
    fireEvent.click(screen.getByRole("button", { name: "Harbor web shop?" }));
    await pass(0);
    return screen.getByRole("dialog", { name: "Choose a task" });
  };

  it("opens with every entry when no candidate matches, grows the window and searches", async () => {
    suggesting(["elsewhere"]);
    render(<TimerBar />);
    const panel = await openPanel();
    expect(win.outer.height).toBe(280);
    expect(screen.getByRole("searchbox")).toHaveFocus();
    expect(panel).toHaveTextContent("My tasks");
    expect(panel).toHaveTextContent("My subtasks");
    expect(screen.getAllByRole("listitem")).toHaveLength(3);
    fireEvent.change(screen.getByRole("searchbox"), { target: { value: "atlas" } });
    expect(screen.getAllByRole("listitem")).toHaveLength(1);
    fireEvent.change(screen.getByRole("searchbox"), { target: { value: "zzz" } });
    expect(panel).toHaveTextContent("No open tasks assigned to you");
  });

  it.each([
    { name: "a task of the suggested project is a confirmation", pick: "Copy", action: "confirm", id: "s1", type: "subtask", project: "p1" },
    { name: "a task of another project is a reattribution", pick: "Atlas review", action: "reattribute", id: "t2", type: "task", project: "p3" },
  ])("$name; both pin the task and close the panel", async ({ pick, action, id, type, project }) => {
    suggesting([]);
    fake.handle("take_attribution_signal", () => ({ signal_type: "domain", signal_value: "shop.example" }));
    render(<TimerBar />);
    await openPanel();
    fireEvent.click(screen.getByRole("button", { name: new RegExp(`^${pick}`) }));
    await pass(0);
    expect(service.posts).toEqual([
      { path: "/attribution-signals/confirm", body: { signal_type: "domain", signal_value: "shop.example", entity_id: id, project_id: project } },
    ]);
    expect(fake.commands("record_attribution_action").map((c) => c.args)).toEqual([{ action, target: id }]);
    expect(fake.commands("set_pinned_task").at(-1)?.args).toMatchObject({ taskId: id, entityType: type, projectId: project });
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(win.outer.height).toBe(40);
    expect(useTimerStore.getState().attributionSource).toBe("pin");
  });

  it("unpins back to automatic attribution", async () => {
    running("productive", 10, { attributionEnabled: true });
    useTimerStore.getState().setPinnedTask({ taskId: "t1", taskTitle: "Design the checkout flow", projectId: "p1", entityType: "task" });
    render(<TimerBar />);
    fireEvent.click(screen.getByRole("button", { name: "Design the checkout flow" }));
    await pass(0);
    expect(screen.getByRole("button", { current: true })).toHaveAccessibleName(/^Design the checkout flow/);
    fireEvent.click(screen.getByRole("button", { name: "Unpin — back to auto" }));
    await pass(0);
    expect(fake.commands("record_attribution_action").map((c) => c.args)).toEqual([{ action: "dismiss", target: null }]);
    expect(useTimerStore.getState().attributionSource).toBe("none");
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("goes away with attribution, and closes when the window loses the focus", async () => {
    suggesting([]);
    render(<TimerBar />);
    await openPanel();
    act(() => window.dispatchEvent(new Event("blur")));
    expect(screen.queryByRole("dialog")).toBeNull();
    await openPanel();
    act(() => useTimerStore.getState().applyAttributionEnabled(false));
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(screen.queryByRole("button", { name: /No task matched|Harbor/ })).toBeNull();
    await pass(0);
    expect(win.outer.height).toBe(40);
  });
});

describe("duties", () => {
  it("opens the dashboard once, for the onboarding there, and refreshes no goals meanwhile", async () => {
    useAuthStore.getState().setEmployee({ onboarding_completed: false });
    const { rerender } = render(<TimerBar />);
    await pass(0);
    rerender(<TimerBar />);
    await pass(300_000);
    expect(fake.commands("plugin:webview|create_webview_window")).toHaveLength(1);
    expect(service.posts).toEqual([]);
    expect(visibleState()).toEqual(["ONBOARDING..."]);
  });
});

describe("auto-hide and sign-out", () => {
  it("hides for the dashboard and comes back on top once the dashboard is gone", async () => {
    let labels = ["main", "dashboard"];
    fake.handle("plugin:window|get_all_windows", () => labels);
    running("productive", 10);
    render(<TimerBar />);
    act(() => fake.deliver("timer-auto-hide", { hide: true }));
    await pass(2_000);
    expect(fake.commands("plugin:window|hide")).toHaveLength(1);
    expect(fake.commands("plugin:window|show")).toHaveLength(0);
    labels = ["main"];
    await pass(1_000);
    expect(fake.commands("plugin:window|show")).toHaveLength(1);
    const checks = fake.commands("plugin:window|get_all_windows").length;
    await pass(3_000);
    expect(fake.commands("plugin:window|get_all_windows")).toHaveLength(checks);
  });

  it("comes back as soon as the shell tells of the dashboard's end, and looks at the windows less often the longer it hides", async () => {
    fake.handle("plugin:window|get_all_windows", () => ["main", "dashboard"]);
    running("productive", 10);
    render(<TimerBar />);
    act(() => fake.deliver("timer-auto-hide", { hide: true }));
    const checks = () => fake.commands("plugin:window|get_all_windows").length;
    // Looked at after 1, 3, 7, 15, 31 and 61 s: the pauses double up to half a minute.
    await pass(61_000);
    expect(checks()).toBe(6);
    await pass(30_000);
    expect(checks()).toBe(7);
    act(() => fake.deliver("destroyed", { label: "settings" }));
    await pass(0);
    expect(fake.commands("plugin:window|show")).toHaveLength(0);
    act(() => fake.deliver("destroyed", { label: "dashboard" }));
    await pass(0);
    expect(fake.commands("plugin:window|show")).toHaveLength(1);
    await pass(60_000);
    expect(checks()).toBe(7);
  });

  it("signs out in order: engine, monitor, dashboard, hidden login shape, session, shown", async () => {
    running("productive", 10);
    render(<TimerBar />);
    fake.calls = [];
    fake.onSend = (s) => order.push(`send ${s.event}${s.target ? ` to ${s.target}` : ""}`);
    fireEvent.click(screen.getByRole("button", { name: "Logout" }));
    await pass(0);
    const windowSteps = fake.calls
      .map((c) => c.cmd)
      .filter((c) => /stop_activity_monitor|plugin:window\|(hide|show|center)$/.test(c));
    expect(order.slice(0, 2)).toEqual(["stop engine", "send auth-logout to dashboard"]);
    expect(windowSteps).toEqual([
      "stop_activity_monitor",
      "plugin:window|hide",
      "plugin:window|center",
      "stop_activity_monitor",
      "plugin:window|show",
    ]);
    expect(useAuthStore.getState().isAuthenticated).toBe(false);
  });
});
