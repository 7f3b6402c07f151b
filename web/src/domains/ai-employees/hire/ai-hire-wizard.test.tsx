import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";

import { envelope, listPage, type FakeRequest } from "../../../api/testing/fake-http";
import { SIGNED_OUT, useAuthStore } from "../../../stores/auth-store";
import { buildEmployeeCopy } from "../../../stores/employee-copy";
import "../../../test/cleanup";
import { fakeHttpEachTest } from "../../../test/fake-http-each-test";
import { renderRouted } from "../../../test/render-with-queries";
import { loadTestTranslations } from "../../../test/test-i18n";
import { AiHireWizard } from "./ai-hire-wizard";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));
afterEach(() => useAuthStore.setState(SIGNED_OUT));

// An AI-led squad beside the user's own product team.
const LISTS: Record<string, unknown[]> = {
  "/teams": [
    { _id: "squad", name: "Squad", department_id: "studio", manager_id: "lead" },
    { _id: "product", name: "Product", department_id: "studio", manager_id: "me" },
  ],
  "/departments": [{ _id: "studio", name: "Studio" }],
  "/employees": [
    { _id: "me", name: "Elena Marinova", team_id: "product" },
    { _id: "lead", name: "Lead Bot", kind: "ai", team_id: "squad", ai: { template_key: "team_coordinator", handle: "lead" } },
  ],
  "/roles": [],
  "/shift-templates": [{ _id: "day", name: "Day shift", is_active: true }],
};

let refusals = 1;
// The first hire hangs until the test lets it answer.
let release: () => void = () => undefined;
const http = fakeHttpEachTest((request: FakeRequest) => {
  const path = request.path.replace(/^\/api\/v1/, "");
  if (path === "/ai-employees/templates") return envelope([{ key: "website_designer", name: "Website designer", default_tier: "mid" }]);
  if (path === "/ai-employees/assignable-roles") return envelope([]);
  if (path === "/ai-employees" && request.method === "POST") {
    if (refusals-- > 0) return new Promise((done) => (release = () => done({ status: 409, body: { message: "no", code: "AI_MANAGER_UNQUALIFIED" } })));
    return envelope({ id: "new" });
  }
  const list = LISTS[path];
  if (list) return listPage(list, 1, 100, list.length);
  return { status: 404, body: { message: "Not found" } };
});

const hires = () => http.requests.filter((r) => r.method === "POST" && r.path.endsWith("/ai-employees"));

describe("AiHireWizard", () => {
  it("prefills the AI lead as manager, keeps every value on a refused hire and sends one request per press", async () => {
    refusals = 1;
    useAuthStore.setState({ isAuthenticated: true, employee: buildEmployeeCopy({ id: "me", name: "Elena Marinova", access_level: 1, team_id: "product" }) });
    const onClose = vi.fn();
    renderRouted(<AiHireWizard open onClose={onClose} teamId="squad" departmentId="studio" />);
    const user = userEvent.setup();
    const dialog = await screen.findByRole("dialog");
    await within(dialog).findByRole("radio", { name: /Website designer/, checked: true });
    await waitFor(() => expect(within(dialog).getByText(/Step 1 of 6/)).toBeInTheDocument());
    await user.click(within(dialog).getByRole("button", { name: "Next" }));
    const name = await within(dialog).findByRole("textbox", { name: /^Name/ });
    await user.clear(name);
    await user.type(name, "Mira Hale");
    for (let step = 2; step <= 5; step += 1) await user.click(within(dialog).getByRole("button", { name: "Next" }));
    await within(dialog).findByText(/Step 6 of 6/);
    const reportsTo = within(dialog).getByText("Reports to").nextElementSibling;
    expect(reportsTo).toHaveTextContent("Lead Bot");

    const hire = within(dialog).getByRole("button", { name: "Hire" });
    await user.dblClick(hire);
    await waitFor(() => expect(hires()).toHaveLength(1));
    await user.click(hire);
    release();
    await within(dialog).findByRole("alert");
    expect(within(dialog).getByRole("alert")).toHaveTextContent("The manager you picked cannot approve this AI's requests.");
    expect(hires()).toHaveLength(1);
    expect(within(dialog).getByText(/Step 6 of 6/)).toBeInTheDocument();
    expect(within(dialog).getByText("@mira-hale")).toBeInTheDocument();
    expect(onClose).not.toHaveBeenCalled();

    await user.click(within(dialog).getByRole("button", { name: "Hire" }));
    await waitFor(() => expect(onClose).toHaveBeenCalledTimes(1));
    expect(hires().map((r) => r.json)).toEqual([hires()[0]!.json, hires()[0]!.json]);
    expect(hires()[0]!.json).toMatchObject({ name: "Mira Hale", handle: "mira-hale", team_id: "squad", department_id: "studio", reports_to: "lead", shift_template_id: "day" });
  });
});
