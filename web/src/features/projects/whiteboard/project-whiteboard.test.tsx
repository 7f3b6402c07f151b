import { act, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import type { Project, WhiteboardRevision } from "../../../api/records/work";
import { envelope, type FakeReply } from "../../../api/testing/fake-http";
import { recordingContext } from "../../../domains/whiteboard/engine/testing-canvas";
import { useToastStore } from "../../../ui/toast/toast-store";
import { served, serviceTestEnv } from "../../../test/service-env";
import { COLLAPSED_STORAGE_KEY } from "./revision-display";
import { ProjectWhiteboard } from "./project-whiteboard";

const fake = await vi.hoisted(async () =>
  (await import("../../../test/fake-socket")).createFakeSocket({ ok: true, boardId: "p1", canWrite: true, participants: [] }, true),
);

vi.mock("../../../realtime/socket", () => ({ getSocket: () => fake.socket, currentSocket: () => fake.socket }));

vi.setConfig({ testTimeout: 20_000 });

const PROJECT: Project = { _id: "p1", name: "Harbour", client_id: "c1" };
const INTERNAL: Project = { _id: "p1", name: "Internal" };

const revision = (n: number, fields: Partial<WhiteboardRevision> = {}): WhiteboardRevision => ({
  _id: `r${n}`,
  revision_number: n,
  title: `Version ${n}`,
  status: "draft",
  element_count: 1,
  created_by_name: "Ana",
  created_at: "2026-03-02T10:00:00",
  ...fields,
});

const refused = (status: number, message: string): FakeReply => ({ status, body: { message } });
const env = serviceTestEnv({ fallback: () => refused(404, "Not here") });
const { routes } = env;

const calls = (what: string) => env.http.requests.filter((r) => served(r) === what);
const toasts = () => useToastStore.getState().toasts.map((t) => [t.title ?? null, t.message]);

beforeEach(() => {
  Object.assign(routes, {
    "GET /project-whiteboard/p1": () => envelope({ board: { _id: "b1" }, elements: [] }),
    "GET /project-whiteboard/p1/revisions": () => envelope({ data: [revision(2), revision(1)], has_more: false }),
    "GET /project-whiteboard/p1/revisions/r1": () => envelope({ ...revision(1), elements: [] }),
    "GET /project-whiteboard/p1/revisions/r2": () => envelope({ ...revision(2), elements: [] }),
    "POST /project-whiteboard/p1/revisions": () => envelope(revision(3)),
    "POST /project-whiteboard/p1/revisions/r1/restore": () => envelope({ restored: true }),
    "DELETE /project-whiteboard/p1/revisions/r1": () => ({ status: 204 }),
  });
  localStorage.setItem(COLLAPSED_STORAGE_KEY, "0");
  vi.spyOn(HTMLCanvasElement.prototype, "getContext").mockImplementation(() => recordingContext().ctx as never);
});

afterEach(() => {
  localStorage.clear();
  fake.listeners.clear();
  vi.restoreAllMocks();
});

function renderTab(project: Project = PROJECT, readOnly = false) {
  return env.render(
    <ProjectWhiteboard project={project} readOnly={readOnly} />,
  );
}

const panel = () => screen.getByRole("complementary", { name: "Revisions" });
const card = (n: number) => within(panel()).getByRole("listitem", { name: `#${n}` });
const loaded = () => screen.findByText("Version 1");

describe("the revisions panel", () => {
  it("lets a read-only user look without snapshot, restore or delete", async () => {
    renderTab(PROJECT, true);
    await loaded();
    expect(screen.queryByRole("button", { name: "Snapshot" })).toBeNull();
    expect(within(panel()).queryByRole("button", { name: "Restore" })).toBeNull();
    expect(within(panel()).queryByRole("button", { name: "Delete" })).toBeNull();
    await userEvent.click(within(card(1)).getByRole("button", { name: "Preview" }));
    expect(await within(card(1)).findByText("This revision froze an empty board.")).toBeTruthy();
  });

  it("keeps one preview open at a time", async () => {
    renderTab();
    await loaded();
    await userEvent.click(within(card(1)).getByRole("button", { name: "Preview" }));
    await within(card(1)).findByTestId("revision-preview");
    await userEvent.click(within(card(2)).getByRole("button", { name: "Preview" }));
    await within(card(2)).findByTestId("revision-preview");
    expect(within(card(1)).queryByTestId("revision-preview")).toBeNull();
    expect(within(card(1)).getByRole("button", { name: "Preview" })).toBeTruthy();
  });

  it("shows the status lines, only what is known of a revision and the truncation note", async () => {
    routes["GET /project-whiteboard/p1/revisions"] = () =>
      envelope({
        data: [
          revision(3, { status: "approved", approval: { decision_at: "2026-03-04T12:30:00" }, created_by_name: null, element_count: null }),
          revision(2, { status: "rejected", approval: { approver_name: "Mila", decision_at: "2026-03-03T08:00:00", comments: "Too busy" } }),
          revision(1, { status: "pending_approval", approval: { requested_at: "2026-03-02T11:00:00" } }),
          ...Array.from({ length: 47 }, (_, i) => revision(100 + i)),
        ],
        has_more: true,
      });
    renderTab();
    await screen.findByText("Version 3");
    expect(within(card(3)).getByText("Approved on Mar 4, 2026 12:30")).toBeTruthy();
    expect(within(card(3)).getByText("0 elements")).toBeTruthy();
    expect(within(card(3)).queryByText(/—/)).toBeNull();
    expect(within(card(2)).getByText("Rejected by Mila on Mar 3, 2026 08:00")).toBeTruthy();
    expect(within(card(2)).getByText("Too busy")).toBeTruthy();
    expect(within(card(1)).getByText("Sent to the client on Mar 2, 2026 11:00")).toBeTruthy();
    expect(within(card(1)).getByText("Awaiting approval")).toBeTruthy();
    expect(screen.getByText("Showing the most recent 50 revisions.")).toBeTruthy();
  });

  it("says so when there is nothing saved yet", async () => {
    routes["GET /project-whiteboard/p1/revisions"] = () => envelope({ data: [], has_more: false });
    renderTab();
    expect(await screen.findByText("No saved revisions yet. Snapshot the canvas to keep a version.")).toBeTruthy();
  });

  it("remembers being collapsed", async () => {
    renderTab();
    await loaded();
    await userEvent.click(screen.getByRole("button", { name: "Hide revisions" }));
    expect(localStorage.getItem(COLLAPSED_STORAGE_KEY)).toBe("1");
    expect(screen.getByRole("button", { name: "Show revisions" }).textContent).toContain("2");
  });
});

describe("saving a revision", () => {
  it.each([
    ["a project with a client, asked to approve", PROJECT, true, { title: "Homepage", note: "New hero", request_approval: true }, "Revision sent to the client for approval"],
    ["a project with a client, kept internal", PROJECT, false, { title: "Homepage", note: "New hero", request_approval: false }, "Revision saved"],
  ])("%s", async (_name, project, tick, body, toast) => {
    renderTab(project);
    await loaded();
    await userEvent.click(screen.getByRole("button", { name: "Snapshot" }));
    const dialog = screen.getByRole("dialog", { name: "Save a revision" });
    await userEvent.type(within(dialog).getByLabelText("Title"), " Homepage ");
    await userEvent.type(within(dialog).getByLabelText("Note"), "New hero");
    if (tick) await userEvent.click(within(dialog).getByLabelText("Send to the client for approval"));
    await userEvent.click(within(dialog).getByRole("button", { name: "Save" }));
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    expect(calls("POST /project-whiteboard/p1/revisions").map((r) => r.json)).toEqual([body]);
    expect(toasts()).toContainEqual([null, toast]);
  });

  it("never asks a client that the project does not have", async () => {
    renderTab(INTERNAL);
    await loaded();
    await userEvent.click(screen.getByRole("button", { name: "Snapshot" }));
    const dialog = screen.getByRole("dialog", { name: "Save a revision" });
    expect(within(dialog).queryByRole("checkbox")).toBeNull();
    expect(within(dialog).getByText(/This project has no client/)).toBeTruthy();
    await userEvent.click(within(dialog).getByRole("button", { name: "Save" }));
    await waitFor(() => expect(calls("POST /project-whiteboard/p1/revisions").map((r) => r.json)).toEqual([{ request_approval: false }]));
  });

  it("saves once however often Save is pressed while the first save runs", async () => {
    let answer: (reply: FakeReply) => void = () => undefined;
    routes["POST /project-whiteboard/p1/revisions"] = () => new Promise<FakeReply>((done) => (answer = done));
    renderTab();
    await loaded();
    await userEvent.click(screen.getByRole("button", { name: "Snapshot" }));
    const save = within(screen.getByRole("dialog")).getByRole("button", { name: "Save" });
    act(() => {
      save.click();
      save.click();
    });
    await waitFor(() => expect(calls("POST /project-whiteboard/p1/revisions")).toHaveLength(1));
    expect((save as HTMLButtonElement).disabled).toBe(true);
    act(() => answer(envelope(revision(3))));
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    expect(calls("POST /project-whiteboard/p1/revisions")).toHaveLength(1);
  });

  it("keeps the dialog open and shows the service's reason when saving fails", async () => {
    routes["POST /project-whiteboard/p1/revisions"] = () => refused(409, "Too many revisions");
    renderTab();
    await loaded();
    await userEvent.click(screen.getByRole("button", { name: "Snapshot" }));
    await userEvent.click(within(screen.getByRole("dialog")).getByRole("button", { name: "Save" }));
    await waitFor(() => expect(toasts()).toContainEqual([null, "Too many revisions"]));
    expect(screen.getByRole("dialog", { name: "Save a revision" })).toBeTruthy();
  });
});

describe("restoring and deleting", () => {
  it("restores, reloads the board and refreshes the list", async () => {
    renderTab();
    await loaded();
    const boardReads = calls("GET /project-whiteboard/p1").length;
    const listReads = calls("GET /project-whiteboard/p1/revisions").length;
    await userEvent.click(within(card(1)).getByRole("button", { name: "Restore" }));
    const dialog = screen.getByRole("dialog", { name: "Restore this revision" });
    expect(within(dialog).getByText("Revision #1 — this will replace the live board")).toBeTruthy();
    await userEvent.click(within(dialog).getByRole("button", { name: "Restore" }));
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    expect(toasts()).toContainEqual([null, "Whiteboard restored"]);
    await waitFor(() => expect(calls("GET /project-whiteboard/p1").length).toBeGreaterThan(boardReads));
    await waitFor(() => expect(calls("GET /project-whiteboard/p1/revisions").length).toBeGreaterThan(listReads));
  });

  it("keeps the restore dialog open when the restore fails", async () => {
    routes["POST /project-whiteboard/p1/revisions/r1/restore"] = () => ({ status: 500, body: {} });
    renderTab();
    await loaded();
    await userEvent.click(within(card(1)).getByRole("button", { name: "Restore" }));
    await userEvent.click(within(screen.getByRole("dialog")).getByRole("button", { name: "Restore" }));
    await waitFor(() => expect(toasts().length).toBe(1));
    expect(screen.getByRole("dialog", { name: "Restore this revision" })).toBeTruthy();
  });

  it("deletes after confirmation without touching the board", async () => {
    renderTab();
    await loaded();
    const boardReads = calls("GET /project-whiteboard/p1").length;
    await userEvent.click(within(card(1)).getByRole("button", { name: "Delete" }));
    const confirm = screen.getByRole("alertdialog", { name: "Delete revision" });
    await userEvent.click(within(confirm).getByRole("button", { name: "Delete" }));
    expect(screen.queryByRole("alertdialog")).toBeNull();
    await waitFor(() => expect(toasts()).toContainEqual([null, "Revision deleted"]));
    expect(calls("DELETE /project-whiteboard/p1/revisions/r1")).toHaveLength(1);
    expect(calls("GET /project-whiteboard/p1").length).toBe(boardReads);
  });
});

describe("the revision feed", () => {
  it.each([
    ["a restore of this project", { projectId: "p1", action: "restored" }, true, true],
    ["a restore without a project", { action: "restored" }, true, true],
    ["a new revision of this project", { projectId: "p1", action: "created" }, true, false],
    ["a restore of another project", { projectId: "p2", action: "restored" }, false, false],
  ])("%s", async (_name, payload, refreshesList, reloadsBoard) => {
    renderTab();
    await loaded();
    await waitFor(() => expect(calls("GET /project-whiteboard/p1")).toHaveLength(1));
    const listReads = calls("GET /project-whiteboard/p1/revisions").length;
    act(() => fake.socket.fire("whiteboard:revision", payload));
    await new Promise((done) => setTimeout(done, 50));
    await waitFor(() => expect(calls("GET /project-whiteboard/p1/revisions").length > listReads).toBe(refreshesList));
    await waitFor(() => expect(calls("GET /project-whiteboard/p1").length).toBe(reloadsBoard ? 2 : 1));
  });
});

describe("the picture button", () => {
  it.each([
    ["shown to those who may draw", false, 1],
    ["hidden from a read-only user", true, 0],
  ])("is %s", async (_name, readOnly, count) => {
    renderTab(PROJECT, readOnly);
    await screen.findByRole("button", { name: "Select" });
    expect(screen.queryAllByRole("button", { name: "Add a picture" })).toHaveLength(count);
  });
});

describe("board failures", () => {
  it("names the load failure and shows the service's reason", async () => {
    routes["GET /project-whiteboard/p1"] = () => refused(503, "Board store offline");
    renderTab();
    await waitFor(() => expect(toasts()).toContainEqual(["Board store offline", "Could not load the whiteboard"]));
  });
});
