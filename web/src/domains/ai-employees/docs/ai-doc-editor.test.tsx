import { fireEvent, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import type { AiDoc } from "../../../api/records/ai-employees";
import { envelope } from "../../../api/testing/fake-http";
import { serviceTestEnv, signInAs, toastMessages } from "../../../test/service-env";
import { AiDocEditor } from "./ai-doc-editor";

vi.setConfig({ testTimeout: 20_000 });

const env = serviceTestEnv();
const { routes } = env;
const soul: AiDoc = { kind: "soul", name: "soul", version: 3, body: "Careful and quick.", updated_at: "2026-12-01T10:00:00Z" };
const versions = [
  { version: 3, body: "Careful and quick.", updated_at: "2026-12-01T10:00:00Z" },
  { version: 2, body: "Careful.", updated_at: "2026-11-01T10:00:00Z" },
  { version: 1, body: "", updated_at: "2026-10-01T10:00:00Z" },
];

function show(props: Partial<Parameters<typeof AiDocEditor>[0]> = {}) {
  env.render(<AiDocEditor employeeId="a1" kind="soul" name="soul" doc={soul} canManage label="Soul" {...props} />);
}
const text = () => screen.getByRole("textbox", { name: "Soul" }) as HTMLTextAreaElement;
const button = (name: string) => screen.getByRole("button", { name });

beforeEach(() => {
  signInAs({ id: "me", name: "Elena", access_level: 1 });
  routes["GET /ai-employees/a1/docs/soul/soul/versions"] = () => envelope(versions);
});

describe("the document editor", () => {
  it("enables Revert and Save only while the draft differs from the saved text", async () => {
    show();
    expect(button("Revert")).toBeDisabled();
    expect(button("Save version")).toBeDisabled();
    await userEvent.type(text(), "!");
    expect(button("Save version")).toBeEnabled();
    expect(screen.getByText("Unsaved changes")).toBeInTheDocument();
    await userEvent.type(text(), "{Backspace}");
    expect(button("Revert")).toBeDisabled();
    expect(button("Save version")).toBeDisabled();
  });

  it("saves a draft at the limit and refuses one character more", () => {
    show({ doc: null, maxLength: 10 });
    fireEvent.change(text(), { target: { value: "x".repeat(10) } });
    expect(button("Save version")).toBeEnabled();
    expect(screen.getByText("10 of 10 characters")).toBeInTheDocument();
    fireEvent.change(text(), { target: { value: "x".repeat(11) } });
    expect(button("Save version")).toBeDisabled();
    expect(screen.queryByText("Unsaved changes")).toBeNull();
    expect(text()).toHaveAttribute("aria-invalid", "true");
    expect(text().value).toHaveLength(11);
  });

  it("writes the limit with digit grouping", () => {
    show();
    expect(screen.getByText("18 of 200,000 characters")).toBeInTheDocument();
  });

  it("keeps the typed text and says why when a save fails", async () => {
    routes["PUT /ai-employees/a1/docs/soul/soul"] = () => ({ status: 500, body: { message: "Disk full" } });
    show();
    await userEvent.type(text(), " Kind.");
    await userEvent.click(button("Save version"));
    await waitFor(() => expect(toastMessages()).toEqual(["Disk full"]));
    expect(text().value).toBe("Careful and quick. Kind.");
    expect(env.writes()).toEqual([["PUT /ai-employees/a1/docs/soul/soul", { body: "Careful and quick. Kind." }]]);
  });

  it("sends a name with a slash or a space as one path segment", async () => {
    routes["PUT /ai-employees/a1/docs/skill/ship%2Fit%20now"] = () => envelope({});
    show({ kind: "skill", name: "ship/it now", doc: null, label: "Skill" });
    fireEvent.change(screen.getByRole("textbox", { name: "Skill" }), { target: { value: "Steps" } });
    await userEvent.click(button("Save version"));
    await waitFor(() => expect(toastMessages()).toEqual(["Saved as a new version."]));
    expect(env.writes().map(([route]) => route)).toEqual(["PUT /ai-employees/a1/docs/skill/ship%2Fit%20now"]);
  });

  it("loads an older version into the draft, which Revert undoes", async () => {
    show();
    await userEvent.click(button("History"));
    await userEvent.click(await screen.findByRole("button", { name: /^v3/ }));
    expect(button("Use this version")).toBeDisabled();
    await userEvent.click(screen.getByRole("button", { name: /^v2/ }));
    expect(screen.getAllByRole("button", { name: "Use this version" })).toHaveLength(1);
    await userEvent.click(button("Use this version"));
    expect(text().value).toBe("Careful.");
    expect(button("Save version")).toBeEnabled();
    await userEvent.click(button("Revert"));
    expect(text().value).toBe("Careful and quick.");
    expect(env.writes()).toEqual([]);
  });

  it("lets a viewer read every version but change nothing", async () => {
    show({ canManage: false });
    expect(screen.queryByRole("button", { name: "Save version" })).toBeNull();
    expect(screen.queryByRole("button", { name: "Revert" })).toBeNull();
    expect(text()).toHaveAttribute("readonly");
    expect(text()).not.toHaveAttribute("placeholder");
    await userEvent.click(button("History"));
    await userEvent.click(await screen.findByRole("button", { name: /^v1/ }));
    expect(screen.getByText("(empty)")).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Use this version" })).toBeNull();
    expect(screen.queryByText(/Open a version to read it/)).toBeNull();
    expect(env.writes()).toEqual([]);
  });

  it.each([
    ["fail", () => ({ status: 500, body: {} }), "The history could not be loaded."],
    ["are empty", () => envelope([]), "No earlier versions."],
  ])("says so when the versions %s", async (_what, reply, message) => {
    routes["GET /ai-employees/a1/docs/soul/soul/versions"] = reply;
    show();
    await userEvent.click(button("History"));
    expect(await screen.findByText(message)).toBeInTheDocument();
    expect(button("Hide history")).toBeInTheDocument();
  });
});
