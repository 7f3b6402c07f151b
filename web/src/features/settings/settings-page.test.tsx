import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { fakeHttpEachTest } from "../../test/fake-http-each-test";
import { envelope, type FakeReply } from "../../api/testing/fake-http";
import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { listen, registerBrowserCommand } from "../../native/bridge";
import { SIGNED_OUT, useAuthStore } from "../../stores/auth-store";
import { buildEmployeeCopy } from "../../stores/employee-copy";
import { useToastStore } from "../../ui/toast/toast-store";
import { INITIAL_UPDATER, useUpdaterStore } from "../../stores/updater-store";
import { useTimerStore } from "../../timer/timer-store";
import { SettingsPage } from "./settings-page";
import { renderRouted } from "../../test/render-with-queries";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

const http = fakeHttpEachTest((request) => {
  const key = `${request.method} ${request.path.replace(/^\/api\/v1/, "")}`;
  const route = routes[key];
  if (route) return route(request.json);
  if (request.method === "GET") return envelope([]);
  return { status: 404, body: { message: "Not found" } };
});
let routes: Record<string, (body: unknown) => FakeReply>;
const invoked: Array<{ cmd: string; args: Record<string, unknown> }> = [];
let nativeReplies: Record<string, (args: Record<string, unknown>) => unknown>;
const stops: Array<() => void> = [];

const NATIVE = [
  "session_diagnostics_enabled",
  "set_session_diagnostics",
  "record_correction",
  "get_rule_catalog",
  "plugin:app|version",
  "set_manual_mode",
  "set_ml_enabled",
  "set_break_override",
  "set_manual_state",
  "start_activity_monitor",
  "set_attribution_enabled",
];

beforeEach(() => {
  routes = {};
  nativeReplies = { session_diagnostics_enabled: () => false, "plugin:app|version": () => "1.26.0", get_rule_catalog: () => ({}) };
  for (const cmd of NATIVE) {
    stops.push(
      registerBrowserCommand(cmd, (args) => {
        invoked.push({ cmd, args });
        return nativeReplies[cmd]?.(args) ?? null;
      }),
    );
  }
  useAuthStore.setState({ isAuthenticated: true, employee: buildEmployeeCopy({ id: "me", name: "Mira", timezone: "Europe/Sofia", access_level: 5 }) });
  useToastStore.setState({ toasts: [] });
  useUpdaterStore.setState(INITIAL_UPDATER);
});

afterEach(() => {
  stops.splice(0).forEach((stop) => stop());
  invoked.length = 0;
  localStorage.clear();
  useAuthStore.setState(SIGNED_OUT);
  useTimerStore.getState().reset();
  useTimerStore.setState({ trackingMode: "auto", currentCategory: "", currentAppName: "", currentWindowTitle: "" });
});

function renderPage() {
  return renderRouted(<SettingsPage />);
}

const toasts = () => useToastStore.getState().toasts.map((t) => `${t.type}: ${t.message}`);
const section = (name: string) => screen.getByRole("region", { name });
const calls = (cmd: string) => invoked.filter((c) => c.cmd === cmd).map((c) => c.args);

describe("notification preferences", () => {
  it("with the master switch off shows every category off and disabled, and back on each its own value", async () => {
    let prefs: Record<string, unknown> = { email_enabled: false, email_payroll: false };
    routes["GET /employees/me/notification-preferences"] = () => envelope(prefs);
    routes["PATCH /employees/me/notification-preferences"] = (body) => {
      prefs = { ...prefs, ...(body as object) };
      return envelope(prefs);
    };
    renderPage();
    const box = section("Notification Preferences");
    const master = await within(box).findByRole("switch", { name: "Email notifications" });
    expect(master).toHaveAttribute("aria-checked", "false");
    expect(within(box).getByText("Email notifications are turned off")).toBeInTheDocument();
    for (const name of ["Time off", "Payroll & payslips", "Daily / weekly digest"]) {
      const s = within(box).getByRole("switch", { name });
      expect(s).toHaveAttribute("aria-checked", "false");
      expect(s).toBeDisabled();
    }

    await userEvent.click(master);
    await waitFor(() => expect(within(box).getByRole("switch", { name: "Time off" })).toHaveAttribute("aria-checked", "true"));
    expect(within(box).getByRole("switch", { name: "Payroll & payslips" })).toHaveAttribute("aria-checked", "false");
    expect(within(box).getByRole("switch", { name: "Daily / weekly digest" })).toHaveAttribute("aria-checked", "false");
    const patches = http.requests.filter((r) => r.method === "PATCH").map((r) => r.json);
    expect(patches).toEqual([{ email_enabled: true }]);
    expect(toasts()).toEqual(["success: Notification preferences saved"]);
  });

  it("a refused save leaves the switch as it was and says so", async () => {
    routes["GET /employees/me/notification-preferences"] = () => envelope({});
    routes["PATCH /employees/me/notification-preferences"] = () => ({ status: 500, body: { message: "boom" } });
    renderPage();
    const box = section("Notification Preferences");
    const shifts = await within(box).findByRole("switch", { name: "Shifts & schedule" });
    await userEvent.click(shifts);
    await waitFor(() => expect(toasts()).toEqual(["error: Couldn't save notification preferences"]));
    expect(shifts).toHaveAttribute("aria-checked", "true");
    expect(http.requests.filter((r) => r.method === "PATCH").map((r) => r.json)).toEqual([{ email_shifts: false }]);
  });
});

describe("activity detection", () => {
  it("a failing change of diagnostic recording leaves the switch and shows the failure", async () => {
    nativeReplies.set_session_diagnostics = () => {
      throw new Error("the folder cannot be written");
    };
    renderPage();
    const s = screen.getByRole("switch", { name: "Diagnostic recording" });
    await waitFor(() => expect(calls("session_diagnostics_enabled")).toHaveLength(1));
    await userEvent.click(s);
    await waitFor(() => expect(toasts()).toEqual(["error: Could not change diagnostic recording"]));
    expect(s).toHaveAttribute("aria-checked", "false");
    expect(calls("set_session_diagnostics")).toEqual([{ enabled: true }]);
  });

  it("turning diagnostic recording off tells that the records are deleted", async () => {
    nativeReplies.session_diagnostics_enabled = () => true;
    renderPage();
    const s = screen.getByRole("switch", { name: "Diagnostic recording" });
    await waitFor(() => expect(s).toHaveAttribute("aria-checked", "true"));
    await userEvent.click(s);
    await waitFor(() => expect(s).toHaveAttribute("aria-checked", "false"));
    expect(calls("set_session_diagnostics")).toEqual([{ enabled: false }]);
    expect(toasts()).toEqual(["success: Diagnostic recording off — the records have been deleted"]);
  });

  it("choosing a tracking mode tells the native side and the other window", async () => {
    const heard: unknown[] = [];
    stops.push(await listen("tracking-mode-changed", (e) => heard.push(e.payload)));
    renderPage();
    await userEvent.click(screen.getByRole("button", { name: "Tracking mode" }));
    await userEvent.click(screen.getByRole("option", { name: "Manual" }));
    await waitFor(() => expect(heard).toEqual([{ mode: "manual" }]));
    expect(calls("set_manual_mode")).toEqual([{ enabled: true }]);
    expect(calls("set_ml_enabled")).toEqual([{ enabled: false }]);
    expect(localStorage.getItem("corvane_tracking_mode")).toBe("manual");
    expect(screen.getByText(/Manual mode: activity is not classified/)).toBeInTheDocument();
  });

  it.each([
    ["no window classified yet sends nothing", "", "", "Waiting for activity data..."],
    ["a classified window sends the correction", "figma", "Checkout — Figma", "productive (rules)"],
  ])("a correction with %s", async (_name, appName, windowTitle, shown) => {
    useTimerStore.setState({ currentCategory: appName ? "productive" : "", classificationSource: "rules", currentAppName: appName, currentWindowTitle: windowTitle });
    renderPage();
    expect(screen.getByText(shown, { exact: false })).toBeInTheDocument();
    const idle = screen.queryByRole("button", { name: "Idle" });
    if (!appName) {
      expect(idle).toBeNull();
      return;
    }
    await userEvent.click(idle!);
    await waitFor(() => expect(calls("record_correction")).toEqual([{ appName, windowTitle, label: "idle" }]));
    expect(toasts()).toEqual(["success: Thanks — the classifier will learn from this"]);
  });
});

describe("about", () => {
  it.each([
    [{ status: "idle" }, "", false],
    [{ status: "checking" }, "Checking for updates…", true],
    [{ status: "downloading", progress: -1 }, "Downloading update…", true],
    [{ status: "downloading", progress: 42 }, "Downloading update… 42%", true],
    [{ status: "ready", version: "1.27.0", progress: 100 }, "Version 1.27.0 is ready — restart from the sidebar banner", false],
    [{ status: "uptodate" }, "You're on the latest version", false],
    [{ status: "error" }, "Update check failed — try again later", false],
  ] as const)("shows the updater's %j", (fields, text, busy) => {
    useUpdaterStore.setState(fields);
    renderPage();
    const about = section("About");
    expect(within(about).getByRole("status")).toHaveTextContent(text === "" ? /^$/ : text);
    expect(within(about).getByRole("button", { name: "Check for updates" }).hasAttribute("disabled")).toBe(busy);
  });

  it("asks the timer window for a check", async () => {
    const heard: unknown[] = [];
    stops.push(await listen("update-check-request", (e) => heard.push(e.payload)));
    renderPage();
    await userEvent.click(screen.getByRole("button", { name: "Check for updates" }));
    await waitFor(() => expect(heard).toEqual([{}]));
  });
});

describe("the change log", () => {
  it("tags the installed version and shows service markdown only as safe text", async () => {
    routes["GET /changelog.json"] = () => ({
      status: 200,
      body: [
        { version: "1.27.0", date: "2026-04-02", notes: "- Faster sync <img src=x onerror=alert(1)>\n- [Details](javascript:alert(1))" },
        { version: "1.26.0", date: "2026-03-10", notes: "**Initial** release <script>alert(1)</script>\nsecond line\r\nthird line" },
      ],
    });
    renderPage();
    await waitFor(() => expect(within(section("About")).getByText("1.26.0")).toBeInTheDocument());
    await userEvent.click(screen.getByRole("button", { name: "Changelog" }));
    const dialog = screen.getByRole("dialog", { name: "What's new" });
    const entries = await within(dialog).findAllByRole("listitem", { name: undefined });
    const releases = entries.filter((li) => li.querySelector("h3"));
    expect(releases.map((li) => li.querySelector("h3")?.textContent)).toEqual(["v1.27.0", "v1.26.0"]);
    expect(within(releases[1]!).getByText("Installed")).toBeInTheDocument();
    expect(within(releases[0]!).queryByText("Installed")).toBeNull();
    expect(within(releases[1]!).getByText("Mar 10, 2026")).toBeInTheDocument();
    expect(dialog.querySelector("img, script")).toBeNull();
    expect(dialog).toHaveTextContent("<img src=x onerror=alert(1)>");
    expect(within(dialog).getByText("Details")).not.toHaveAttribute("href");
    expect(within(releases[1]!).getByText("Initial").tagName).toBe("STRONG");
    expect(releases[1]!.querySelectorAll("p br")).toHaveLength(2);
  });

  it("says when the feed cannot be read", async () => {
    routes["GET /changelog.json"] = () => ({ status: 503, body: {} });
    renderPage();
    await userEvent.click(screen.getByRole("button", { name: "Changelog" }));
    expect(await screen.findByText("Couldn't load the release notes. Please try again later.")).toBeInTheDocument();
  });
});

describe("the time zone", () => {
  it("sends the chosen zone, keeps it in the session and tells the timer window", async () => {
    const heard: unknown[] = [];
    stops.push(await listen("timezone-changed", () => heard.push("timezone-changed")));
    routes["PATCH /employees/me/timezone"] = (body) => envelope({ _id: "me", ...(body as object) });
    renderPage();
    const box = section("Application");
    await userEvent.click(within(box).getByRole("button", { name: /Your time zone/ }));
    await userEvent.type(screen.getByRole("searchbox"), "Lisbon");
    await userEvent.click(screen.getByRole("option", { name: /Lisbon/ }));
    await waitFor(() => expect(toasts()).toEqual(["success: Timezone updated"]));
    expect(http.requests.filter((r) => r.method === "PATCH").map((r) => r.json)).toEqual([{ timezone: "Europe/Lisbon" }]);
    expect(useAuthStore.getState().employee?.timezone).toBe("Europe/Lisbon");
    await waitFor(() => expect(heard).toEqual(["timezone-changed"]));
  });
});


describe("how AI employees address the user", () => {
  it.each([
    ["  Ana  ", { form_of_address: "Ana" }, 200, "success: Form of address saved"],
    ["   ", { form_of_address: null }, 200, "success: Form of address saved"],
    ["Her Majesty", { form_of_address: "Her Majesty" }, 400, "error: form_of_address is not allowed"],
  ])("saving %j sends %j", async (typed, sent, status, toast) => {
    routes["GET /employees/me"] = () => envelope({ _id: "me", name: "Mira", form_of_address: "Mira" });
    routes["PATCH /employees/me"] = (body) =>
      status === 200 ? envelope({ _id: "me", ...(body as object) }) : { status, body: { message: "form_of_address is not allowed" } };
    renderPage();
    const field = screen.getByLabelText("Form of address");
    await waitFor(() => expect(field).toHaveValue("Mira"));
    const save = screen.getByRole("button", { name: "Save" });
    expect(save).toBeDisabled();
    await userEvent.clear(field);
    await userEvent.type(field, typed);
    await userEvent.click(save);
    await waitFor(() => expect(toasts()).toEqual([toast]));
    expect(http.requests.filter((r) => r.method === "PATCH").map((r) => r.json)).toEqual([sent]);
  });
});

describe("the page's sections", () => {
  it("puts the two-factor card under a Security heading", async () => {
    renderPage();
    const security = section("Security");
    expect(within(security).getByRole("heading", { level: 2, name: "Security" })).toBeInTheDocument();
    expect(within(security).getByRole("region", { name: "Two-factor authentication" })).toBeInTheDocument();
  });
});
