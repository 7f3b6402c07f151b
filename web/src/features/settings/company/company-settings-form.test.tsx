import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { companySettingKeys } from "../../../api/resources/company/company-settings";
import { fakeHttpEachTest } from "../../../test/fake-http-each-test";
import { envelope, type FakeReply } from "../../../api/testing/fake-http";
import { SIGNED_OUT, useAuthStore } from "../../../stores/auth-store";
import { buildEmployeeCopy } from "../../../stores/employee-copy";
import { useToastStore } from "../../../ui/toast/toast-store";
import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { AiCompleteOwnSetting, AiPlanningObserverSetting } from "../../../domains/ai-employees/workspace-switches/ai-settings";
import { CompanySettingsForm } from "./company-settings-form";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

const RECORD = { _id: "settings-1", company_name: "Larkspur Studio Ltd", industry: "Design", country: "BG", default_currency: "EUR", timezone: "Europe/Sofia" };

const http = fakeHttpEachTest((request) => {
  const path = request.path.replace(/^\/api\/v1/, "");
  if (request.method === "GET" && path === "/company-settings") return envelope(records);
  if (request.method === "PATCH" && path === "/company-settings/settings-1") {
    if (patchReply) return patchReply(request.json);
    Object.assign(records[0]!, request.json as object);
    return envelope(records[0]);
  }
  if (request.method === "GET") return envelope([]);
  return { status: 404, body: { message: "Not found" } };
});
let records: Record<string, unknown>[];
let patchReply: ((body: unknown) => FakeReply) | null;

beforeEach(() => {
  records = [{ ...RECORD }];
  patchReply = null;
  useAuthStore.setState({ isAuthenticated: true, employee: buildEmployeeCopy({ id: "me", name: "Elena", access_level: 1 }) });
  useToastStore.setState({ toasts: [] });
});

afterEach(() => {
  useAuthStore.setState(SIGNED_OUT);
});

function renderWith(node: React.ReactNode) {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  render(<QueryClientProvider client={client}>{node}</QueryClientProvider>);
  return client;
}

const toasts = () => useToastStore.getState().toasts.map((t) => `${t.type}: ${t.message}`);
const patches = () => http.requests.filter((r) => r.method === "PATCH").map((r) => r.json);
const save = () => userEvent.click(screen.getByRole("button", { name: "Save Changes" }));

describe("the company settings form", () => {
  it("a record without work days shows Monday to Friday; removing every day blocks saving", async () => {
    renderWith(<CompanySettingsForm />);
    const days = await screen.findByRole("group", { name: "Work days" });
    await waitFor(() => expect(screen.getByLabelText("Company name")).toHaveValue("Larkspur Studio Ltd"));
    const pressed = () => within(days).getAllByRole("button").filter((b) => b.getAttribute("aria-pressed") === "true").map((b) => b.textContent);
    expect(pressed()).toEqual(["Mon", "Tue", "Wed", "Thu", "Fri"]);
    for (const day of ["Mon", "Tue", "Wed", "Thu", "Fri"]) await userEvent.click(within(days).getByRole("button", { name: day }));
    await save();
    expect(await screen.findByText("Pick at least one day")).toBeInTheDocument();
    expect(patches()).toEqual([]);
  });

  it("refuses a tax rate of 100.5 and an empty time zone", async () => {
    records = [{ ...RECORD, timezone: "" }];
    renderWith(<CompanySettingsForm />);
    const rate = await screen.findByLabelText("Default tax rate (%)");
    await waitFor(() => expect(screen.getByLabelText("Company name")).toHaveValue("Larkspur Studio Ltd"));
    await userEvent.clear(rate);
    await userEvent.type(rate, "100.5");
    await save();
    expect(await screen.findByText("Max 100")).toBeInTheDocument();
    expect(screen.getByText("Required")).toBeInTheDocument();
    expect(patches()).toEqual([]);
  });

  it("saves every value as one change", async () => {
    renderWith(<CompanySettingsForm />);
    const name = await screen.findByLabelText("Company name");
    await waitFor(() => expect(name).toHaveValue("Larkspur Studio Ltd"));
    await userEvent.click(within(screen.getByRole("group", { name: "Work days" })).getByRole("button", { name: "Sat" }));
    await save();
    await waitFor(() => expect(toasts()).toEqual(["success: Company profile updated"]));
    expect(patches()).toEqual([
      {
        company_name: "Larkspur Studio Ltd",
        industry: "Design",
        country: "BG",
        default_currency: "EUR",
        timezone: "Europe/Sofia",
        default_tax_rate: 0,
        default_tax_label: "VAT",
        standard_hours_per_day: 8,
        standard_hours_per_week: 40,
        break_required_after_hours: 6,
        break_duration_minutes: 30,
        work_days: ["monday", "tuesday", "wednesday", "thursday", "friday", "saturday"],
      },
    ]);
  });

  it("shows the service's refusal of a save", async () => {
    patchReply = () => ({ status: 422, body: { message: "Tax label too long" } });
    renderWith(<CompanySettingsForm />);
    await waitFor(() => expect(screen.getByLabelText("Company name")).toHaveValue("Larkspur Studio Ltd"));
    await save();
    await waitFor(() => expect(toasts()).toEqual(["error: Tax label too long"]));
  });

  it("without a record id says so and sends nothing", async () => {
    const { _id: _none, ...withoutId } = RECORD;
    records = [withoutId];
    renderWith(<CompanySettingsForm />);
    await waitFor(() => expect(screen.getByLabelText("Company name")).toHaveValue("Larkspur Studio Ltd"));
    await save();
    await waitFor(() => expect(toasts()).toEqual(["error: Company settings not found"]));
    expect(patches()).toEqual([]);
  });

  it("a record arriving after the user changed a field keeps the user's input", async () => {
    records = [];
    const client = renderWith(<CompanySettingsForm />);
    const name = await screen.findByLabelText("Company name");
    await userEvent.type(name, "Typed first");
    client.setQueryData(companySettingKeys.all, { data: [RECORD] });
    await waitFor(() => expect(screen.getByRole("button", { name: "Save Changes" })).toBeEnabled());
    expect(name).toHaveValue("Typed first");
  });
});

describe("the AI switches", () => {
  it.each<[string, Record<string, unknown>, string | null]>([
    ["a record without the key shows no planning-observer switch", {}, null],
    ["a key set to null shows it on", { ai_planning_observer: null }, "true"],
    ["a key set to false shows it off", { ai_planning_observer: false }, "false"],
  ])("%s", async (_case, fields, checked) => {
    records = [{ ...RECORD, ...fields }];
    renderWith(
      <>
        <AiCompleteOwnSetting />
        <AiPlanningObserverSetting />
      </>,
    );
    const own = await screen.findByRole("switch", { name: "AI employees complete their own tasks" });
    await waitFor(() => expect(own).toBeEnabled());
    const observer = screen.queryByRole("switch", { name: "Invite the person above each AI Executive to its planning meetings" });
    expect(observer?.getAttribute("aria-checked") ?? null).toBe(checked);
  });

  it("flipping sends the opposite of what is shown", async () => {
    records = [{ ...RECORD, ai_planning_observer: null }];
    renderWith(<AiPlanningObserverSetting />);
    const observer = await screen.findByRole("switch", { name: "Invite the person above each AI Executive to its planning meetings" });
    await waitFor(() => expect(observer).toBeEnabled());
    await userEvent.click(observer);
    await waitFor(() => expect(toasts()).toEqual(["success: Saved."]));
    expect(patches()).toEqual([{ ai_planning_observer: false }]);
  });

  it("is disabled without the right to change the workspace's settings", async () => {
    useAuthStore.setState({ employee: buildEmployeeCopy({ id: "me", name: "Ana", access_level: 5 }) });
    renderWith(<AiCompleteOwnSetting />);
    const own = await screen.findByRole("switch", { name: "AI employees complete their own tasks" });
    await waitFor(() => expect(screen.getByRole("switch")).toHaveAttribute("aria-checked", "false"));
    expect(own).toBeDisabled();
  });
});
