import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import type { AiDoc } from "../../../api/records/ai-employees";
import { envelope } from "../../../api/testing/fake-http";
import { serviceTestEnv, signInAs, toastMessages } from "../../../test/service-env";
import { AiMemoryTab } from "./ai-memory-tab";

vi.setConfig({ testTimeout: 20_000 });

const env = serviceTestEnv();
const { routes } = env;
const memory = (name: string, body: string, updated_at?: string): AiDoc => ({ kind: "memory", name, version: 2, body, updated_at });
let docs: AiDoc[] = [];

beforeEach(() => {
  signInAs({ id: "me", name: "Elena", access_level: 1 });
  docs = [
    memory("lessons", "The basket lives in web/basket."),
    memory("session-search", "", "2026-11-01T10:00:00Z"),
    memory("chat-conv-1", "Said in the chat.", "2026-12-05T10:00:00Z"),
    memory("session-basket", "Fixed the badge.", "2026-12-01T10:00:00Z"),
  ];
  routes["GET /ai-employees/a1/docs"] = () => envelope(docs);
});

const show = (canManage = true) => env.render(<AiMemoryTab employeeId="a1" canManage={canManage} />);
const noteRows = () => screen.getAllByRole("button", { expanded: false }).map((b) => b.textContent ?? "");

describe("the memory tab", () => {
  it("lists the notes newest first, leaving out chat memories and its own memory", async () => {
    show();
    await screen.findByText("Session notes");
    const rows = noteRows().filter((text) => text.startsWith("session-"));
    expect(rows.map((text) => text.split("v2")[0])).toEqual(["session-basket", "session-search"]);
    expect(screen.queryByText("chat-conv-1")).toBeNull();
  });

  it("opens a cleared note to say so, without a Clear", async () => {
    show();
    await userEvent.click(await screen.findByRole("button", { name: /session-search/ }));
    expect(screen.getByText("This note was cleared.")).toBeInTheDocument();
    expect(screen.getAllByRole("button", { name: "Clear" })).toHaveLength(1);
  });

  it("clears a note by saving it empty", async () => {
    routes["PUT /ai-employees/a1/docs/memory/session-basket"] = () => envelope({});
    show();
    await userEvent.click(await screen.findByRole("button", { name: /session-basket/ }));
    const clears = screen.getAllByRole("button", { name: "Clear" });
    await userEvent.click(clears[clears.length - 1]!);
    const question = screen.getByRole("alertdialog", { name: "Clear the note session-basket" });
    await userEvent.click(within(question).getByRole("button", { name: "Clear" }));
    await waitFor(() => expect(toastMessages()).toEqual(["Cleared."]));
    expect(env.writes()).toEqual([["PUT /ai-employees/a1/docs/memory/session-basket", { body: "" }]]);
    expect(screen.queryByRole("alertdialog")).toBeNull();
  });

  it("closes the question after a failed clear and says why", async () => {
    routes["PUT /ai-employees/a1/docs/memory/lessons"] = () => ({ status: 500, body: { message: "Disk full" } });
    show();
    await screen.findByText("Its own memory");
    await userEvent.click(screen.getByRole("button", { name: "Clear" }));
    await userEvent.click(within(screen.getByRole("alertdialog", { name: "Clear its memory" })).getByRole("button", { name: "Clear" }));
    await waitFor(() => expect(toastMessages()).toEqual(["Disk full"]));
    expect(screen.queryByRole("alertdialog")).toBeNull();
  });

  it("gives a manager the editor at 3,000 characters, and no Clear before there is text", async () => {
    docs = [];
    show();
    const editor = await screen.findByRole("textbox", { name: "Its own memory" });
    expect(screen.getByText("Not written yet. Saving creates version 1.")).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Clear" })).toBeNull();
    expect(screen.getByText("Nothing remembered yet.")).toBeInTheDocument();
    fireEvent.change(editor, { target: { value: "x".repeat(3001) } });
    expect(screen.getByText("3,001 of 3,000 characters")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Save version" })).toBeDisabled();
  });

  it("shows a viewer its memory as text, with nothing to change", async () => {
    show(false);
    expect(await screen.findByText("The basket lives in web/basket.")).toBeInTheDocument();
    expect(screen.queryByRole("textbox")).toBeNull();
    await userEvent.click(screen.getByRole("button", { name: /session-basket/ }));
    expect(screen.queryByRole("button", { name: "Clear" })).toBeNull();
  });

  it("tells a viewer when its memory is empty", async () => {
    docs = [memory("lessons", "")];
    show(false);
    expect(await screen.findByText("Nothing in its memory yet.")).toBeInTheDocument();
  });
});
