import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { MemoryRouter, useLocation, useNavigate } from "react-router";

import { fakeHttpEachTest } from "../../../test/fake-http-each-test";
import { envelope, listPage, type FakeRequest } from "../../../api/testing/fake-http";
import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { SIGNED_OUT, useAuthStore } from "../../../stores/auth-store";
import { buildEmployeeCopy } from "../../../stores/employee-copy";
import { GlobalSearch } from "./global-search";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

const http = fakeHttpEachTest((r) => {
  const path = pathOf(r);
  const one = /^(\/[^/]+)\/([^/]+)$/.exec(path);
  if (one && r.method === "GET") {
    const all = (one[1] === "/employees" ? people : (lists[one[1]!] ?? [])) as { _id?: string }[];
    const found = all.find((x) => x._id === one[2]);
    return found ? envelope(found) : { status: 404, body: { message: "Not found" } };
  }
  const searched = r.query.has("search");
  const items = path === "/employees" && !searched ? people : (lists[path] ?? []);
  return r.method === "GET" ? listPage(items, 1, 100, items.length) : envelope({});
});
let client: QueryClient;
let people: unknown[];
let lists: Record<string, unknown[]>;

const pathOf = (r: FakeRequest) => r.path.replace(/^.*\/api\/v1/, "").split("?")[0] ?? "";
const searches = () =>
  http.requests
    .filter((r) => r.query.has("search"))
    .map((r) => `${pathOf(r)} limit=${r.query.get("limit")}`);

beforeEach(() => {
  vi.useFakeTimers({ shouldAdvanceTime: true });
  people = [{ _id: "a", name: "A" }, { _id: "b", name: "B" }];
  lists = {};
  client = new QueryClient({ defaultOptions: { queries: { retry: false, staleTime: Infinity } } });
});

afterEach(() => {
  client.clear();
  useAuthStore.setState(SIGNED_OUT);
  vi.useRealTimers();
});

const signIn = (access_level: number, extra: Record<string, unknown> = {}) =>
  useAuthStore.setState({
    isAuthenticated: true,
    employee: buildEmployeeCopy({ id: "me", name: "Elena", email: "e@x.example", access_level, ...extra }),
  });

function Where() {
  const at = useLocation();
  return <output aria-label="address">{at.pathname}</output>;
}

function renderBox() {
  render(
    <QueryClientProvider client={client}>
      <MemoryRouter initialEntries={["/"]}>
        <GlobalSearch />
        <Where />
      </MemoryRouter>
    </QueryClientProvider>,
  );
  return userEvent.setup({ advanceTimers: vi.advanceTimersByTime });
}

const field = () => screen.getByRole("combobox", { name: "Search..." });
const settle = () => act(async () => void (await vi.advanceTimersByTimeAsync(350)));

describe("searching", () => {
  it("sends nothing for one character and one request per category 300 ms after the second", async () => {
    signIn(1);
    const user = renderBox();
    await user.type(field(), "a");
    await settle();
    expect(searches()).toEqual([]);
    await user.type(field(), "t");
    await act(async () => void (await vi.advanceTimersByTimeAsync(250)));
    expect(searches()).toEqual([]);
    await settle();
    expect(searches().sort()).toEqual(
      ["/clients", "/departments", "/employees", "/projects", "/roles", "/tasks", "/teams"].map((p) => `${p} limit=3`).sort(),
    );
  });

  it("a single category sends only its own request with limit 8", async () => {
    signIn(1);
    const user = renderBox();
    await user.click(screen.getByRole("button", { name: /All/ }));
    await user.click(screen.getByRole("menuitemradio", { name: "Tasks" }));
    expect(field()).toHaveFocus();
    await user.type(field(), "ship");
    await settle();
    expect(searches()).toEqual(["/tasks limit=8"]);
  });

  it("offers no employees in a company with one active employee", async () => {
    people = [{ _id: "a", name: "A" }, { _id: "b", name: "B", status: { is_active: false } }];
    signIn(1);
    const user = renderBox();
    await settle();
    await user.click(screen.getByRole("button", { name: /All/ }));
    expect(screen.queryByRole("menuitemradio", { name: "Employees" })).not.toBeInTheDocument();
    expect(screen.getByRole("menuitemradio", { name: "Teams" })).toBeInTheDocument();
  });

  it("moves the highlight round the rows and opens the highlighted client's dialog", async () => {
    signIn(1);
    lists["/teams"] = [{ _id: "m1", name: "Core team" }];
    lists["/clients"] = [{ _id: "c9", name: "Core Ltd", industry: "Retail" }];
    const user = renderBox();
    await user.type(field(), "core");
    await settle();
    const rows = await screen.findAllByRole("option");
    expect(rows.map((r) => r.textContent)).toEqual(["Core teamTeams", "Core LtdRetailClients"]);
    await user.keyboard("{Enter}");
    expect(screen.getByRole("status", { name: "address" })).toHaveTextContent(/^\/$/);
    await user.keyboard("{ArrowUp}");
    expect(rows[1]).toHaveAttribute("aria-selected", "true");
    await user.keyboard("{ArrowDown}");
    expect(rows[0]).toHaveAttribute("aria-selected", "true");
    await user.keyboard("{ArrowUp}{Enter}");
    expect(await screen.findByRole("dialog", { name: "Core Ltd" })).toBeInTheDocument();
    expect(screen.getByRole("status", { name: "address" })).toHaveTextContent(/^\/$/);
    expect(screen.queryByRole("listbox")).not.toBeInTheDocument();
  });

  it("opens a found team in its dialog, and the team's leader in its place", async () => {
    signIn(1);
    people = [
      { _id: "a", name: "Ana", team_id: "m1", department_id: "d1" },
      { _id: "b", name: "Boris", team_id: "m1", department_id: "d1" },
    ];
    lists["/teams"] = [{ _id: "m1", name: "Core team", department_id: "d1", manager_id: "b" }];
    lists["/departments"] = [{ _id: "d1", name: "Studio" }];
    const user = renderBox();
    await user.type(field(), "core");
    await settle();
    await user.click(await screen.findByRole("option", { name: /Core team/ }));
    const team = await screen.findByRole("dialog", { name: "Core team" });
    expect(team).toHaveTextContent("2 members");
    expect(screen.getByRole("status", { name: "address" })).toHaveTextContent(/^\/$/);
    await user.click(await screen.findByRole("button", { name: "Leader: Boris" }));
    expect(await screen.findByRole("dialog", { name: "Boris" })).toBeInTheDocument();
    expect(screen.queryByRole("dialog", { name: "Core team" })).not.toBeInTheDocument();
  });

  it("says so when nothing is found and closes on Escape", async () => {
    signIn(1);
    const user = renderBox();
    await user.type(field(), "zz");
    await settle();
    expect(await screen.findByText("No results")).toBeInTheDocument();
    await user.keyboard("{Escape}");
    expect(screen.queryByRole("listbox")).not.toBeInTheDocument();
  });

  // Level 5 holds no task rights, so only being the assignee allows edits.
  it.each([
    ["someone else's task opens read-only", "other", false],
    ["the user's own task opens for editing", "me", true],
  ])("%s", async (_what, assignee, editable) => {
    signIn(5);
    lists["/tasks"] = [{ _id: "t1", title: "Ship release", project_name: "Atlas", assignee_id: assignee }];
    const user = renderBox();
    await user.type(field(), "ship");
    await settle();
    await user.click(await screen.findByRole("option", { name: /Ship release/ }));
    expect(await screen.findByRole("dialog")).toHaveTextContent("Ship release");
    expect(screen.queryByRole("listbox")).not.toBeInTheDocument();
    await act(async () => void (await vi.advanceTimersByTimeAsync(50)));
    expect(Boolean(screen.queryByRole("button", { name: "Edit Title" }))).toBe(editable);
  });
});

describe("the box over changing pages and texts", () => {
  function Jump() {
    const go = useNavigate();
    return (
      <button type="button" onClick={() => go("/tasks")}>
        jump
      </button>
    );
  }

  it.each([
    { how: "Escape with the focus on the category button", leave: async (user: ReturnType<typeof userEvent.setup>) => user.keyboard("{Escape}") },
    { how: "another page opening", leave: async () => act(() => screen.getByRole("button", { name: "jump", hidden: true }).click()) },
  ])("the category menu closes on $how", async ({ leave }) => {
    signIn(1);
    render(
      <QueryClientProvider client={client}>
        <MemoryRouter initialEntries={["/"]}>
          <GlobalSearch />
          <Jump />
          <Where />
        </MemoryRouter>
      </QueryClientProvider>,
    );
    const user = userEvent.setup({ advanceTimers: vi.advanceTimersByTime });
    await user.click(screen.getByRole("button", { name: /All/ }));
    expect(screen.getByRole("menu")).toBeInTheDocument();
    await leave(user);
    expect(screen.queryByRole("menu")).not.toBeInTheDocument();
  });

  // The window settles an address it does not route (its start page, a
  // refused one) on the dashboard in place: the user has opened nothing, and
  // rows found for what they were typing stay.
  it.each([
    { how: "the address replaced in place", replace: true, open: true },
    { how: "another page opened", replace: false, open: false },
  ])("the found rows after $how", async ({ replace, open }) => {
    signIn(1);
    lists["/teams"] = [{ _id: "m1", name: "Core team" }];
    function Move() {
      const go = useNavigate();
      return (
        <button type="button" onClick={() => go("/", { replace })}>
          move
        </button>
      );
    }
    render(
      <QueryClientProvider client={client}>
        <MemoryRouter initialEntries={["/start/index.html"]}>
          <GlobalSearch />
          <Move />
        </MemoryRouter>
      </QueryClientProvider>,
    );
    const user = userEvent.setup({ advanceTimers: vi.advanceTimersByTime });
    await user.type(field(), "core");
    await settle();
    expect(await screen.findByRole("option", { name: /Core team/ })).toBeInTheDocument();
    await act(() => screen.getByRole("button", { name: "move", hidden: true }).click());
    expect(Boolean(screen.queryByRole("option", { name: /Core team/ }))).toBe(open);
  });

  it("after the box is cleared and new text typed, the old rows are gone until the new ones come", async () => {
    signIn(1);
    lists["/teams"] = [{ _id: "m1", name: "Core team" }];
    const user = renderBox();
    await user.type(field(), "core");
    await settle();
    expect(await screen.findByRole("option", { name: /Core team/ })).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: "Clear" }));
    lists["/teams"] = [{ _id: "m2", name: "Design team" }];
    await user.type(field(), "des");
    expect(screen.queryByRole("option")).not.toBeInTheDocument();
    expect(screen.getByText("Searching...")).toBeInTheDocument();
    await user.keyboard("{ArrowDown}{Enter}");
    expect(screen.queryByRole("dialog")).not.toBeInTheDocument();
    await settle();
    expect((await screen.findAllByRole("option")).map((r) => r.textContent)).toEqual(["Design teamTeams"]);
  });
});
