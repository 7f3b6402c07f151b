import { describe, expect, it } from "vitest";

import { inviteBody, inviteOutcome, rowErrors } from "./invite-rules";
import { isDuplicateName, isEmail } from "./create-rules";
import { profileBody, type ProfileValues } from "./steps/profile-step";
import { alreadyAccepted } from "./steps/terms-acceptance-step";
import { invitableRoles, invitableTeams } from "./steps/invite-members-step";
import { isOperationalTeam } from "./steps/team-step";
import { roleBody, roleTypeText } from "./steps/role-step";
import { ACCESS_LEVEL_BY_NUMBER } from "../../domains/people/permissions/access-levels";

describe("names and addresses", () => {
  it.each([
    ["Studio", ["studio"], true],
    ["  STUDIO ", ["Studio"], true],
    ["Studios", ["Studio"], false],
    ["Studio", [undefined, "Office"], false],
  ])("%j against %j is a duplicate: %s", (name, existing, duplicate) => {
    expect(isDuplicateName(name, existing)).toBe(duplicate);
  });

  it.each([
    ["ana@larkspur.example", true],
    [" ana@larkspur.example ", true],
    ["ana@larkspur", false],
    ["ana larkspur@x.example", false],
    ["@x.example", false],
    ["a@b@c.example", false],
  ])("%j is an address: %s", (text, valid) => {
    expect(isEmail(text)).toBe(valid);
  });
});

describe("invitations", () => {
  const row = (email: string, name = "Lina", role_id = "r1") => ({ name, email, role_id, team_id: "t1" });

  it.each([
    ["no e-mail: not sent, never wrong", row("", "", ""), {}],
    ["complete", row("lina@x.example"), {}],
    ["no name", row("lina@x.example", " "), { name: "steps.inviteMembers.nameRequired" }],
    ["bad address and no role", row("lina@x", "Lina", ""), { email: "create.invalidEmail", role_id: "steps.inviteMembers.roleRequired" }],
  ])("%s", (_case, r, errors) => {
    expect(rowErrors(r)).toEqual(errors);
  });

  it("sends trimmed texts and leaves out an empty team", () => {
    expect(inviteBody({ name: " Lina ", email: " lina@x.example ", role_id: "r1", team_id: "" })).toEqual({ email: "lina@x.example", name: "Lina", platformRole: "member", role_id: "r1" });
  });

  it("three rows of which one fails: two invited, the failed address named", () => {
    const rows = [row("a@x.example"), row("b@x.example"), row("c@x.example")];
    const outcome = inviteOutcome(rows, [
      { status: "fulfilled", value: {} },
      { status: "rejected", reason: new Error("This person already has an account") },
      { status: "fulfilled", value: {} },
    ]);
    expect(outcome).toEqual({ invited: [rows[0], rows[2]], failedEmails: ["b@x.example"], firstFailure: "This person already has an account" });
  });

  it("a failure without a message has none", () => {
    expect(inviteOutcome([row("a@x.example")], [{ status: "rejected", reason: new Error("") }]).firstFailure).toBe("");
  });
});

describe("the profile sent", () => {
  const values: ProfileValues = { name: " Petar ", phone: "", job_title: "Lead", emergency_contact_name: "", emergency_contact_relationship: "", emergency_contact_phone: "" };
  it.each([
    ["a member without an emergency contact", values, "member", { name: "Petar" }],
    ["a member with part of one", { ...values, emergency_contact_name: "Iva", emergency_contact_phone: "+359 1" }, "member", { name: "Petar", emergency_contact: { name: "Iva", phone: "+359 1" } }],
    ["a manager's title", { ...values, phone: "123" }, "manager", { name: "Petar", phone: "123", job_title: "Lead" }],
  ] as const)("%s", (_case, v, variant, body) => {
    expect(profileBody(v, variant)).toEqual(body);
  });
});

describe("roles", () => {
  it("a role takes its level's type and the tenant's preset when it has one", () => {
    const leader = ACCESS_LEVEL_BY_NUMBER[4]!;
    expect(roleBody(" Lead ", "", leader, { team_manager: { "projects.tasks.own_team": "edit" } })).toEqual({
      name: "Lead",
      type: "team_leader",
      access_level: 4,
      permissions: { "projects.tasks.own_team": "edit" },
    });
    expect(roleBody("Lead", " Runs the team ", leader, {})).toEqual({ name: "Lead", type: "team_leader", access_level: 4, description: "Runs the team" });
    expect(roleTypeText("team_leader")).toBe("team leader");
  });
});

describe("terms already accepted", () => {
  it.each([
    [undefined, false],
    [{ requires_reacceptance: false, last_accepted_at: "2026-11-01T10:00:00Z" }, true],
    [{ requires_reacceptance: true, last_accepted_at: "2026-11-01T10:00:00Z" }, false],
    [{ requires_reacceptance: false, last_accepted_at: null }, false],
  ])("%j", (status, accepted) => {
    expect(alreadyAccepted(status)).toBe(accepted);
  });
});

describe("who and where one can invite", () => {
  it("offers neither the owner's roles nor the system administrator", () => {
    const roles = [
      { name: "Owner", access_level: 1 },
      { name: "Partner", access_level: 2, is_owner_role: true },
      { name: "Global Sys Admin", access_level: 2 },
      { name: "Designer", access_level: 5 },
      { name: "Lead", access_level: "4" },
    ];
    expect(invitableRoles(roles).map((r) => r.name)).toEqual(["Designer", "Lead"]);
  });

  it("offers executive teams but not the service's own; the created-teams box shows neither", () => {
    const teams = [
      { name: "Unassigned", system_type: "unassigned" as const },
      { name: "Dismissed", system_type: "dismissed" as const },
      { name: "Internal", is_system: true },
      { name: "Executive", is_executive_team: true },
      { name: "Product" },
    ];
    expect(invitableTeams(teams).map((t) => t.name)).toEqual(["Executive", "Product"]);
    expect(teams.filter(isOperationalTeam).map((t) => t.name)).toEqual(["Product"]);
  });
});
