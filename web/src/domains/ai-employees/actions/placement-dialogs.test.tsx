import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";

import { envelope } from "../../../api/testing/fake-http";
import { serviceTestEnv, signInAs, toastMessages } from "../../../test/service-env";
import { ai, department, person, team } from "../placement/placement-fixture";
import { AiChangeManagerDialog } from "./change-manager-dialog";
import { AiMoveTeamDialog } from "./move-team-dialog";
import { UnassignExecutiveConfirm } from "./unassign-executive-confirm";

vi.setConfig({ testTimeout: 20_000 });
const env = serviceTestEnv();
const refuse = (code: string | undefined, message = "Refused by the service") => () => ({ status: 409, body: { code, message } });

const departments = [department("d", { name: "Delivery", head_id: "boss" }), department("m", { name: "Marketing", head_id: "boss" })];
const teams = [
  team("web", { name: "Web", department_id: "d" }),
  team("seo", { name: "SEO", department_id: "m" }),
  team("execD", { name: "Delivery leadership", department_id: "d", is_executive_team: true }),
];

function openMove(onClose = vi.fn()) {
  signInAs({ id: "me", access_level: 1 });
  env.render(<AiMoveTeamDialog open onClose={onClose} ai={{ id: "a1", name: "Quill", team_id: "web" }} teams={teams} departments={departments} isExecutive={false} />);
  return onClose;
}

describe("the move team dialog", () => {
  it("sends only the chosen team and names the new team", async () => {
    env.routes["PATCH /ai-employees/a1"] = () => envelope({ id: "a1" });
    const onClose = openMove();
    const move = screen.getByRole("button", { name: "Move" });
    expect(move).toBeDisabled();
    await userEvent.click(screen.getByRole("button", { name: /Team/ }));
    expect(screen.queryByRole("option", { name: "Web" })).toBeNull();
    await userEvent.click(screen.getByRole("option", { name: "SEO" }));
    expect(screen.getByText("Department: Marketing")).toBeInTheDocument();
    await userEvent.click(move);
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(env.writes()).toEqual([["PATCH /ai-employees/a1", { team_id: "seo" }]]);
    expect(toastMessages()).toContain("Quill is now in SEO");
  });

  it.each([
    ["a team the AI leads", refuse("AI_MANAGES_TEAM"), "This AI employee leads a team. Before moving it, give that team another manager or remove the AI from it."],
    ["another AI code", refuse("AI_SYSTEM_TEAM"), "An AI employee can't be placed in a system department (unassigned or dismissed employees)."],
    ["no code", refuse(undefined, "Team is archived"), "Team is archived"],
  ])("shows the text of a refusal for %s and stays open", async (_, reply, text) => {
    env.routes["PATCH /ai-employees/a1"] = reply;
    const onClose = openMove();
    await userEvent.click(screen.getByRole("button", { name: /Team/ }));
    await userEvent.click(screen.getByRole("option", { name: "SEO" }));
    await userEvent.click(screen.getByRole("button", { name: "Move" }));
    await waitFor(() => expect(toastMessages()).toHaveLength(1));
    expect(toastMessages()[0]).toBe(text);
    expect(onClose).not.toHaveBeenCalled();
    expect(screen.getByRole("dialog")).toHaveTextContent("SEO");
  });
});

describe("the change manager dialog", () => {
  const employees = [
    person("boss", { name: "Bea Boss" }),
    person("other", { name: "Oto Other" }),
    ai("a1", "content_writer", { name: "Quill", team_id: "web", reports_to: "boss" }),
    ai("peer", "qa_tester", { name: "Tess", team_id: "web" }),
  ];

  function openManager(onClose = vi.fn()) {
    signInAs({ id: "me", access_level: 1 });
    env.render(
      <AiChangeManagerDialog open onClose={onClose} ai={{ id: "a1", name: "Quill", team_id: "web", reports_to: "boss" }} employees={employees} teams={teams} departments={departments} />,
    );
    return onClose;
  }

  it("starts on the current manager with Save off, offers persons only and sends the new manager", async () => {
    env.routes["PATCH /ai-employees/a1"] = () => envelope({ id: "a1" });
    const onClose = openManager();
    const save = screen.getByRole("button", { name: "Save" });
    expect(save).toBeDisabled();
    expect(screen.getByText(/An AI employee can report to a person/)).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: /Reports to/ }));
    expect(screen.queryByRole("option", { name: /Tess/ })).toBeNull();
    await userEvent.click(screen.getByRole("option", { name: /Oto Other/ }));
    await userEvent.click(save);
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(env.writes()).toEqual([["PATCH /ai-employees/a1", { reports_to: "other" }]]);
    expect(toastMessages()).toContain("Quill now reports to Oto Other");
  });

  it("shows a refusal under the picker and clears it when another manager is picked", async () => {
    env.routes["PATCH /ai-employees/a1"] = refuse("FORBIDDEN_AI_OVER_HUMANS");
    const onClose = openManager();
    await userEvent.click(screen.getByRole("button", { name: /Reports to/ }));
    await userEvent.click(screen.getByRole("option", { name: /Oto Other/ }));
    await userEvent.click(screen.getByRole("button", { name: "Save" }));
    expect(await screen.findByRole("alert")).toHaveTextContent("An AI employee never manages a person. Pick a different reporting line.");
    expect(onClose).not.toHaveBeenCalled();
    await userEvent.click(screen.getByRole("button", { name: /Reports to/ }));
    await userEvent.click(screen.getByRole("option", { name: /Bea Boss/ }));
    expect(screen.queryByRole("alert")).toBeNull();
  });
});

describe("removing an AI Executive from the Executive team", () => {
  function openUnassign(onClose = vi.fn()) {
    signInAs({ id: "me", access_level: 1 });
    env.render(<UnassignExecutiveConfirm open onClose={onClose} ai={{ id: "x1", name: "Vega", team_id: "execD" }} />);
    return onClose;
  }

  it("sends the unassign action for its team and closes", async () => {
    env.routes["POST /teams/execD/members/x1/remove"] = () => envelope({});
    const onClose = openUnassign();
    await userEvent.click(screen.getByRole("button", { name: "Remove from the Executive team" }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(env.writes()).toEqual([["POST /teams/execD/members/x1/remove", { action: "unassign" }]]);
    expect(toastMessages()).toContain("Vega is no longer on the Executive team");
  });

  it("keeps the question open with the code's text on a refusal", async () => {
    env.routes["POST /teams/execD/members/x1/remove"] = refuse("AI_EXECUTIVE_TEAM");
    const onClose = openUnassign();
    await userEvent.click(screen.getByRole("button", { name: "Remove from the Executive team" }));
    await waitFor(() => expect(toastMessages()).toHaveLength(1));
    expect(toastMessages()[0]).toBe("An AI employee can't join or lead the Executive team.");
    expect(onClose).not.toHaveBeenCalled();
  });
});

