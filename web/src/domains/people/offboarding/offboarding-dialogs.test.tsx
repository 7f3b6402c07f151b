import "@testing-library/jest-dom/vitest";
import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import type { ReactNode } from "react";
import { afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";

import { envelope, installFakeHttp, type FakeHttp, type FakeReply } from "../../../api/testing/fake-http";
import "../../../test/cleanup";
import { connectTestSession } from "../../../test/test-session";
import { loadTestTranslations } from "../../../test/test-i18n";
import { useToastStore } from "../../../ui/toast/toast-store";
import { DismissedEmployeesDialog } from "./dismissed-employees-dialog";
import { TerminateEmployeeDialog } from "./terminate-employee-dialog";

beforeAll(() => loadTestTranslations("en"));

const BORIS = { _id: "emp-b", name: "Boris Kolev", email: "boris@example.com", role_id: "r1", status: { is_active: false, start_date: "2020-01-01", end_date: "2022-04-15" } };

let http: FakeHttp;
let reply: (method: string, path: string) => FakeReply;

beforeEach(() => {
  connectTestSession();
  useToastStore.setState({ toasts: [] });
  http = installFakeHttp((r) => reply(r.method, r.path));
});

afterEach(() => http.restore());

function wrap(children: ReactNode) {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false }, mutations: { retry: false } } });
  return render(<QueryClientProvider client={client}>{children}</QueryClientProvider>);
}

const toastTexts = () => useToastStore.getState().toasts.map((t) => t.message);
const sent = (method: string) => http.requests.filter((r) => r.method === method);

describe("a refused termination", () => {
  it("shows the service's message and keeps every field", async () => {
    reply = () => ({ status: 409, body: { message: "Boris manages a team" } });
    const user = userEvent.setup();
    wrap(<TerminateEmployeeDialog open onClose={() => {}} employee={BORIS} />);
    await user.click(screen.getByRole("button", { name: "Termination Reason" }));
    await user.click(screen.getByRole("option", { name: "Retirement" }));
    await user.type(screen.getByPlaceholderText("Additional notes about the termination..."), "Last day Friday");
    await user.type(screen.getByPlaceholderText("Boris Kolev"), "Boris Kolev");
    await user.click(screen.getByRole("button", { name: "Terminate Employee" }));
    await waitFor(() => expect(toastTexts()).toEqual(["Boris manages a team"]));
    expect(sent("POST").map((r) => r.json)).toEqual([
      { termination_reason: "retirement", termination_notes: "Last day Friday", effective_date: expect.stringMatching(/T00:00:00\.000Z$/) },
    ]);
    expect(screen.getByPlaceholderText("Boris Kolev")).toHaveValue("Boris Kolev");
    expect(screen.getByPlaceholderText("Additional notes about the termination...")).toHaveValue("Last day Friday");
    expect(screen.getByRole("button", { name: "Terminate Employee" })).toBeEnabled();
  });
});

describe("removing a dismissed person for good", () => {
  const lists = (method: string, path: string): FakeReply | null => {
    if (method === "GET" && path.endsWith("/employees")) return envelope([BORIS]);
    if (method === "GET" && path.endsWith("/roles")) return envelope([{ id: "r1", name: "Illustrator" }]);
    return null;
  };

  async function openRemoval(flags: { canExportData?: boolean }) {
    const user = userEvent.setup();
    wrap(<DismissedEmployeesDialog open onClose={() => {}} departmentId="dept-dismissed" {...flags} />);
    await screen.findByText("2y 3m");
    await user.click(screen.getByRole("button", { name: "Actions" }));
    return user;
  }

  it("keeps the confirmation open with the typed name when the removal fails", async () => {
    reply = (method, path) => lists(method, path) ?? { status: 500, body: { message: "down" } };
    const user = await openRemoval({});
    await user.click(screen.getByRole("menuitem", { name: "Remove Permanently" }));
    const confirm = screen.getByRole("dialog", { name: "Remove Employee Permanently" });
    expect(confirm).toHaveTextContent("Export data before removing");
    await user.type(screen.getByPlaceholderText("Boris Kolev"), "Boris Kolev");
    await user.click(screen.getByRole("button", { name: "Remove Permanently" }));
    await waitFor(() => expect(toastTexts()).toEqual(["Failed to remove employee"]));
    expect(sent("DELETE").map((r) => [r.path, r.query.get("permanent")])).toEqual([["/api/v1/employees/emp-b", "true"]]);
    expect(screen.getByPlaceholderText("Boris Kolev")).toHaveValue("Boris Kolev");
  });

  it("offers no export, in the menu nor in the confirmation, without the right to export", async () => {
    reply = (method, path) => lists(method, path) ?? { status: 204 };
    const user = await openRemoval({ canExportData: false });
    expect(screen.queryByRole("menuitem", { name: "Export Data" })).toBeNull();
    await user.click(screen.getByRole("menuitem", { name: "Remove Permanently" }));
    expect(screen.getByRole("dialog", { name: "Remove Employee Permanently" })).not.toHaveTextContent("Export data before removing");
  });
});
