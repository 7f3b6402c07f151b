import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import type { AiDoc } from "../../../api/records/ai-employees";
import { envelope } from "../../../api/testing/fake-http";
import { serviceTestEnv, signInAs, toastMessages } from "../../../test/service-env";
import { AiSkillsTab } from "./ai-skills-tab";

vi.setConfig({ testTimeout: 20_000 });

const env = serviceTestEnv();
const { routes } = env;
const skill = (name: string, body: string, extra: Partial<AiDoc> = {}): AiDoc => ({ kind: "skill", name, version: 2, body, updated_at: "2026-12-01T10:00:00Z", ...extra });
let docs: AiDoc[] = [];
let teamDocs: AiDoc[] = [];

beforeEach(() => {
  signInAs({ id: "me", name: "Elena", access_level: 1 });
  docs = [skill("write-notes", "List changes.", { by_ai: true }), skill("old-deploy", ""), skill("fix-tests", "Read the failure.")];
  teamDocs = [{ kind: "skill", name: "handover", version: 1, body: "Write what is left." }];
  routes["GET /ai-employees/a1/docs"] = () => envelope(docs);
  routes["GET /ai-employees/teams/t1/docs"] = () => envelope(teamDocs);
});

const show = (canManage = true, team: { id: string; name: string } | null = { id: "t1", name: "Product" }) =>
  env.render(<AiSkillsTab employeeId="a1" canManage={canManage} playbookTeam={team} />);
const skillsList = () => screen.getByRole("list", { name: "Skills" });
const chipNames = (list: HTMLElement) => within(list).getAllByRole("button").map((b) => b.textContent);
const playbook = () => screen.getByRole("list", { name: "Team playbook · Product" });

async function addSkill(entry: string, scope: "first" | "last" = "first") {
  const buttons = screen.getAllByRole("button", { name: "Add skill" });
  await userEvent.click(scope === "first" ? buttons[0]! : buttons[buttons.length - 1]!);
  fireEvent.change(await screen.findByRole("textbox", { name: "Skill name" }), { target: { value: entry } });
}

describe("the skills tab", () => {
  it("lists live skills by name and selects the first", async () => {
    show();
    await screen.findByRole("list", { name: "Skills" });
    expect(chipNames(skillsList())).toEqual(["fix-testsv2", "write-notesv2"]);
    expect(within(skillsList()).getByRole("button", { name: /The AI's own/ })).toHaveTextContent("write-notes");
    expect(within(skillsList()).getByRole("button", { name: /fix-tests/ })).toHaveAttribute("aria-pressed", "true");
    expect(screen.getByRole("textbox", { name: "fix-tests" })).toHaveValue("Read the failure.");
  });

  it("adds the slug of a retired skill, showing its text and the retired chip", async () => {
    show();
    await screen.findByRole("list", { name: "Skills" });
    await addSkill("Old Deploy");
    expect(screen.getByText("Saved as old-deploy")).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Add" }));
    expect(within(skillsList()).getByRole("button", { name: /old-deploy/ })).toHaveTextContent("old-deployretired");
    expect(screen.getByText(/Retired: the AI no longer reads this skill/)).toBeInTheDocument();
    expect(env.writes()).toEqual([]);
  });

  it("refuses a live name as a duplicate", async () => {
    show();
    await screen.findByRole("list", { name: "Skills" });
    await addSkill("Write notes!");
    expect(screen.getByText("This AI already has a skill with that name.")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Add" })).toBeDisabled();
  });

  it("keeps a skill selected once it is retired", async () => {
    routes["PUT /ai-employees/a1/docs/skill/fix-tests"] = () => {
      docs = docs.map((d) => (d.name === "fix-tests" ? { ...d, body: "", version: 3 } : d));
      return envelope({});
    };
    show();
    const editor = await screen.findByRole("textbox", { name: "fix-tests" });
    fireEvent.change(editor, { target: { value: "" } });
    await userEvent.click(screen.getByRole("button", { name: "Save version" }));
    await waitFor(() => expect(within(skillsList()).getByRole("button", { name: /fix-tests/ })).toHaveTextContent("fix-testsretired"));
  });

  it("shows no add or save controls to a viewer, and no playbook without a team", async () => {
    show(false, null);
    await screen.findByRole("list", { name: "Skills" });
    expect(screen.queryByRole("button", { name: "Add skill" })).toBeNull();
    expect(screen.queryByRole("button", { name: "Save version" })).toBeNull();
    expect(screen.queryByText(/Team playbook/)).toBeNull();
  });

  it("says so when there is no live skill", async () => {
    docs = [skill("old-deploy", "")];
    show(true, null);
    expect(await screen.findByText("No skills yet.")).toBeInTheDocument();
  });
});

describe("the team playbook", () => {
  it("refuses any listed name and will not save a new skill blank", async () => {
    show();
    await screen.findByRole("list", { name: "Team playbook · Product" });
    await addSkill("Handover", "last");
    expect(screen.getByRole("button", { name: "Add" })).toBeDisabled();
    fireEvent.change(screen.getByRole("textbox", { name: "Skill name" }), { target: { value: "Code review" } });
    await userEvent.click(screen.getByRole("button", { name: "Add" }));
    expect(chipNames(playbook())).toEqual(["handoverv1", "code-reviewnew"]);
    const editor = screen.getByRole("textbox", { name: "code-review" });
    const save = within(editor.parentElement!).getAllByRole("button", { name: "Save version" })[0]!;
    fireEvent.change(editor, { target: { value: "   " } });
    expect(save).toBeDisabled();
    fireEvent.change(editor, { target: { value: "Two approvals." } });
    expect(save).toBeEnabled();
  });

  it("retires a skill saved blank and lists the first again", async () => {
    routes["PUT /ai-employees/teams/t1/docs/skill/handover"] = () => envelope({});
    show();
    const editor = await screen.findByRole("textbox", { name: "handover" });
    fireEvent.change(editor, { target: { value: " " } });
    await userEvent.click(within(editor.parentElement!).getByRole("button", { name: "Save version" }));
    await waitFor(() => expect(toastMessages()).toContain("Retired. The team's AI employees stop reading it from their next session."));
    expect(env.writes()).toEqual([["PUT /ai-employees/teams/t1/docs/skill/handover", { body: " " }]]);
  });

  it("keeps the erase question open when the erase fails", async () => {
    routes["DELETE /ai-employees/teams/t1/docs/skill/handover"] = () => ({ status: 500, body: { message: "Locked" } });
    show();
    await screen.findByRole("textbox", { name: "handover" });
    await userEvent.click(screen.getByRole("button", { name: "Erase" }));
    const question = screen.getByRole("alertdialog", { name: "Erase “handover”?" });
    await userEvent.click(within(question).getByRole("button", { name: "Erase" }));
    await waitFor(() => expect(toastMessages()).toEqual(["Locked"]));
    expect(screen.getByRole("alertdialog")).toBeInTheDocument();
  });
});
