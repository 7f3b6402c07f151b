import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import type { AiEmployee } from "../../../api/records/ai-employees";
import { envelope } from "../../../api/testing/fake-http";
import { serviceTestEnv, signInAs, toastMessages } from "../../../test/service-env";
import { AccessHostsSection } from "./access-hosts-section";
import { AccessToolsSection } from "./access-tools-section";

vi.setConfig({ testTimeout: 20_000 });

const env = serviceTestEnv();
const { routes } = env;

const vega = (ai: Record<string, unknown> = {}, extra: Record<string, unknown> = {}): AiEmployee => ({
  id: "a1",
  kind: "ai",
  name: "Vega",
  effective_tools: [
    { name: "tasks.find", group: "tasks", locked: true, on: true },
    { name: "shell.run", group: "shell_files", on: true },
    { name: "web.search", group: "web", on: true },
  ],
  ...extra,
  ai: { disabled_tools: [], allowed_hosts: ["shop.example.com", "docs.example.com"], ...ai },
});

beforeEach(() => {
  signInAs({ id: "me", name: "Elena", access_level: 1 });
  routes["GET /approval-requests/ai-decisions/status"] = () => envelope({ enabled: false, merge: false });
});

describe("the tools section", () => {
  it("moves a switch at once and puts it back when the save is refused", async () => {
    routes["PATCH /ai-employees/a1"] = () => ({ status: 500, body: { message: "Tool store down" } });
    env.render(<AccessToolsSection employeeId="a1" employee={vega()} canManage />);
    const shell = await screen.findByRole("switch", { name: "Shell & files" });
    expect(shell).toHaveAttribute("aria-checked", "true");
    await userEvent.click(shell);
    await waitFor(() => expect(env.writes()).toEqual([["PATCH /ai-employees/a1", { disabled_tools: ["shell.run"] }]]));
    await waitFor(() => expect(toastMessages()).toEqual(["Tool store down"]));
    expect(screen.getByRole("switch", { name: "Shell & files" })).toHaveAttribute("aria-checked", "true");
    expect(screen.getByText("Always on")).toBeInTheDocument();
  });

  it("offers no change to a viewer without the manage right", async () => {
    env.render(<AccessToolsSection employeeId="a1" employee={vega({ disabled_tools: ["web.search"] })} canManage={false} />);
    expect(await screen.findByRole("switch", { name: "Web" })).toBeDisabled();
    expect(screen.queryByRole("button", { name: "Reset to role defaults" })).toBeNull();
  });
});

describe("the websites section", () => {
  it("saves nothing while the typed text is invalid, even with a removal pending", async () => {
    env.render(<AccessHostsSection employeeId="a1" employee={vega()} canManage />);
    await userEvent.click(await screen.findByRole("button", { name: "Remove docs.example.com" }));
    expect(screen.getByText("An AI employee needs at least one website")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Remove shop.example.com" })).toBeDisabled();
    await userEvent.type(screen.getByRole("textbox", { name: "Websites" }), "*.example.com");
    await userEvent.click(screen.getByRole("button", { name: "Save websites" }));
    expect(await screen.findByRole("alert")).toHaveTextContent("Enter a website address, e.g. docs.example.com");
    expect(env.writes()).toEqual([]);
  });

  it("shows a QA tester's CDN suggestion until it is hidden, for that AI employee only", async () => {
    localStorage.clear();
    const qa = vega({ template_key: "qa_tester" });
    const first = env.render(<AccessHostsSection employeeId="a1" employee={qa} canManage />);
    expect(await screen.findByRole("button", { name: "Add the designer's CDNs" })).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Hide this suggestion" }));
    expect(screen.queryByRole("button", { name: "Add the designer's CDNs" })).toBeNull();
    first.unmount();
    env.render(<AccessHostsSection employeeId="a2" employee={{ ...qa, id: "a2" }} canManage />);
    expect(await screen.findByRole("button", { name: "Add the designer's CDNs" })).toBeInTheDocument();
  });
});
