import { act, fireEvent, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter } from "react-router";
import { afterEach, describe, expect, it, vi } from "vitest";

import type { EmployeeProfile } from "../../api/records/people";
import { serviceTestEnv, signInAs } from "../../test/service-env";
import { TeamMembersTab } from "./team-members-tab";

vi.setConfig({ testTimeout: 20_000 });

const env = serviceTestEnv();
const PEOPLE = 200;
const members = Array.from({ length: PEOPLE }, (_, i) => ({
  _id: `p${i + 1}`,
  id: `p${i + 1}`,
  name: `Person ${i + 1}`,
  email: `p${i + 1}@larkspur.example`,
  team_id: "t1",
  department_id: "d1",
  access_level: 5,
})) as unknown as EmployeeProfile[];

// Where the table's body sits against the window: scrolling the page moves
// it up; jsdom lays nothing out, so the test says where it is.
let bodyTop = 0;
function placeBody() {
  const real = HTMLElement.prototype.getBoundingClientRect;
  vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockImplementation(function (this: HTMLElement) {
    if (this.getAttribute("role") === "rowgroup" && this.querySelector("[data-member-id]")) return new DOMRect(0, bodyTop, 1000, 0);
    return real.call(this);
  });
}
async function scrollTo(top: number) {
  bodyTop = top;
  await act(async () => {
    fireEvent.scroll(window);
  });
}

afterEach(() => {
  bodyTop = 0;
  vi.restoreAllMocks();
});

function render() {
  signInAs({ id: "m1", name: "Georgi Ivanov", access_level: 3, team_id: "t1", department_id: "d1" });
  placeBody();
  env.render(
    <MemoryRouter>
      <TeamMembersTab
        members={members}
        roles={[]}
        teamPerformance={[]}
        isLoading={false}
        isError={false}
        onRetry={() => {}}
        teamId="t1"
        departmentId="d1"
        managerId="m1"
        isExecutiveTeam={false}
      />
    </MemoryRouter>,
  );
}

const drawnRows = () => screen.getAllByRole("row").filter((r) => r.hasAttribute("data-member-id"));
const rowOf = (name: string) => drawnRows().find((r) => within(r).queryByText(name)) ?? null;

describe("the members table of a large team", () => {
  it("counts every member while drawing only the rows near the window", async () => {
    render();
    expect(await screen.findByText(`${PEOPLE} members`)).toBeInTheDocument();
    const table = screen.getByRole("table");
    expect(table).toHaveAttribute("aria-rowcount", String(PEOPLE + 1));
    const rows = drawnRows();
    expect(rows.length).toBeGreaterThan(0);
    expect(rows.length).toBeLessThan(PEOPLE);
    // The header is row 1, so the first member is row 2.
    expect(rows[0]).toHaveAttribute("aria-rowindex", "2");
    expect(within(table).getAllByRole("columnheader").length).toBe(6);
  });

  it("reaches the last member by scrolling, with its menu built when it opens", async () => {
    render();
    await screen.findByText(`${PEOPLE} members`);
    expect(rowOf(`Person ${PEOPLE}`)).toBeNull();
    await scrollTo(-PEOPLE * 57 + 400);
    const last = rowOf(`Person ${PEOPLE}`);
    expect(last).not.toBeNull();
    expect(last).toHaveAttribute("aria-rowindex", String(PEOPLE + 1));
    expect(rowOf("Person 1")).toBeNull();
    expect(screen.queryByRole("menu")).toBeNull();
    await userEvent.click(within(last as HTMLElement).getByRole("button", { name: "Actions" }));
    expect(within(screen.getByRole("menu")).getByRole("menuitem", { name: "Change Role" })).toBeInTheDocument();
  });

  it("keeps the row that holds the focus drawn when the page scrolls it away", async () => {
    render();
    await screen.findByText(`${PEOPLE} members`);
    const first = rowOf("Person 3") as HTMLElement;
    within(first).getByRole("button", { name: "Actions" }).focus();
    await scrollTo(-100 * 57);
    const kept = rowOf("Person 3");
    expect(kept).not.toBeNull();
    expect(kept).toHaveAttribute("aria-rowindex", "4");
    expect(document.activeElement?.closest("[data-member-id]")).toBe(kept);
    expect(rowOf("Person 100")).not.toBeNull();
    expect(rowOf("Person 20")).toBeNull();
  });
});
