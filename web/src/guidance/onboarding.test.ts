// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";

import { permissionChecks } from "../domains/people/permissions/permission-checks";
import { visibleChecklistItems } from "./checklist-items";
import {
  CHECKLIST_DISMISSED_KEY,
  loadOnboardingState,
  readFlag,
  TOURS_COMPLETED_KEY,
  useOnboardingStore,
  WIZARD_COMPLETED_KEY,
  WIZARD_DATA_KEY,
} from "../stores/onboarding/onboarding-store";

afterEach(() => {
  localStorage.clear();
  vi.restoreAllMocks();
  useOnboardingStore.setState(loadOnboardingState());
});

describe("stored flags", () => {
  it.each([
    ["true", true],
    ["false", false],
    ["TRUE", false],
    ["1", false],
    [null, false],
  ])("%s reads as %s", (stored, value) => {
    if (stored !== null) localStorage.setItem(WIZARD_COMPLETED_KEY, stored);
    expect(readFlag(WIZARD_COMPLETED_KEY)).toBe(value);
  });

  it("reads the default when storage fails", () => {
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new Error("denied");
    });
    expect(readFlag(WIZARD_COMPLETED_KEY)).toBe(false);
  });

  it("forgets the wizard's old position when loading", () => {
    localStorage.setItem("corvane_onboarding_current_wizard_step", "4");
    localStorage.setItem(CHECKLIST_DISMISSED_KEY, "true");
    expect(loadOnboardingState()).toMatchObject({ wizardCompleted: false, checklistDismissed: true, currentWizardStep: 0 });
    expect(localStorage.getItem("corvane_onboarding_current_wizard_step")).toBeNull();
  });
});

describe("stored objects", () => {
  it.each([
    ["absent", null, {}],
    ["not JSON", "{oops", {}],
    ["a list", "[1,2]", {}],
    ["kept", JSON.stringify({ createdTeamId: "t1", createdTeams: [{ id: "t1", name: "Core" }] }), { createdTeamId: "t1", createdTeams: [{ id: "t1", name: "Core" }] }],
  ])("wizard data %s", (_what, stored, data) => {
    if (stored !== null) localStorage.setItem(WIZARD_DATA_KEY, stored);
    expect(loadOnboardingState().wizardData).toEqual(data);
  });

  it("a reload keeps the wizard's data and starts it again at its first step", () => {
    useOnboardingStore.getState().setWizardStep(5);
    useOnboardingStore.getState().setWizardData({ createdDepartmentId: "d1", createdDepartmentName: "Studio" });
    useOnboardingStore.getState().setWizardData({ createdTeamId: "t1" });
    const reloaded = loadOnboardingState();
    expect(reloaded.currentWizardStep).toBe(0);
    expect(reloaded.wizardData).toEqual({ createdDepartmentId: "d1", createdDepartmentName: "Studio", createdTeamId: "t1" });
  });

  it("a seen tour holds across a reload; only true entries count", () => {
    localStorage.setItem(TOURS_COMPLETED_KEY, JSON.stringify({ "/tasks": true, "/goals": "yes" }));
    useOnboardingStore.setState(loadOnboardingState());
    useOnboardingStore.getState().completeTour("/projects");
    expect(loadOnboardingState().toursCompleted).toEqual({ "/tasks": true, "/projects": true });
  });
});

describe("onboarding actions", () => {
  it("dismissing the checklist holds across a reload", () => {
    useOnboardingStore.getState().dismissChecklist();
    expect(useOnboardingStore.getState().checklistDismissed).toBe(true);
    expect(loadOnboardingState().checklistDismissed).toBe(true);
  });

  it("completing the wizard stores it and empties the wizard's data", () => {
    localStorage.setItem(WIZARD_DATA_KEY, JSON.stringify({ createdTeamId: "t1" }));
    useOnboardingStore.setState(loadOnboardingState());
    useOnboardingStore.getState().setWizardStep(3);
    useOnboardingStore.getState().completeWizard();
    expect(useOnboardingStore.getState()).toMatchObject({ wizardCompleted: true, wizardData: {}, currentWizardStep: 0 });
    expect([localStorage.getItem(WIZARD_COMPLETED_KEY), localStorage.getItem(WIZARD_DATA_KEY)]).toEqual(["true", "{}"]);
  });

  it("a failed write keeps the choice for this window", () => {
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new Error("full");
    });
    useOnboardingStore.getState().dismissChecklist();
    expect(useOnboardingStore.getState().checklistDismissed).toBe(true);
  });
});

describe("getting-started items per access level", () => {
  const ALL = ["organization-setup", "create-department", "add-team-members", "add-client", "create-project", "setup-shifts", "configure-payroll"];
  it.each<[string, Parameters<typeof permissionChecks>[0], string[]]>([
    ["owner", { access_level: 1 }, ALL],
    ["executive", { access_level: 2 }, ALL],
    ["manager", { access_level: 3 }, ALL],
    ["team leader", { access_level: 4 }, ["create-department", "add-team-members", "create-project", "setup-shifts"]],
    ["team member", { access_level: 5 }, ["create-department", "add-team-members", "create-project", "setup-shifts"]],
    ["team member with task rights only", { access_level: 5, effective_permissions: { "projects.tasks.own_team": "edit" } }, []],
  ])("%s", (_who, employee, ids) => {
    const items = visibleChecklistItems(permissionChecks(employee));
    expect(items.map((i) => i.id)).toEqual(ids);
  });

  it("links each item to its page and its done flag", () => {
    const [first] = visibleChecklistItems(permissionChecks({ access_level: 1 }));
    expect(first).toEqual({
      id: "organization-setup",
      label: "checklist.items.organization-setup.label",
      description: "checklist.items.organization-setup.description",
      route: "/organization",
      dataCheckKey: "hasOrganization",
    });
  });
});
