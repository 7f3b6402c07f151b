import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import type { ReactNode } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { envelope, type FakeReply } from "../../../api/testing/fake-http";
import { serviceTestEnv, signInAs, toastMessages as toasts } from "../../../test/service-env";
import { ProjectAiWorkCard } from "./project-ai-work-card";
import { ProjectRepositoriesCard } from "./project-repositories-card";
import type { TeamProject } from "./project-types";

vi.setConfig({ testTimeout: 20_000 });

const env = serviceTestEnv();
const { routes, writes } = env;

beforeEach(() => {
  signInAs({ id: "emp-1", name: "Mira", access_level: 3, effective_permissions: { "projects.manage.own_dept": "edit" } });
});

const wrap = (node: ReactNode) => env.render(node);

describe("ProjectAiWorkCard", () => {
  const internal: TeamProject = { _id: "p1", name: "Intranet", project_type: "internal" };

  it.each([
    { project: { ...internal, project_type: "client" as const }, on: "false" },
    { project: internal, on: "true" },
    { project: { ...internal, ai_allowed: false }, on: "false" },
  ])("shows the switch of a $project.project_type project with ai_allowed $project.ai_allowed", ({ project, on }) => {
    wrap(<ProjectAiWorkCard project={project} aiAssignmentIds={[]} onRemoveAi={async () => true} />);
    expect(screen.getByRole("switch", { name: "AI employees may work on this project" })).toHaveAttribute("aria-checked", on);
  });

  it("asks before turning off with AI employees on it, and removes them after the save when asked to", async () => {
    const onRemoveAi = vi.fn(async () => true);
    wrap(<ProjectAiWorkCard project={internal} aiAssignmentIds={["a1", "a2"]} onRemoveAi={onRemoveAi} />);
    await userEvent.click(screen.getByRole("switch", { name: "AI employees may work on this project" }));
    expect(writes()).toEqual([]);
    await userEvent.click(screen.getByRole("checkbox", { name: "Also remove the AI employees on this project (2)" }));
    await userEvent.click(screen.getByRole("button", { name: "Turn off" }));
    await waitFor(() => expect(toasts()).toContain("Saved."));
    expect(writes()).toEqual([["PATCH /projects/p1", { ai_allowed: false }]]);
    expect(onRemoveAi).toHaveBeenCalledWith(["a1", "a2"]);
  });

  it("removes nobody when the save fails, and shows the service's message", async () => {
    routes["PATCH /projects/p1"] = () => ({ status: 409, body: { message: "Locked for now" } });
    const onRemoveAi = vi.fn(async () => true);
    wrap(<ProjectAiWorkCard project={internal} aiAssignmentIds={["a1", "a2"]} onRemoveAi={onRemoveAi} />);
    await userEvent.click(screen.getByRole("switch", { name: "AI employees may work on this project" }));
    await userEvent.click(screen.getByRole("checkbox", { name: /Also remove/ }));
    await userEvent.click(screen.getByRole("button", { name: "Turn off" }));
    await waitFor(() => expect(toasts()).toContain("Locked for now"));
    expect(onRemoveAi).not.toHaveBeenCalled();
  });
});

describe("ProjectRepositoriesCard", () => {
  const repo = (n: number) => ({ installation_id: 7, repository_id: n, full_name: `acme/r${n}`, default_branch: "main" });
  const project: TeamProject = { _id: "p1", project_type: "client", repositories: [repo(1)], live_urls: [] };

  it("adds a live address once however often Enter is pressed while the save runs", async () => {
    let answer: (reply: FakeReply) => void = () => undefined;
    routes["PATCH /projects/p1"] = () => new Promise<FakeReply>((resolve) => (answer = resolve));
    wrap(<ProjectRepositoriesCard project={project} readOnly={false} />);
    await userEvent.type(screen.getByRole("textbox", { name: "Label (e.g. Production)" }), "x".repeat(45));
    const address = screen.getByRole("textbox", { name: "https://app.example.com" });
    await userEvent.type(address, "https://shop.example{Enter}{Enter}{Enter}");
    answer(envelope({}));
    await waitFor(() => expect(toasts()).toContain("Live URLs saved"));
    expect(writes()).toEqual([["PATCH /projects/p1", { live_urls: [{ label: "x".repeat(40), url: "https://shop.example/" }] }]]);
  });

  it.each([
    { name: "refuses an address that is not http(s)", urls: [], address: "ftp://files.example", error: "Enter a label and a full http(s) address" },
    {
      name: "refuses an eleventh address",
      urls: Array.from({ length: 10 }, (_, i) => ({ label: `L${i}`, url: `https://e${i}.example/` })),
      address: "https://shop.example",
      error: "A project can have up to 10 live URLs",
    },
  ])("$name and sends nothing", async ({ urls, address, error }) => {
    wrap(<ProjectRepositoriesCard project={{ ...project, live_urls: urls }} readOnly={false} />);
    await userEvent.type(screen.getByRole("textbox", { name: "Label (e.g. Production)" }), "Prod");
    await userEvent.type(screen.getByRole("textbox", { name: "https://app.example.com" }), `${address}{Enter}`);
    expect(await screen.findByRole("alert")).toHaveTextContent(error);
    expect(writes()).toEqual([]);
  });

  it("unlinks by sending the others whole, and allows no more than 20 repositories", async () => {
    const full = { ...project, repositories: [{ ...repo(1), linked_at: "2025-01-01", always_ask_by: "emp-9" }, ...Array.from({ length: 19 }, (_, i) => repo(i + 2))] };
    wrap(<ProjectRepositoriesCard project={full} readOnly={false} />);
    expect(screen.getByRole("button", { name: "Add repository" })).toBeDisabled();
    await userEvent.click(screen.getByRole("button", { name: "Unlink acme/r2" }));
    await waitFor(() => expect(toasts()).toContain("Repositories saved"));
    const [[, body]] = writes() as [[string, { repositories: unknown[] }]];
    expect(body.repositories).toHaveLength(19);
    expect(body.repositories[0]).toEqual({ ...repo(1), linked_at: "2025-01-01", always_ask_by: "emp-9" });
  });
});
