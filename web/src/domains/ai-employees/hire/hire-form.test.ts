import { describe, expect, it } from "vitest";

import { ApiError } from "../../../api/api-error";
import { aiHireErrorKey, buildAiHireBody, type AiHireContext } from "./hire-body";
import { aiHireDefaults, aiHireErrors, aiHireSchema, firstStepWithError, stepErrors, type AiHireValues } from "./hire-form";
import { defaultBio, handleFromName, suggestAiName } from "./hire-prefills";

const filled = (over: Partial<AiHireValues> = {}): AiHireValues => ({
  ...aiHireDefaults(),
  template_key: "website_designer",
  name: "Mira",
  handle: "mira",
  title: "Website designer",
  team_id: "team-1",
  department_id: "dep-1",
  reports_to: "emp-owner",
  shift_template_id: "shift-day",
  ...over,
});

describe("aiHireErrors", () => {
  it.each<[string, Partial<AiHireValues>, Partial<Record<keyof AiHireValues, string>>]>([
    ["a filled form", {}, {}],
    ["no template", { template_key: "" }, { template_key: "team:aiHireTemplateRequired" }],
    ["a blank name", { name: "   " }, { name: "team:aiHireNameRequired" }],
    ["a name of 101 characters", { name: "a".repeat(101) }, { name: "team:aiHireNameTooLong" }],
    ["a name of 100 characters with blanks around", { name: ` ${"a".repeat(100)} ` }, {}],
    ["a handle of two letters", { handle: "ab" }, { handle: "team:aiHireHandleInvalid" }],
    ["a handle starting with a digit", { handle: "1abc" }, { handle: "team:aiHireHandleInvalid" }],
    ["a handle with a capital", { handle: "Mira" }, { handle: "team:aiHireHandleInvalid" }],
    ["a handle of 25 characters", { handle: `a${"b".repeat(24)}` }, { handle: "team:aiHireHandleInvalid" }],
    ["a handle of 24 characters with hyphens", { handle: `a-${"b".repeat(22)}` }, {}],
    ["an avatar link in capitals", { avatar_url: "HTTPS://img.example/a.png" }, {}],
    ["an avatar link of another scheme", { avatar_url: "ftp://img.example/a.png" }, { avatar_url: "team:aiHireAvatarInvalid" }],
    ["a script link as avatar", { avatar_url: "javascript:alert(1)" }, { avatar_url: "team:aiHireAvatarInvalid" }],
    ["an avatar link over 500", { avatar_url: `https://${"a".repeat(500)}` }, { avatar_url: "team:aiHireAvatarTooLong" }],
    ["a blank title", { title: " " }, { title: "team:aiHireTitleRequired" }],
    ["a bio over 1000", { bio: "b".repeat(1001) }, { bio: "team:aiHireBioTooLong" }],
    ["no manager", { reports_to: "" }, { reports_to: "team:aiHireManagerRequired" }],
    ["no shift", { shift_template_id: "" }, { shift_template_id: "team:aiHireShiftRequired" }],
    ["a negative cap", { monthly_cap_eur: "-1" }, { monthly_cap_eur: "team:aiHireCapInvalid" }],
    ["a cap that is no number", { monthly_cap_eur: "12a" }, { monthly_cap_eur: "team:aiHireCapInvalid" }],
    ["a blank cap", { monthly_cap_eur: " " }, { monthly_cap_eur: "team:aiHireCapInvalid" }],
    ["a cap of zero", { monthly_cap_eur: "0" }, {}],
    ["no team and no department", { team_id: "", department_id: "" }, { team_id: "team:aiHireTeamRequired", department_id: "team:aiHireDepartmentRequired" }],
    ["an Executive without team, heading an existing department", { template_key: "executive", team_id: "", department_id: "", executive_mode: "heads", heads_department_id: "dep-ai" }, {}],
    ["an Executive heading no chosen department", { template_key: "executive", team_id: "", executive_mode: "heads", heads_mode: "existing" }, { heads_department_id: "team:aiHireHeadsRequired" }],
    ["an Executive heading a new department without name", { template_key: "executive", executive_mode: "heads", heads_mode: "new", new_department_name: "  " }, { new_department_name: "team:aiHireNewDepartmentRequired" }],
    ["an Executive heading a new department named too long", { template_key: "executive", executive_mode: "heads", heads_mode: "new", new_department_name: "d".repeat(101) }, { new_department_name: "team:aiHireNewDepartmentTooLong" }],
    ["an Executive inside no department", { template_key: "executive", executive_mode: "inside" }, { inside_department_id: "team:aiHireDepartmentRequired" }],
  ])("%s", (_, over, expected) => {
    expect(aiHireErrors(filled(over))).toEqual(expected);
  });

  it("reports every failing field at once through the schema", () => {
    const result = aiHireSchema.safeParse(aiHireDefaults());
    expect(result.success).toBe(false);
    const paths = result.error?.issues.map((i) => i.path.join(".")).sort();
    expect(paths).toEqual(["department_id", "handle", "name", "reports_to", "shift_template_id", "team_id", "template_key", "title"]);
  });
});

describe("step gating", () => {
  it.each<[string, Partial<AiHireValues>, string, number]>([
    ["a blank template stops the first step", { template_key: "" }, "template", 0],
    ["a bad handle stops the identity step", { handle: "x" }, "identity", 1],
    ["a missing manager stops the placement step", { reports_to: "" }, "placement", 2],
    ["a new department's missing name stops the placement step", { template_key: "executive", executive_mode: "heads", heads_mode: "new" }, "placement", 2],
    ["a blank cap stops the tier step", { monthly_cap_eur: "" }, "tier", 3],
    ["a missing shift stops the shift step", { shift_template_id: "" }, "shift", 4],
  ])("%s", (_, over, step, first) => {
    const errors = aiHireErrors(filled(over));
    expect(Object.keys(stepErrors(step as never, errors)).length).toBeGreaterThan(0);
    expect(firstStepWithError(errors)).toBe(first);
  });

  it("lets every step pass and names the review when nothing fails", () => {
    const errors = aiHireErrors(filled());
    for (const step of ["template", "identity", "placement", "tier", "shift", "review"] as const) expect(stepErrors(step, errors)).toEqual({});
    expect(firstStepWithError(errors)).toBe(5);
  });
});

describe("defaults of an opening", () => {
  it.each([
    ["plain", {}, { executive_mode: "inside", heads_mode: "existing", heads_department_id: "", new_department_name: "" }],
    ["head of a department", { headsDepartmentId: "dep-9" }, { executive_mode: "heads", heads_mode: "existing", heads_department_id: "dep-9", new_department_name: "" }],
    ["new AI department", { newDepartment: { name: "AI Delivery", color_code: "#123456" } }, { executive_mode: "heads", heads_mode: "new", heads_department_id: "", new_department_name: "AI Delivery" }],
  ])("%s", (_, opening, expected) => {
    const d = aiHireDefaults(opening);
    expect({ executive_mode: d.executive_mode, heads_mode: d.heads_mode, heads_department_id: d.heads_department_id, new_department_name: d.new_department_name }).toEqual(expected);
    expect(d.tier).toBe("mid");
    expect(d.monthly_cap_eur).toBe("649");
    expect(d.executive_seat).toBe(true);
  });
});

describe("suggestAiName", () => {
  const first = () => 0;
  it.each<[string, { name?: string; ai?: { handle?: string } }[], string, string]>([
    ["the first free name", [], "", "Mira"],
    ["skips a first name in any case", [{ name: "mira Petrova" }], "", "Nia"],
    ["skips an AI handle", [{ name: "Orion", ai: { handle: "mira" } }, { name: "Nia" }], "", "Lora"],
    ["never the current name", [], "Mira", "Nia"],
  ])("%s", (_, employees, current, expected) => {
    expect(suggestAiName(employees, current, first)).toBe(expected);
  });

  it("picks among all others when every name is taken", () => {
    const everyone = ["Mira", "Nia", "Lora", "Vera", "Ema", "Iva", "Lea", "Nora", "Tea", "Mila", "Ada", "Ela", "Eva", "Ria", "Lina", "Kaya", "Zara", "Sia", "Tina", "Ana", "Leo", "Niko", "Theo", "Milo", "Ivo", "Emil", "Alex", "Sami", "Remi", "Dani", "Luka", "Noa", "Kai", "Oli", "Ren", "Max", "Ben", "Filip", "Boris", "Viktor"].map((name) => ({ name }));
    expect(suggestAiName(everyone, "Mira", first)).toBe("Nia");
    expect(suggestAiName(everyone, "Mira", () => 0.999999)).toBe("Viktor");
  });
});

describe("handleFromName", () => {
  it.each([
    ["Ana", "ana"],
    ["Zoë Ana", "zoe-ana"],
    ["  Émile  Dupont ", "emile-dupont"],
    ["42 Nova", "nova"],
    ["Al", ""],
    ["Мира", ""],
    ["a".repeat(23) + " bc", "a".repeat(23)],
    ["R2-D2!", "r2-d2"],
  ])("%s gives %j", (name, handle) => {
    expect(handleFromName(name)).toBe(handle);
  });
});

describe("defaultBio", () => {
  it.each([
    ["website_designer", "heads", "team:aiBioDefault_website_designer"],
    ["unknown_template", "heads", "team:aiBioDefault"],
    ["executive", "heads", "team:aiBioDefault_executive"],
    ["executive", "inside", "team:aiBioDefault_executive_inside"],
  ] as const)("%s in mode %s uses %s", (template, mode, key) => {
    expect(defaultBio(template, " Mira ", " Website Designer ", mode)).toEqual({ key, fallback: "team:aiBioDefault", values: { name: "Mira", title: "website designer" } });
  });

  it("is empty without a name", () => {
    expect(defaultBio("website_designer", "  ", "x", "inside")).toBeNull();
  });
});

const plain: AiHireContext = { fromExecutiveTeam: false, leadOption: "none", supportProjectIds: null, choosesRole: true, preferredRoleId: "role-pref" };
const common = { template_key: "website_designer", name: "Mira", handle: "mira", title: "Website designer", tier: "mid", reports_to: "emp-owner", shift_template_id: "shift-day", monthly_cap_cents: 64900 };

describe("buildAiHireBody", () => {
  it.each<[string, Partial<AiHireValues>, Partial<AiHireContext>, Record<string, unknown>]>([
    ["plain, preferred role", { name: " Mira ", title: " Website designer ", role_id: "role-pref" }, {}, { ...common, team_id: "team-1", department_id: "dep-1" }],
    ["plain with another role, avatar and bio", { role_id: "role-x", avatar_url: " https://a.example/x.png ", bio: " Builds. " }, {}, { ...common, avatar_url: "https://a.example/x.png", bio: "Builds.", team_id: "team-1", department_id: "dep-1", role_id: "role-x" }],
    ["a role picked by a user who may not choose one", { role_id: "role-x" }, { choosesRole: false }, { ...common, team_id: "team-1", department_id: "dep-1" }],
    ["a cap of 12.345 euros", { monthly_cap_eur: "12.345" }, {}, { ...common, monthly_cap_cents: 1235, team_id: "team-1", department_id: "dep-1" }],
    ["team lead keeping the proposal", { template_key: "team_coordinator", role_id: "role-x" }, { leadOption: "ai_members" }, { ...common, template_key: "team_coordinator", team_id: "team-1", department_id: "dep-1", lead_option: "ai_members" }],
    ["team lead joining as a member", { template_key: "team_coordinator" }, { leadOption: "none" }, { ...common, template_key: "team_coordinator", team_id: "team-1", department_id: "dep-1" }],
    ["support engineer with two ticked projects", { template_key: "support_engineer" }, { supportProjectIds: ["p1", "p2"] }, { ...common, template_key: "support_engineer", team_id: "team-1", department_id: "dep-1", support_project_ids: ["p1", "p2"] }],
    ["support engineer with every project unticked", { template_key: "support_engineer" }, { supportProjectIds: [] }, { ...common, template_key: "support_engineer", team_id: "team-1", department_id: "dep-1", support_project_ids: [] }],
    ["support engineer before its projects load", { template_key: "support_engineer" }, { supportProjectIds: null }, { ...common, template_key: "support_engineer", team_id: "team-1", department_id: "dep-1" }],
    [
      "Executive heading an existing department",
      { template_key: "executive", executive_focus: "technology", executive_mode: "heads", heads_mode: "existing", heads_department_id: "dep-ai", executive_seat: false, role_id: "role-x" },
      {},
      { ...common, template_key: "executive", executive_focus: "technology", heads_department_id: "dep-ai", executive_seat: false },
    ],
    [
      "Executive heading a new department, from an Executive team",
      { template_key: "executive", executive_mode: "heads", heads_mode: "new", new_department_name: " AI Delivery ", new_department_parent_id: "dep-top", executive_seat: false },
      { fromExecutiveTeam: true, newDepartmentColor: "#336699" },
      { ...common, template_key: "executive", new_department: { name: "AI Delivery", parent_department_id: "dep-top", color_code: "#336699" }, executive_seat: true },
    ],
    [
      "Executive heading a new top-level department without colour",
      { template_key: "executive", executive_mode: "heads", heads_mode: "new", new_department_name: "AI Ops" },
      {},
      { ...common, template_key: "executive", new_department: { name: "AI Ops" }, executive_seat: true },
    ],
    [
      "Executive working inside",
      { template_key: "executive", executive_mode: "inside", inside_department_id: "dep-1" },
      {},
      { ...common, template_key: "executive", executive_mode: "inside", department_id: "dep-1" },
    ],
  ])("%s", (_, over, ctx, expected) => {
    expect(buildAiHireBody(filled(over), { ...plain, ...ctx })).toEqual(expected);
  });
});

describe("aiHireErrorKey", () => {
  it.each([
    ["the hire's own manager text", new ApiError("x", 400, { code: "AI_MANAGER_UNQUALIFIED" }), "team:aiHireErrorManager"],
    ["the hire's own over-humans text before the general one", new ApiError("x", 403, { code: "FORBIDDEN_AI_OVER_HUMANS" }), "team:aiHireErrorOverHumans"],
    ["a general AI code", new ApiError("x", 409, { code: "AI_HEAD_OCCUPIED" }), "team:aiErrorHeadOccupied"],
    ["a code nested under error", { response: { data: { error: { code: "AI_SHIFT_REQUIRED" } } } }, "team:aiHireShiftRequired"],
    ["a code in the body", { body: { code: "AI_SUPPORT_PROJECT_OUT_OF_SCOPE" } }, "team:aiSupportProjectsOutOfScope"],
    ["an unknown code", new ApiError("x", 400, { code: "NOPE" }), undefined],
    ["a code named like an object's own field", new ApiError("x", 400, { code: "constructor" }), undefined],
    ["no body", new Error("offline"), undefined],
  ])("%s", (_, error, key) => {
    expect(aiHireErrorKey(error)).toBe(key);
  });
});
