import { act, fireEvent, render, screen } from "@testing-library/react";
import { beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { ProjectCreationWizard } from "./project-creation-wizard";
import type { WizardData, WizardRights } from "./use-wizard-data";

const env = vi.hoisted(() => ({
  rights: {} as WizardRights,
  instantiate: vi.fn(),
  createPreset: vi.fn(),
  toasts: [] as [string, string][],
  data: {} as WizardData,
}));

vi.mock("./use-wizard-data", () => ({ useWizardData: () => env.data, useWizardRights: () => env.rights }));
vi.mock("../../../api/resources/work/project-presets", () => ({
  useInstantiateProjectPreset: () => ({ mutateAsync: env.instantiate }),
  useCreateProjectPreset: () => ({ mutateAsync: env.createPreset }),
  useProjectPresets: () => ({ data: [], isLoading: false }),
}));
vi.mock("./use-apply-wizard-repository", () => ({ useApplyWizardRepository: () => async () => undefined }));
vi.mock("../../../api/resources/integrations/github", () => ({ useGithubInstallations: () => ({ isLoading: false, isError: false, data: [] }) }));
vi.mock("../../../native/attribution-commands", () => ({ recentPlaces: async () => ({ apps: [], hosts: [] }), checkDeclarations: async () => [] }));
vi.mock("../../../ui/toast/toast-store", () => ({
  toast: {
    success: (m: string) => env.toasts.push(["success", m]),
    error: (m: string) => env.toasts.push(["error", m]),
  },
}));

beforeAll(() => loadTestTranslations("en"));
beforeEach(() => {
  env.rights = { mayCreateProposal: true, canCreateMilestones: true, canCreateTasks: true, maySavePresets: true };
  env.instantiate.mockReset();
  env.createPreset.mockReset();
  env.toasts = [];
  env.data = {
    clients: [{ _id: "c1", id: "c1", name: "Harbor Foods" }],
    clientsLoading: false,
    clientStatuses: [],
    employees: [],
    departments: [],
    departmentsLoading: false,
    teams: [],
    roles: [],
    projectRoleNames: [],
    projectRolesLoading: false,
    proposalStatuses: [],
    companyCurrency: "GBP",
    declaredElsewhere: [],
  };
});

function open() {
  const onClose = vi.fn();
  render(<ProjectCreationWizard open onClose={onClose} />);
  return onClose;
}
const next = () => fireEvent.click(screen.getByRole("button", { name: "Next" }));
const chooseType = (name: RegExp) => fireEvent.click(screen.getByRole("button", { name }));
const nameField = () => screen.getByLabelText(/Project Name/) as HTMLInputElement;

// An internal project without structure rights goes Type, Basics, Review.
async function toReview(name = "Wiki") {
  env.rights = { ...env.rights, canCreateMilestones: false, canCreateTasks: false };
  const onClose = open();
  chooseType(/Internal Project/);
  fireEvent.change(nameField(), { target: { value: name } });
  next();
  await screen.findByText("Project Info");
  return onClose;
}

describe("the creation wizard", () => {
  it.each<[string, Partial<WizardRights>, RegExp, string]>([
    ["internal without structure rights", { canCreateMilestones: false, canCreateTasks: false }, /Internal Project/, "Step 2 of 3 — Basics"],
    ["client without structure rights", { canCreateMilestones: false, canCreateTasks: false }, /Client Project/, "Step 2 of 5 — Basics"],
    ["client with the right to build tasks", { canCreateMilestones: false }, /Client Project/, "Step 2 of 7 — Start"],
  ])("counts the steps of its sequence: %s", (_name, rights, type, subtitle) => {
    env.rights = { ...env.rights, ...rights };
    open();
    chooseType(type);
    expect(screen.getByText(subtitle)).toBeInTheDocument();
  });

  it("offers the proposal only from the management level up", () => {
    env.rights = { ...env.rights, mayCreateProposal: false };
    open();
    expect(screen.queryByRole("button", { name: /^Proposal/ })).not.toBeInTheDocument();
    expect(screen.getByRole("button", { name: /Client Project/ })).toBeInTheDocument();
  });

  it("holds Basics until the name is long enough, clears the message on typing, and keeps values across a change of type", () => {
    env.rights = { ...env.rights, canCreateMilestones: false, canCreateTasks: false };
    open();
    chooseType(/Client Project/);
    fireEvent.change(nameField(), { target: { value: "A" } });
    next();
    expect(screen.getByText("Name must be at least 2 characters")).toBeInTheDocument();
    expect(screen.getByText("Client is required")).toBeInTheDocument();
    fireEvent.change(nameField(), { target: { value: "Acme Website Redesign" } });
    expect(screen.queryByText("Name must be at least 2 characters")).not.toBeInTheDocument();
    expect(screen.getByText("Client is required")).toBeInTheDocument();
    expect((screen.getByLabelText("Project Code") as HTMLInputElement).value).toBe("ACM-WEB-RED");
    fireEvent.click(screen.getByRole("button", { name: "Type" }));
    chooseType(/Internal Project/);
    expect(screen.getByText("Step 2 of 3 — Basics")).toBeInTheDocument();
    expect(nameField().value).toBe("Acme Website Redesign");
    next();
    expect(screen.getByText("Project Info")).toBeInTheDocument();
  });

  it("a failed create keeps the dialog open with its values and says why", async () => {
    const onClose = await toReview();
    env.instantiate.mockRejectedValueOnce(new Error("Project limit reached"));
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Create Project" })));
    expect(env.toasts).toEqual([["error", "Project limit reached"]]);
    expect(onClose).not.toHaveBeenCalled();
    expect(screen.getByText("Wiki")).toBeInTheDocument();
    env.instantiate.mockResolvedValueOnce({ project: { _id: "p1" } });
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Create Project" })));
    expect(env.toasts.at(-1)).toEqual(["success", "Project created successfully"]);
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it("shows a structure warning in place of the success, and still closes", async () => {
    const onClose = await toReview();
    env.instantiate.mockResolvedValueOnce({ project: { _id: "p1" }, structure_warning: "Tasks were not created" });
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Create Project" })));
    expect(env.toasts).toEqual([["error", "Tasks were not created"]]);
    expect(onClose).toHaveBeenCalled();
  });

  it("sends one request however often the button is pressed while it runs", async () => {
    await toReview();
    let finish: (reply: unknown) => void = () => undefined;
    env.instantiate.mockReturnValueOnce(new Promise((resolve) => (finish = resolve)));
    const submit = screen.getByRole("button", { name: "Create Project" });
    fireEvent.click(submit);
    fireEvent.click(submit);
    expect(submit).toBeDisabled();
    await act(async () => finish({ project: { _id: "p1" } }));
    expect(env.instantiate).toHaveBeenCalledTimes(1);
    expect(env.instantiate.mock.calls[0]![0]).toMatchObject({ project: { name: "Wiki", project_type: "internal" } });
  });

  it("opens with the company currency, which a client without billing settings keeps", async () => {
    env.rights = { ...env.rights, canCreateMilestones: false, canCreateTasks: false };
    open();
    chooseType(/Client Project/);
    fireEvent.change(nameField(), { target: { value: "Shop" } });
    fireEvent.click(screen.getByRole("group", { name: /Client/ }).querySelector("button")!);
    fireEvent.click(await screen.findByText("Harbor Foods"));
    expect(screen.getByText("Auto-filled from client")).toBeInTheDocument();
    expect(screen.getByText("GBP")).toBeInTheDocument();
  });
});
