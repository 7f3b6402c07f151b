import { describe, expect, it } from "vitest";

import { passesCheck } from "./page-guidance-provider";
import { permissionChecks } from "../domains/people/permissions/permission-checks";
import { getPageHelp } from "./page-help";

const titles = (features: { title: string }[] | undefined) => features?.map((f) => f.title);

describe("a page's help for the user", () => {
  it("drops the features whose permission the user cannot view", () => {
    const none = () => false;
    expect(titles(getPageHelp("/tasks", none)!.features)).toEqual(["Task Board", "Status Tracking", "Subtasks", "Deadlines"]);
    expect(titles(getPageHelp("/tasks", () => true)!.features)).toEqual(["Task Board", "Status Tracking", "Subtasks", "Assignments", "Deadlines"]);
    expect(titles(getPageHelp("/team", (key) => key === "employees.add")!.managementFeatures)).toEqual(["Add Members"]);
  });

  it("carries the quick action and the management check, and nothing for a page without help", () => {
    const help = getPageHelp("/projects", () => true)!;
    expect(help.quickAction).toEqual({ label: "Create Project", route: "/projects" });
    expect(getPageHelp("/", () => true)!.quickAction).toEqual({ label: "Start Tracking Time" });
    expect(getPageHelp("/team", () => true)!.managementPermission).toBe("canViewOrganization");
    expect(getPageHelp("/notebook", () => true)).toBeNull();
    expect(getPageHelp("toString", () => true)).toBeNull();
  });
});

describe("the management check a help names", () => {
  it.each<[string, number, boolean]>([
    ["canViewOrganization", 1, true],
    ["canViewOrganization", 5, false],
    ["noSuchCheck", 1, false],
    // A check that needs an argument is not a named flag.
    ["hasViewAny", 1, false],
  ])("%s for access level %i passes: %s", (name, access_level, passes) => {
    expect(passesCheck(permissionChecks({ access_level }), name)).toBe(passes);
  });
});
