import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter } from "react-router";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { envelope } from "../../../api/testing/fake-http";
import type { Department, Employee, Team } from "../../../api/records/people";
import { list, served, serviceTestEnv, signInAs } from "../../../test/service-env";
import { DepartmentsTab } from "./departments-tab";

vi.setConfig({ testTimeout: 20_000 });

const env = serviceTestEnv();

const departments: Department[] = [
  { id: "eng", name: "Engineering" },
  { id: "board", name: "Board" },
  { id: "sys", name: "Unassigned", is_system: true, system_type: "unassigned" },
];
const teams: Team[] = [{ id: "eng-x", name: "Eng exec", department_id: "eng", is_executive_team: true }];
const employees: Employee[] = [
  { id: "b", name: "Bea", department_id: "board" },
  { id: "e", name: "Eli", department_id: "eng", team_id: "eng-x", reports_to: "b" },
  { id: "u", name: "Uma", department_id: "sys" },
];

beforeEach(() => {
  Object.assign(env.routes, {
    "GET /time-entries/team-activity-summary": () => envelope([{ productive: 3600 * 4, idle: 3600 }]),
    "GET /departments": list(departments),
    "GET /teams": list(teams),
    "GET /employees": list(employees),
    "DELETE /departments/eng": () => envelope({}),
    "POST /approval-requests": () => envelope({ _id: "req-1", status: "pending" }),
    "GET /ai-employees/templates": () => envelope([]),
  });
});

const render = () =>
  env.render(
    <MemoryRouter>
      <DepartmentsTab departments={departments} teams={teams} employees={employees} period="day" selectedDate={new Date(2026, 0, 5)} onExportDataReady={() => undefined} />
    </MemoryRouter>,
  );

const names = () => screen.getAllByRole("row").slice(1).map((row) => within(row).getAllByRole("cell")[0]?.textContent);

describe("the departments tab", () => {
  it("lists the departments parent first, leaves the system one out and sorts by a clicked column", async () => {
    signInAs({ id: "o", name: "O", access_level: 1 });
    render();
    expect(await screen.findByText("2 departments")).toBeInTheDocument();
    expect(names()).toEqual(["Board", "Engineering"]);
    expect(await screen.findAllByText("80%")).toHaveLength(1);
    const header = screen.getByRole("button", { name: "Department" });
    await userEvent.click(header);
    await userEvent.click(header);
    expect(names()).toEqual(["Engineering", "Board"]);
  });

  it("deletes a department once confirmed", async () => {
    signInAs({ id: "o", name: "O", access_level: 1 });
    render();
    const row = (await screen.findByText("Engineering")).closest("tr") as HTMLElement;
    await userEvent.click(within(row).getByRole("button"));
    await userEvent.click(await screen.findByRole("menuitem", { name: "Delete Department" }));
    const dialog = await screen.findByRole("alertdialog").catch(() => screen.findByRole("dialog"));
    await userEvent.click(within(dialog).getByRole("button", { name: "Delete" }));
    await waitFor(() => expect(env.http.requests.filter((r) => served(r) === "DELETE /departments/eng")).toHaveLength(1));
  });

  it("opens a department's teams with their week's bar from the row's Manage Teams", async () => {
    signInAs({ id: "o", name: "O", access_level: 1 });
    render();
    const row = (await screen.findByText("Engineering")).closest("tr") as HTMLElement;
    await userEvent.click(within(row).getByRole("button"));
    await userEvent.click(await screen.findByRole("menuitem", { name: "Manage Teams" }));
    const dialog = await screen.findByRole("dialog", { name: "Manage Teams — Engineering" });
    expect(within(dialog).getByText("1 team(s) in this department")).toBeInTheDocument();
    expect(within(dialog).getByText("Eng exec")).toBeInTheDocument();
    expect(await within(dialog).findByText("80%")).toBeInTheDocument();
    const weekReads = env.http.requests.filter((r) => served(r) === "GET /time-entries/team-activity-summary" && r.url.includes("period=week"));
    expect(weekReads.length).toBeGreaterThan(0);
  });

  it("files a deletion request instead of deleting when the change needs approval", async () => {
    signInAs({ id: "m", name: "Mara", access_level: 3, effective_permissions: { "dept_teams.management.own_dept": "edit" } });
    render();
    const row = (await screen.findByText("Engineering")).closest("tr") as HTMLElement;
    await userEvent.click(within(row).getByRole("button"));
    await userEvent.click(await screen.findByRole("menuitem", { name: "Delete Department" }));
    const dialog = await screen.findByRole("alertdialog");
    expect(within(dialog).getByText(/All teams within this department will be deleted/)).toBeInTheDocument();
    await userEvent.click(within(dialog).getByRole("button", { name: "Request Department Deletion" }));
    await waitFor(() => expect(env.http.requests.filter((r) => served(r) === "POST /approval-requests")).toHaveLength(1));
    const filed = env.http.requests.find((r) => served(r) === "POST /approval-requests");
    expect(filed?.json).toMatchObject({ entity_type: "department", action: "delete", entity_id: "eng", payload: { department_name: "Engineering" }, target_endpoint: "DELETE /departments/eng" });
    await waitFor(() => expect(screen.queryByRole("alertdialog")).not.toBeInTheDocument());
    expect(env.http.requests.filter((r) => served(r) === "DELETE /departments/eng")).toHaveLength(0);
  });
});
