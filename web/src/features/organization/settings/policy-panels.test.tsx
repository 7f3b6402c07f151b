import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import type { ReactNode } from "react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { envelope } from "../../../api/testing/fake-http";
import { SIGNED_OUT, useAuthStore } from "../../../stores/auth-store";
import { buildEmployeeCopy } from "../../../stores/employee-copy";
import "../../../test/cleanup";
import { fakeHttpEachTest } from "../../../test/fake-http-each-test";
import { loadTestTranslations } from "../../../test/test-i18n";
import { useToastStore } from "../../../ui/toast/toast-store";
import { PayrollComponentsSection } from "./payroll/payroll-components-section";
import { TerminationSection } from "./termination/termination-section";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

let components: Record<string, unknown>[];
let termination: Record<string, unknown>;
let refuseWrites: boolean;

const http = fakeHttpEachTest((request) => {
  const path = request.path.replace(/^\/api\/v1/, "");
  if (request.method !== "GET" && refuseWrites) return { status: 500, body: { message: "Database down" } };
  if (request.method === "GET" && path === "/payroll-components") return envelope(components);
  if (request.method === "GET" && path === "/termination-settings") return envelope(termination);
  if (request.method === "PATCH" && path === "/termination-settings") {
    termination = { ...termination, ...(request.json as object) };
    return envelope(termination);
  }
  if (request.method === "POST" && path === "/payroll-components") return envelope({ ...(request.json as object), _id: "pc-new" });
  if (request.method === "PATCH" && path.startsWith("/payroll-components/")) return envelope(request.json);
  if (request.method === "GET") return envelope([]);
  return { status: 404, body: { message: "Not found" } };
});

const signIn = (level: number) => useAuthStore.setState({ isAuthenticated: true, employee: buildEmployeeCopy({ id: "me", name: "Elena", access_level: level }) });

beforeEach(() => {
  components = [{ _id: "pc-social", name: "Social security", code: "DOO", type: "deduction", payer: "both", employee_rate: 8.38, employer_rate: 13.72, min_base: 1077, calculation_order: 1, is_pre_tax: true, is_active: true }];
  termination = { _id: "termination-1", notice_period_options: [14, 30], leave_types_to_pay_out: ["ANNUAL"] };
  refuseWrites = false;
  signIn(1);
  useToastStore.setState({ toasts: [] });
});
afterEach(() => useAuthStore.setState(SIGNED_OUT));

function renderWith(node: ReactNode) {
  render(<QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>{node}</QueryClientProvider>);
}
const writes = () => http.requests.filter((r) => r.method !== "GET").map((r) => [r.method, r.path.replace(/^\/api\/v1/, ""), r.json]);
const toasts = () => useToastStore.getState().toasts.map((t) => `${t.type}: ${t.message}`);

describe("payroll components", () => {
  it("a refused create keeps the dialog and its draft, and a retry sends the same body once", async () => {
    refuseWrites = true;
    renderWith(<PayrollComponentsSection payrollCountry="BG" />);
    await userEvent.click(await screen.findByRole("button", { name: "Add" }));
    const dialog = screen.getByRole("dialog");
    await userEvent.type(within(dialog).getByLabelText("Name"), "Pension");
    await userEvent.type(within(dialog).getByLabelText("Employee Rate (%)"), "2.2");
    await userEvent.click(within(dialog).getByRole("button", { name: "Create Component" }));
    await waitFor(() => expect(toasts()).toEqual(["error: Failed to create component"]));
    expect(within(screen.getByRole("dialog")).getByLabelText("Name")).toHaveValue("Pension");
    refuseWrites = false;
    await userEvent.click(within(screen.getByRole("dialog")).getByRole("button", { name: "Create Component" }));
    await waitFor(() => expect(screen.queryByRole("dialog")).not.toBeInTheDocument());
    const posts = writes().filter(([method]) => method === "POST");
    expect(posts).toHaveLength(2);
    expect(posts[1]?.[2]).toMatchObject({ name: "Pension", employee_rate: 2.2, employer_rate: null, min_base: null, base: "gross", calculation_order: 0 });
  });

  it("clearing a stored lower bound sends it as null", async () => {
    renderWith(<PayrollComponentsSection payrollCountry="BG" />);
    await userEvent.click(await screen.findByRole("button", { name: "Edit Social security" }));
    const dialog = screen.getByRole("dialog");
    await userEvent.clear(within(dialog).getByLabelText("Min Base"));
    await userEvent.click(within(dialog).getByRole("button", { name: "Save Changes" }));
    await waitFor(() => expect(writes()).toHaveLength(1));
    expect(writes()[0]?.[2]).toMatchObject({ min_base: null, employee_rate: 8.38 });
  });

  it("a viewer without the workspace settings right sees the list and no control that sends", async () => {
    signIn(5);
    renderWith(<PayrollComponentsSection payrollCountry="BG" />);
    expect(await screen.findByText("Social security")).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: /Add|Load Defaults|Edit|Delete/ })).not.toBeInTheDocument();
  });

  it("loads the defaults of the country its confirmation names", async () => {
    renderWith(<PayrollComponentsSection payrollCountry="DE" />);
    await userEvent.click(await screen.findByRole("button", { name: "Load Defaults" }));
    expect(screen.getByRole("alertdialog", { name: "Load Country Defaults" })).toHaveTextContent('defaults for "DE"');
    await userEvent.click(screen.getByRole("button", { name: "Yes, Continue" }));
    await waitFor(() => expect(writes()).toEqual([["POST", "/company-settings/apply-country-defaults", { country: "DE" }]]));
  });
});

describe("termination settings", () => {
  it("an emptied payout list is saved empty and shown as none", async () => {
    renderWith(<TerminationSection />);
    await userEvent.click(await screen.findByRole("button", { name: "Edit" }));
    const dialog = screen.getByRole("dialog");
    await userEvent.clear(within(dialog).getByLabelText("Leave Types to Pay Out (comma-separated codes)"));
    await userEvent.click(within(dialog).getByRole("button", { name: "Save Changes" }));
    await waitFor(() => expect(writes()).toHaveLength(1));
    expect(writes()[0]?.[2]).toMatchObject({ leave_types_to_pay_out: [], notice_period_options: [14, 30] });
    await waitFor(() => expect(screen.getByText("Leave Payout Types").nextSibling).toHaveTextContent("—"));
  });
});
