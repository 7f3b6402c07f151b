import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { envelope, listPage } from "../../../api/testing/fake-http";
import { useToastStore } from "../../../ui/toast/toast-store";
import { list, served, serviceTestEnv } from "../../../test/service-env";
import type { PhaseOption } from "./capacity-model";
import { ProjectMemberDialog, type ProjectMemberDialogProps } from "./project-member-dialog";

vi.setConfig({ testTimeout: 20_000 });

const EMPLOYEES = [
  { _id: "e1", name: "Ana Petrova" },
  { _id: "e2", name: "Boris Kolev", status: { is_active: false } },
  { _id: "e3", name: "Cvetan Dimov" },
];

const env = serviceTestEnv({ fallback: (r) => (r.method === "GET" ? listPage([], 1, 100, 0) : envelope({ _id: "as-new" })) });
const { routes, writes } = env;

beforeEach(() => {
  routes["GET /employees"] = list(EMPLOYEES);
});

afterEach(() => {
  vi.restoreAllMocks();
});

const PHASES: PhaseOption[] = [
  { id: "ph1", name: "Design", roles: [{ name: "Designer", filled: 0, total: 1 }] },
  { id: "ph2", name: "Build", roles: [{ name: "Developer", filled: 0, total: 2 }] },
];

function open(props: Partial<ProjectMemberDialogProps>) {
  const onClose = vi.fn();
  env.render(
    <ProjectMemberDialog
      open
      onClose={onClose}
      projectId="p1"
      editing={null}
      excludeEmployeeIds={new Set(["e3"])}
      roleSuggestions={[]}
      phaseOptions={[]}
      simpleMode={false}
      requireRole={false}
      requirePhase={false}
      {...props}
    />,
  );
  return onClose;
}

async function pickEmployee(name: string) {
  await userEvent.click(screen.getByRole("button", { name: "Member" }));
  await userEvent.click(await screen.findByRole("option", { name: new RegExp(name) }));
}

describe("ProjectMemberDialog", () => {
  it("offers only active employees not on the roster, and a simple project asks only who", async () => {
    const onClose = open({ simpleMode: true });
    await userEvent.click(screen.getByRole("button", { name: "Member" }));
    await screen.findByRole("option", { name: /Ana Petrova/ });
    expect(screen.queryByRole("option", { name: /Boris Kolev/ })).toBeNull();
    expect(screen.queryByRole("option", { name: /Cvetan Dimov/ })).toBeNull();
    await userEvent.click(screen.getByRole("option", { name: /Ana Petrova/ }));
    expect(screen.queryByText("Role on project")).toBeNull();
    await userEvent.click(screen.getByRole("button", { name: "Add Member" }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(writes()).toEqual([["POST /project-assignments", { project_id: "p1", employee_id: "e1", employee_name: "Ana Petrova" }]]);
  });

  it("in a phased project asks for a phase first and clears a role the new phase does not offer", async () => {
    open({ requireRole: true, requirePhase: true, phaseOptions: PHASES });
    await pickEmployee("Ana Petrova");
    expect(screen.getByText("Pick a phase above to see available roles…")).toBeInTheDocument();
    const save = screen.getByRole("button", { name: "Add Member" });
    await userEvent.click(screen.getByRole("button", { name: "Scope to phase" }));
    await userEvent.click(screen.getByRole("option", { name: /Design/ }));
    await userEvent.click(screen.getByRole("button", { name: "Role on project" }));
    await userEvent.click(screen.getByRole("option", { name: /Designer/ }));
    expect(save).toBeEnabled();
    await userEvent.click(screen.getByRole("button", { name: "Scope to phase" }));
    await userEvent.click(screen.getByRole("option", { name: /Build/ }));
    expect(save).toBeDisabled();
    await userEvent.click(screen.getByRole("button", { name: "Role on project" }));
    await userEvent.click(screen.getByRole("option", { name: /Developer/ }));
    await userEvent.click(save);
    await waitFor(() => expect(writes()).toHaveLength(1));
    expect(writes()[0]).toEqual([
      "POST /project-assignments",
      { project_id: "p1", employee_id: "e1", employee_name: "Ana Petrova", role_name: "Developer", metadata: { phase_id: "ph2", phase_name: "Build" } },
    ]);
  });

  it("edits a member's role without a phase and leaves the metadata unsent; a failure keeps the dialog", async () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    env.http.setHandler((r) => {
      if (served(r) === "GET /employees") return listPage(EMPLOYEES, 1, 100, EMPLOYEES.length);
      if (r.method === "GET") return listPage([], 1, 100, 0);
      return { status: 500, body: { message: "down" } };
    });
    const editing = { employee_id: "e3", assignment_id: "as-3", name: "Cvetan Dimov", initials: "CD", role: "—", isLead: false, hoursLogged: 0, tasksOwned: 0, subtasksContributed: 0, hoursByRole: {}, hoursByPhaseId: {} };
    const onClose = open({ editing, phaseOptions: PHASES });
    await userEvent.type(screen.getByRole("combobox", { name: "Role on project" }), "  Lead Dev  ");
    await userEvent.click(screen.getByRole("button", { name: "Save" }));
    await waitFor(() => expect(useToastStore.getState().toasts.map((t) => t.message)).toContain("Failed to save member"));
    expect(writes()).toEqual([["PATCH /project-assignments/as-3", { role_name: "Lead Dev" }]]);
    expect(onClose).not.toHaveBeenCalled();
    expect(screen.getByRole("combobox", { name: "Role on project" })).toHaveValue("  Lead Dev  ");
  });
});
