import { screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeAll, describe, expect, it, vi } from "vitest";

import { listPage, type FakeReply, type FakeRequest } from "../../../api/testing/fake-http";
import { buildAwardLookups, toAwardView } from "../../../domains/awards/award-view";
import "../../../test/cleanup";
import { fakeHttpEachTest } from "../../../test/fake-http-each-test";
import { renderWithQueries } from "../../../test/render-with-queries";
import { loadTestTranslations } from "../../../test/test-i18n";
import { DepartmentAwards } from "./department-awards";

beforeAll(() => loadTestTranslations("en"));

const DEPARTMENTS = [{ _id: "big", name: "Big" }, { _id: "solo", name: "Solo" }, { _id: "hollow", name: "Hollow" }];
const TEAMS = [
  { _id: "t1", name: "Builders", department_id: "big" },
  { _id: "t2", name: "Lone", department_id: "solo" },
  { _id: "t3", name: "Ghosts", department_id: "hollow" },
];
const EMPLOYEES = [
  { _id: "ana", name: "Ana Petrova", team_id: "t1" },
  { _id: "bo", name: "Bo Ilev", team_id: "t1" },
  { _id: "cy", name: "Cy Dimov", team_id: "t2" },
];
const lookups = buildAwardLookups(EMPLOYEES, TEAMS, DEPARTMENTS);
const AWARDS = [toAwardView({ _id: "a1", user_id: "ana", reward_points: 1000 }, lookups), toAwardView({ _id: "a2", user_id: "cy", reward_points: 10 }, lookups)];

let failing = false;
const served = (r: FakeRequest) => r.path.replace(/^.*\/api\/v1/, "");
fakeHttpEachTest((r): FakeReply => {
  const path = served(r);
  if (failing && path.startsWith("/employees")) return { status: 500, body: { message: "down" } };
  if (path.startsWith("/departments")) return listPage(DEPARTMENTS, 1, 100, DEPARTMENTS.length);
  if (path.startsWith("/teams")) return listPage(TEAMS, 1, 100, TEAMS.length);
  if (path.startsWith("/employees")) return listPage(EMPLOYEES, 1, 100, EMPLOYEES.length);
  return listPage([], 1, 100, 0);
});

const header = (name: RegExp) => screen.getByRole("button", { name });

describe("DepartmentAwards", () => {
  it("shows departments by points with their bars, and a member without awards at 0 pts and Bronze", async () => {
    failing = false;
    renderWithQueries(<DepartmentAwards awards={AWARDS} onEmployeeClick={vi.fn()} />);
    const big = await screen.findByRole("button", { name: /^Big/ });
    expect(big).toHaveTextContent("1 team · 2 members");
    expect(big).toHaveTextContent("1,000 pts");
    expect(big).toHaveTextContent("1 award");
    expect(header(/^Solo/)).toHaveTextContent("1 team · 1 members");
    expect(screen.queryByRole("button", { name: /^Hollow/ })).toBeNull();
    const bars = [...document.querySelectorAll<HTMLElement>("[data-department-bar]")].map((bar) => bar.style.width);
    expect(bars).toEqual(["100%", "5%"]);
    const bo = header(/Bo Ilev/);
    expect(bo).toHaveTextContent("0 pts");
    expect(bo).toHaveTextContent("0 awards");
    expect(within(bo).getByText("Bronze")).toBeInTheDocument();
    expect(header(/Ana Petrova/)).toHaveTextContent("Silver");
  });

  it("opens one member's awards from their row", async () => {
    failing = false;
    const onEmployeeClick = vi.fn();
    renderWithQueries(<DepartmentAwards awards={AWARDS} onEmployeeClick={onEmployeeClick} />);
    await userEvent.setup().click(await screen.findByRole("button", { name: /Cy Dimov/ }));
    expect(onEmployeeClick).toHaveBeenCalledWith("cy", "Cy Dimov");
  });

  it("toggles a department, and opens all again when the last open one closes", async () => {
    failing = false;
    const user = userEvent.setup();
    renderWithQueries(<DepartmentAwards awards={AWARDS} onEmployeeClick={vi.fn()} />);
    await user.click(await screen.findByRole("button", { name: /^Big/ }));
    expect(header(/^Big/)).toHaveAttribute("aria-expanded", "false");
    expect(screen.queryByRole("button", { name: /Ana Petrova/ })).toBeNull();
    await user.click(header(/^Solo/));
    expect(header(/^Big/)).toHaveAttribute("aria-expanded", "true");
    expect(header(/^Solo/)).toHaveAttribute("aria-expanded", "true");
  });

  it("shows the empty state when a list fails", async () => {
    failing = true;
    renderWithQueries(<DepartmentAwards awards={AWARDS} onEmployeeClick={vi.fn()} />);
    expect(await screen.findByText("No department data available.")).toBeInTheDocument();
    expect(screen.getByText("No departments")).toBeInTheDocument();
  });
});
