import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { envelope, type FakeRequest } from "../../../api/testing/fake-http";
import { list, serviceTestEnv, signInAs, toastMessages } from "../../../test/service-env";
import { AddTeamMemberDialog } from "./add-member-dialog";

vi.setConfig({ testTimeout: 20_000 });

const env = serviceTestEnv();
const { routes, writes } = env;

const person = (id: string, name: string, fields: Record<string, unknown> = {}) => ({ _id: id, name, email: `${id}@x.test`, status: { is_active: true }, ...fields });
const MANAGER = person("mgr", "Mira Manager", { team_id: "t1", department_id: "d1" });
const WAITING = person("new1", "Ivo Newman", { department_id: "d-un" });
const UNDER = person("under", "Una Under", { team_id: "t1", department_id: "d1", reports_to: "new1" });
const ROBOT = person("ai1", "Vega", { kind: "ai", team_id: "t1", department_id: "d1" });

function serve({ waiting = [] as unknown[] } = {}) {
  Object.assign(routes, {
    "GET /company-settings": list([{ _id: "s1", default_currency: "BGN" }]),
    "GET /roles": list([
      { _id: "r-design", name: "Designer", access_level: 5, type: "team_member", base_salaries: { fixed: 2500, perHour: 18 } },
      { _id: "r-hourly", name: "Helper", access_level: 5, type: "team_member", base_salaries: { perHour: 12.5 } },
    ]),
    "GET /departments": (r: FakeRequest) =>
      r.query.get("system_type") === "unassigned"
        ? list([{ _id: "d-un", name: "Unassigned", system_type: "unassigned", is_system: true }])()
        : list([{ _id: "d1", name: "Studio" }])(),
    "GET /teams": list([{ _id: "t1", name: "Product", department_id: "d1" }]),
    "GET /employees": (r: FakeRequest) => (r.query.get("department_id") === "d-un" ? list(waiting)() : list([MANAGER, WAITING, UNDER, ROBOT])()),
    "POST /teams/t1/members": (r: FakeRequest) => envelope({ _id: "e-made", ...(r.json as object), generated_password: "Xy7-secret" }),
    "PATCH /employees/new1": (r: FakeRequest) => envelope({ ...WAITING, ...(r.json as object) }),
    "POST /approval-requests": (r: FakeRequest) => envelope({ _id: "ar1", ...(r.json as object) }),
  });
}

const asManager = () => signInAs({ id: "mgr", name: "Mira Manager", access_level: 3, team_id: "t1", department_id: "d1" });

function open(props: Partial<Parameters<typeof AddTeamMemberDialog>[0]> = {}) {
  const onClose = vi.fn();
  env.render(<AddTeamMemberDialog open onClose={onClose} teamId="t1" departmentId="d1" managerId="mgr" {...props} />);
  return onClose;
}

const choose = async (button: string, option: string | RegExp) => {
  await userEvent.click(await screen.findByRole("button", { name: button }));
  await userEvent.click(screen.getByRole("option", { name: option }));
};

// Each value arrives as one input, as a paste does: the cases are about what
// the form makes of the values, and a keystroke at a time re-renders the
// whole dialog each time.
const enter = async (box: HTMLElement, text: string) => {
  await userEvent.click(box);
  await userEvent.paste(text);
};

async function fillNewPerson() {
  await enter(await screen.findByRole("textbox", { name: /First Name/ }), "  Ana ");
  await enter(screen.getByRole("textbox", { name: /Last Name/ }), " Petrova  ");
  await enter(screen.getByRole("textbox", { name: /Email/ }), "ana@x.test");
}

beforeEach(() => {
  asManager();
});

describe("creating a member in the team", () => {
  it("opens on Create New while nobody waits, and the assign tab can send nothing", async () => {
    serve();
    open();
    expect(await screen.findByRole("textbox", { name: /First Name/ })).toBeInTheDocument();
    await userEvent.click(screen.getByRole("tab", { name: /^Existing Employee/ }));
    expect(screen.getByText("No unassigned employees available.")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Assign to Team" })).toBeDisabled();
  });

  it("proposes the role's pay, refuses less than its default, and sends the member with the company currency", async () => {
    serve();
    const onClose = open();
    await fillNewPerson();
    await choose("Role", /Designer/);
    const pay = screen.getByRole("spinbutton", { name: /Compensation/ });
    expect(pay).toHaveValue(2500);
    await choose("Salary Type", "Per Hour");
    expect(pay).toHaveValue(18);
    expect(screen.getByText("Role default: lv18.00")).toBeInTheDocument();
    await userEvent.clear(pay);
    await userEvent.type(pay, "15");
    await userEvent.click(screen.getByRole("button", { name: "Create & Add Member" }));
    await waitFor(() => expect(toastMessages()).toContain("Compensation cannot be below the role default of lv18.00"));
    expect(writes()).toEqual([]);

    await userEvent.clear(pay);
    await userEvent.type(pay, "19.5");
    await userEvent.click(screen.getByRole("button", { name: "Create & Add Member" }));
    const credentials = await screen.findByRole("dialog", { name: "Account created" });
    expect(writes()).toEqual([
      [
        "POST /teams/t1/members",
        {
          name: "Ana Petrova",
          email: "ana@x.test",
          role_id: "r-design",
          base_salary: 19.5,
          salary_type: "perHour",
          salary_currency: "BGN",
          seniority_level: "mid",
          contract_type: "fullTime",
          start_date: expect.stringMatching(/^\d{4}-\d{2}-\d{2}$/),
          reports_to: "mgr",
        },
      ],
    ]);
    expect(toastMessages()).toContain("Employee created and added to team");

    const writeText = vi.fn().mockResolvedValue(undefined);
    Object.defineProperty(navigator, "clipboard", { value: { writeText }, configurable: true });
    expect(within(credentials).getByText("Xy7-secret")).toBeInTheDocument();
    await userEvent.click(within(credentials).getByRole("button", { name: "Copy credentials" }));
    expect(writeText).toHaveBeenCalledWith("Email: ana@x.test\nPassword: Xy7-secret");
    expect(within(credentials).getByRole("button", { name: "Copied" })).toBeInTheDocument();
    expect(onClose).not.toHaveBeenCalled();
    await userEvent.click(within(credentials).getByRole("button", { name: "Done" }));
    expect(onClose).toHaveBeenCalled();
  });

  it("keeps every typed value when the service refuses", async () => {
    serve();
    routes["POST /teams/t1/members"] = () => ({ status: 409, body: { message: "taken", code: "EMAIL_TAKEN" } });
    const onClose = open();
    await fillNewPerson();
    await choose("Role", /Helper/);
    await userEvent.click(screen.getByRole("button", { name: "Create & Add Member" }));
    await waitFor(() => expect(toastMessages()).toContain("Failed to create employee"));
    expect(onClose).not.toHaveBeenCalled();
    expect(screen.getByRole("textbox", { name: /First Name/ })).toHaveValue("  Ana ");
    expect(screen.getByRole("textbox", { name: /Email/ })).toHaveValue("ana@x.test");
    expect(screen.getByRole("spinbutton", { name: /Compensation/ })).toHaveValue(12.5);
  });

  it("asks whom the member reports to outside an executive team, and sends nothing", async () => {
    serve();
    open({ managerId: null });
    await fillNewPerson();
    await choose("Role", /Helper/);
    await userEvent.click(screen.getByRole("button", { name: "Create & Add Member" }));
    await waitFor(() => expect(toastMessages()).toContain("Please select who this member reports to"));
    expect(writes()).toEqual([]);
  });

  it("shows the schema's messages under their fields", async () => {
    serve();
    open();
    await userEvent.click(await screen.findByRole("button", { name: "Create & Add Member" }));
    expect(await screen.findByText("First name is required")).toBeInTheDocument();
    expect(screen.getByText("Valid email is required")).toBeInTheDocument();
    expect(screen.getByText("Please select a role")).toBeInTheDocument();
    expect(writes()).toEqual([]);
  });
});

describe("placing a waiting employee", () => {
  it("opens on Existing Employee and moves the chosen one into the team", async () => {
    serve({ waiting: [WAITING] });
    const onClose = open();
    await choose("Select an employee...", /Ivo Newman/);
    await userEvent.click(screen.getByRole("button", { name: "Assign to Team" }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(writes()).toEqual([["PATCH /employees/new1", { team_id: "t1", department_id: "d1", reports_to: "mgr" }]]);
    expect(toastMessages()).toContain("Employee assigned to team");
  });

  it("never offers the placed employee's own line below them, nor an AI employee, as a manager", async () => {
    serve({ waiting: [WAITING] });
    open({ managerId: null });
    await choose("Select an employee...", /Ivo Newman/);
    await userEvent.click(screen.getByRole("button", { name: "Select..." }));
    const names = screen.getAllByRole("option").map((o) => o.textContent ?? "");
    expect(names.some((n) => n.includes("Mira Manager"))).toBe(true);
    expect(names.some((n) => n.includes("Una Under") || n.includes("Vega") || n.includes("Ivo Newman"))).toBe(false);
  });

  it("lets an executive team's member report to no one", async () => {
    serve({ waiting: [WAITING] });
    const onClose = open({ managerId: null, isExecutiveTeam: true });
    expect(await screen.findByRole("dialog", { name: "Add Executive" })).toBeInTheDocument();
    await choose("Select an employee...", /Ivo Newman/);
    await userEvent.click(screen.getByRole("button", { name: "Assign to Team" }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(writes()).toEqual([["PATCH /employees/new1", { team_id: "t1", department_id: "d1", reports_to: null }]]);
  });
});

describe("the approval gate", () => {
  it("a team leader with the add right files a request for the new member instead", async () => {
    signInAs({ id: "lead", name: "Lea Lead", access_level: 4, team_id: "t1", department_id: "d1", custom_permissions: { "employees.add.own_team": "edit" } });
    serve();
    const onClose = open();
    await fillNewPerson();
    await choose("Role", /Helper/);
    await userEvent.click(screen.getByRole("button", { name: "Request New Member" }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    const [request] = writes();
    expect(request?.[0]).toBe("POST /approval-requests");
    expect(request?.[1]).toMatchObject({ entity_type: "employee", action: "add", entity_id: "t1", target_endpoint: "POST /teams/t1/members" });
    expect((request?.[1] as { payload: { name: string } }).payload.name).toBe("Ana Petrova");
  });

  it("refuses someone who may neither add nor ask", async () => {
    signInAs({ id: "m5", name: "Max Member", access_level: 5, team_id: "t1", department_id: "d1" });
    serve();
    open();
    await fillNewPerson();
    await choose("Role", /Helper/);
    await userEvent.click(screen.getByRole("button", { name: "Create & Add Member" }));
    await waitFor(() => expect(toastMessages()).toContain("You do not have permission for this action."));
    expect(writes()).toEqual([]);
  });
});
