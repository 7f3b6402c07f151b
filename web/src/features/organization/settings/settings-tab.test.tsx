import { screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { act } from "react";
import { MemoryRouter, useLocation, useNavigate, type NavigateFunction } from "react-router";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { list, serviceTestEnv, signInAs } from "../../../test/service-env";
import { CompanySettingsTab } from "./settings-tab";

vi.setConfig({ testTimeout: 20_000 });

const env = serviceTestEnv();

let address = "";
let navigate: NavigateFunction = () => undefined;
function Address() {
  const location = useLocation();
  address = `${location.pathname}${location.search}`;
  navigate = useNavigate();
  return null;
}

function render(path: string) {
  env.render(
    <MemoryRouter initialEntries={["/elsewhere", path]} initialIndex={1}>
      <CompanySettingsTab />
      <Address />
    </MemoryRouter>,
  );
}

beforeEach(() => {
  Object.assign(env.routes, {
    "GET /company-settings": list([{ _id: "s1", company_name: "Larkspur" }]),
  });
});

describe("the company settings' sub-tabs", () => {
  it.each([
    ["?tab=settings&sub=payroll", "Payroll"],
    ["?tab=settings&sub=holidays", "General"],
    ["?tab=settings", "General"],
  ])("%s opens %s", async (search, label) => {
    signInAs({ id: "a", name: "A", access_level: 1 });
    render(`/organization${search}`);
    expect(await screen.findByRole("tab", { name: label, selected: true })).toBeInTheDocument();
  });

  it("writes a chosen sub-tab into the address without a new history entry", async () => {
    signInAs({ id: "a", name: "A", access_level: 1 });
    render("/organization?tab=settings&x=1");
    await userEvent.click(await screen.findByRole("tab", { name: "Leave & Holidays" }));
    expect(screen.getByRole("tab", { name: "Leave & Holidays", selected: true })).toBeInTheDocument();
    expect(address).toBe("/organization?tab=settings&x=1&sub=leave");
    await act(async () => navigate(-1));
    expect(address).toBe("/elsewhere");
  });

  it("follows a later sub in the address and ignores an unknown one", async () => {
    signInAs({ id: "a", name: "A", access_level: 1 });
    render("/organization?tab=settings");
    await screen.findByRole("tab", { name: "General", selected: true });
    await act(async () => navigate("/organization?tab=settings&sub=domain", { replace: true }));
    await screen.findByRole("tab", { name: "Portal Domain", selected: true });
    await act(async () => navigate("/organization?tab=settings&sub=nope", { replace: true }));
    expect(screen.getByRole("tab", { name: "Portal Domain", selected: true })).toBeInTheDocument();
  });

  it.each([
    ["the owner", 1, true],
    ["an M-level executive", 3, false],
  ])("%s sees the setup checklist: %s", async (_who, level, shown) => {
    signInAs({ id: "a", name: "A", access_level: level });
    render("/organization?tab=settings&sub=leave");
    await screen.findByRole("tab", { name: "Leave & Holidays", selected: true });
    if (shown) {
      expect(await screen.findByRole("region", { name: "Company setup" })).toBeInTheDocument();
      return;
    }
    // The checklist is not mounted at all: nothing but the leave panel's own
    // lists is asked for.
    expect(screen.queryByRole("region", { name: "Company setup" })).toBeNull();
    const panelLists = new Set(["/api/v1/leave-types", "/api/v1/company-holidays"]);
    expect(env.http.requests.filter((r) => !panelLists.has(r.path))).toEqual([]);
  });
});
