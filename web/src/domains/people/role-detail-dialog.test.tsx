import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import type { Role } from "../../api/records/people";
import { fakeHttpEachTest } from "../../test/fake-http-each-test";
import { listPage } from "../../api/testing/fake-http";
import { SIGNED_OUT, useAuthStore } from "../../stores/auth-store";
import { buildEmployeeCopy } from "../../stores/employee-copy";
import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { RoleDetailDialog } from "./role-detail-dialog";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

// The service sends a role's grants as "view" and "edit" texts.
const ROLE = {
  _id: "r1",
  name: "Designer",
  type: "team_member",
  access_level: 5,
  permissions: { "projects.tasks.own_team": "edit", "projects.files.own_team": "view", "billing.invoices.own_team": "none" },
  base_salaries: { fixed: 3400 },
  currency: "BGN",
} as unknown as Role;

fakeHttpEachTest(() => listPage([{ _id: "e1", name: "Ana", role_id: "r1" }], 1, 100, 1));
let client: QueryClient;

beforeEach(() => {
  client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
});

afterEach(() => {
  client.clear();
  useAuthStore.setState(SIGNED_OUT);
});

function renderRole(access_level: number, roles: string | null) {
  const granted = roles ? { "roles.manage.own_dept": roles } : { "projects.tasks.own_team": "edit" };
  useAuthStore.setState({
    isAuthenticated: true,
    employee: buildEmployeeCopy({ id: "me", name: "Me", access_level, effective_permissions: granted }),
  });
  render(
    <QueryClientProvider client={client}>
      <RoleDetailDialog role={ROLE} onClose={() => undefined} />
    </QueryClientProvider>,
  );
  return userEvent.setup();
}

describe("the role detail dialog", () => {
  it("shows the role's level, holders, granted permissions of all and its salary", async () => {
    renderRole(5, null);
    const dialog = screen.getByRole("dialog", { name: "Designer" });
    expect(dialog).toHaveTextContent("Team Member");
    expect(dialog).toHaveTextContent("2 of 3");
    expect(dialog).toHaveTextContent("projects ‣ tasks ‣ own_team");
    expect(dialog).toHaveTextContent("BGN 3,400");
    expect(await screen.findByText("1")).toBeInTheDocument();
  });

  it.each([
    ["the owner", 1, null, true],
    ["a manager who may edit roles", 3, "edit", true],
    ["a manager who may only view roles", 3, "view", false],
    ["a team leader who may edit roles", 4, "edit", false],
  ])("offers editing to %s: %s", (_who, level, roles, offered) => {
    renderRole(level as number, roles as string | null);
    expect(Boolean(screen.queryByRole("button", { name: "Edit" }))).toBe(offered);
  });

  it("opens the role dialog for the role in its place", async () => {
    const user = renderRole(3, "edit");
    await user.click(screen.getByRole("button", { name: "Edit" }));
    expect(await screen.findByDisplayValue("Designer")).toBeInTheDocument();
    expect(screen.getAllByRole("dialog")).toHaveLength(1);
  });
});
