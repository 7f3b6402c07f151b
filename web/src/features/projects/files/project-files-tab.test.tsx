import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import type { Project, ProjectFile } from "../../../api/records/work";
import { envelope, type FakeReply } from "../../../api/testing/fake-http";
import { registerBrowserCommand } from "../../../native/bridge";
import { served, serviceTestEnv, toastMessages as toasts } from "../../../test/service-env";
import { ProjectFilesTab } from "./project-files-tab";

vi.setConfig({ testTimeout: 20_000 });

const CLIENT_PROJECT: Project = { _id: "p1", name: "Portal", client_id: "c1" };
const OWN_PROJECT: Project = { _id: "p1", name: "Intranet" };

const FILES: ProjectFile[] = [
  { _id: "f-brief", original_name: "Brief.pdf", filename: "x1.pdf", folder_path: "/", size: 1536, uploaded_at: "2026-01-03T10:00:00Z", uploaded_by_name: "Elena", client_visible: false },
  { _id: "f-data", filename: "data.csv", folder_path: "/", size: 40, mime_type: "text/csv", uploaded_by_name: "Portal User" },
  { _id: "f-api", filename: "api.yaml", folder_path: "/specs/api", size: 153_600, uploaded_by_name: "Ana" },
  { _id: "f-stray", filename: "stray.txt", folder_path: "loose", size: 1, uploaded_by_name: "Georgi" },
  { _id: "f-huge", filename: "scan.png", folder_path: "/", size: 26_214_401, mime_type: "image/png" },
];

const env = serviceTestEnv({ fallback: () => envelope({}) });
const { routes } = env;
let saved: { defaultPath: string; filters: unknown }[];
let written: { path: string; text: string }[];
let undoCommands: (() => void)[];

const writes = () => env.http.requests.filter((r) => r.method !== "GET").map((r) => `${served(r)} ${JSON.stringify(r.json ?? null)}`);
const reads = (path: string) => env.http.requests.filter((r) => served(r) === `GET ${path}`).length;

beforeEach(() => {
  routes["GET /project-files/p1"] = () => envelope(FILES);
  routes["GET /project-files/p1/folders"] = () =>
    envelope(["/specs/api", { folder_path: "/design", modified_by_name: "Georgi", modified_at: "2026-02-01T00:00:00Z" }]);
  saved = [];
  written = [];
  undoCommands = [
    registerBrowserCommand("plugin:dialog|save", (args) => {
      saved.push({ defaultPath: String(args.defaultPath), filters: args.filters });
      return `/home/me/${String(args.defaultPath)}`;
    }),
    registerBrowserCommand("plugin:fs|write_file", (args) => {
      written.push({ path: String(args.path), text: new TextDecoder().decode(Uint8Array.from(args.data as number[])) });
      return null;
    }),
  ];
});

afterEach(() => {
  for (const undo of undoCommands) undo();
});

function renderTab(project: Project = CLIENT_PROJECT, readOnly = false) {
  env.render(
    <ProjectFilesTab project={project} readOnly={readOnly} />,
  );
}

const rowOf = async (id: string) => {
  await waitFor(() => expect(document.querySelector(`[data-file-row='${id}']`)).not.toBeNull());
  return document.querySelector<HTMLElement>(`[data-file-row='${id}']`)!;
};
const rowNames = () => [...document.querySelectorAll("[data-file-row]")].map((row) => row.getAttribute("data-file-row"));
const tree = () => screen.getByRole("navigation", { name: "Folders" });

describe("browsing", () => {
  it("builds the tree from folder records, lists folders before files with their sizes, and opens folders", async () => {
    renderTab();
    await rowOf("f-brief");
    expect(rowNames()).toEqual(["folder:/design", "folder:/specs", "f-brief", "f-data", "f-huge"]);
    expect(within(await rowOf("folder:/specs")).getByText("150 KB")).toBeInTheDocument();
    expect(within(await rowOf("f-brief")).getByText("1.5 KB")).toBeInTheDocument();
    expect(within(await rowOf("f-data")).getByText("Portal User")).toBeInTheDocument();
    expect(within(tree()).queryByText("api")).toBeNull();

    await userEvent.dblClick(await rowOf("folder:/specs"));
    expect(rowNames()).toEqual(["folder:/specs/api"]);
    expect(within(tree()).getByText("api")).toBeInTheDocument();
    await userEvent.click(within(tree()).getByText("api"));
    expect(rowNames()).toEqual(["f-api"]);
    await userEvent.click(screen.getByRole("button", { name: "Back" }));
    expect(rowNames()).toEqual(["folder:/specs/api"]);
    await userEvent.click(screen.getByRole("button", { name: "Up to parent folder" }));
    expect(rowNames()[0]).toBe("folder:/design");
    expect(screen.getByRole("button", { name: "Forward" })).toBeDisabled();
  });

  it("says when the list cannot be read", async () => {
    routes["GET /project-files/p1"] = () => ({ status: 500, body: { message: "Storage is down" } });
    renderTab();
    await screen.findByText("Could not load the project's files.");
    expect(screen.getByText("Storage is down")).toBeInTheDocument();
  });

  it("finds a file in a folder without a record by search and says where it is", async () => {
    renderTab();
    await rowOf("f-brief");
    await userEvent.type(screen.getByRole("searchbox", { name: "Search files…" }), "STRAY");
    expect(rowNames()).toEqual(["f-stray"]);
    expect(within(await rowOf("f-stray")).getByText("in /loose")).toBeInTheDocument();
    expect(screen.getByText("Searching all files")).toBeInTheDocument();
    await userEvent.type(screen.getByRole("searchbox", { name: "Search files…" }), "zzz");
    expect(screen.getByText("No files match your search.")).toBeInTheDocument();
  });
});

describe("client visibility", () => {
  it("makes an internal file visible in a client project", async () => {
    renderTab();
    const row = await rowOf("f-brief");
    expect(within(row).getByText("Internal")).toBeInTheDocument();
    const toggles = within(row).getAllByRole("button", { name: "Visible to client" });
    expect(toggles[0]).toHaveAttribute("aria-pressed", "false");
    await userEvent.click(toggles[0]!);
    await waitFor(() => expect(toasts()).toEqual(["The client can now see this file."]));
    expect(writes()).toEqual(['PATCH /project-files/f-brief {"client_visible":true}']);
  });

  it("shows neither the toggle nor the badge without a client", async () => {
    renderTab(OWN_PROJECT);
    const row = await rowOf("f-brief");
    expect(within(row).queryByText("Internal")).toBeNull();
    expect(within(row).queryByRole("button", { name: "Visible to client" })).toBeNull();
  });
});

describe("a read-only tab", () => {
  it("offers browsing, previews and downloads but no change", async () => {
    renderTab(CLIENT_PROJECT, true);
    const row = await rowOf("f-brief");
    expect(within(row).getAllByRole("button").map((b) => b.getAttribute("aria-label"))).toEqual(["Preview", "Download"]);
    expect(within(await rowOf("folder:/specs")).getAllByRole("button").map((b) => b.getAttribute("aria-label"))).toEqual(["Open", "Download as zip"]);
    expect(screen.queryByRole("button", { name: "Upload" })).toBeNull();
    expect(screen.queryByRole("button", { name: "New folder" })).toBeNull();
    await userEvent.click(row);
    expect(screen.queryByRole("button", { name: "Move to…" })).toBeNull();
  });
});

describe("changes", () => {
  it("moves a selected folder and a file in one go and reports how many failed, refreshing the lists anyway", async () => {
    routes["PATCH /project-files/p1/f-brief"] = () => ({ status: 409, body: { message: "Name taken" } });
    const user = userEvent.setup();
    renderTab();
    await user.click(await rowOf("folder:/specs"));
    await user.keyboard("{Control>}");
    await user.click(await rowOf("f-brief"));
    await user.click(await rowOf("f-data"));
    await user.keyboard("{/Control}");
    expect(screen.getByText("3 selected")).toBeInTheDocument();
    const listedBefore = reads("/project-files/p1");
    await userEvent.click(screen.getByRole("button", { name: "Move to…" }));
    const dialog = await screen.findByRole("dialog", { name: "Move 3 item(s)" });
    expect(within(dialog).getByText("api").closest("li")).toHaveAttribute("title", "Can't move into a descendant folder");
    await userEvent.click(within(dialog).getByText("design"));
    await userEvent.click(within(dialog).getByRole("button", { name: "Move here" }));
    await waitFor(() => expect(toasts()).toEqual(["Failed to move items — 1 of 3 failed: Name taken"]));
    expect(writes()).toEqual([
      'PATCH /project-files/p1/folders/rename {"old_path":"/specs","new_path":"/design/specs"}',
      'PATCH /project-files/p1/f-brief {"folder_path":"/design"}',
      'PATCH /project-files/p1/f-data {"folder_path":"/design"}',
    ]);
    await waitFor(() => expect(reads("/project-files/p1")).toBeGreaterThan(listedBefore));
    expect(screen.getByRole("dialog", { name: "Move 3 item(s)" })).toBeInTheDocument();
  });

  it("deletes a shift-selected range, counting the requests", async () => {
    const user = userEvent.setup();
    renderTab();
    await user.click(await rowOf("folder:/design"));
    await user.keyboard("{Shift>}");
    await user.click(await rowOf("f-brief"));
    await user.keyboard("{/Shift}");
    await user.click(within(document.querySelector<HTMLElement>("[data-selection-bar]")!).getByRole("button", { name: "Delete" }));
    await userEvent.click(within(await screen.findByRole("alertdialog", { name: "Delete selected items" })).getByRole("button", { name: "Delete" }));
    await waitFor(() => expect(toasts()).toEqual(["Deleted 3 item(s)"]));
    expect(writes()).toEqual([
      'POST /project-files/p1/folders/delete {"folder_path":"/design"}',
      'POST /project-files/p1/folders/delete {"folder_path":"/specs"}',
      "DELETE /project-files/p1/f-brief null",
    ]);
  });

  it.each([
    ["a/b", "File name must not contain slashes", []],
    ["Brief", null, []],
    ["Final brief", "File renamed", ['PATCH /project-files/p1/f-brief/rename {"name":"Final brief.pdf"}']],
  ])("renaming Brief.pdf to %s + .pdf", async (base, toast, sent) => {
    renderTab();
    await userEvent.click(within(await rowOf("f-brief")).getByRole("button", { name: "Rename" }));
    const dialog = await screen.findByRole("dialog", { name: "Rename file" });
    expect(within(dialog).getByText(".pdf")).toBeInTheDocument();
    const input = within(dialog).getByRole("textbox");
    await userEvent.clear(input);
    await userEvent.type(input, `${base}{Enter}`);
    if (toast) await waitFor(() => expect(toasts()).toEqual([toast]));
    expect(writes()).toEqual(sent);
    expect(screen.queryByRole("dialog", { name: "Rename file" }) !== null).toBe(base === "a/b");
  });

  it.each<[string, boolean, FakeReply, string, boolean]>([
    ["at the root, without a folder", false, envelope({ _id: "new" }), "Uploaded plan.txt", false],
    ["inside /specs", true, envelope({ _id: "new" }), "Uploaded plan.txt", true],
    ["refused by the service", false, { status: 413, body: { message: "File too large" } }, "Failed to upload file — File too large", false],
  ])("uploads %s", async (_what, intoSpecs, answer, toast, sendsFolder) => {
    routes["POST /project-files/p1/upload"] = () => answer;
    renderTab();
    if (intoSpecs) await userEvent.dblClick(await rowOf("folder:/specs"));
    else await rowOf("f-brief");
    const chooser = document.querySelector<HTMLInputElement>("[data-file-chooser]")!;
    await userEvent.upload(chooser, new File(["the plan"], "plan.txt", { type: "text/plain" }));
    await waitFor(() => expect(toasts()).toEqual([toast]));
    const sent = env.http.requests.find((r) => served(r) === "POST /project-files/p1/upload")?.bodyText ?? "";
    expect(sent).toContain('name="file"; filename="plan.txt"');
    expect(sent.includes('name="folder_path"\r\n\r\n/specs\r\n')).toBe(sendsFolder);
    expect(sent.includes('name="folder_path"')).toBe(sendsFolder);
    await waitFor(() => expect(chooser.value).toBe(""));
  });

  it("creates a folder inside the current one", async () => {
    renderTab();
    await userEvent.dblClick(await rowOf("folder:/specs"));
    await userEvent.click(screen.getByRole("button", { name: "New folder" }));
    const dialog = await screen.findByRole("dialog", { name: "New folder" });
    expect(dialog).toHaveTextContent("Will be created in /specs");
    await userEvent.type(within(dialog).getByRole("textbox"), "  drafts {Enter}");
    await waitFor(() => expect(toasts()).toEqual(['Created folder "drafts"']));
    expect(writes()).toEqual(['POST /project-files/p1/folders {"folder_path":"/specs/drafts"}']);
  });
});

describe("downloads", () => {
  it("saves a file under the last segment of its name with its extension's filter", async () => {
    routes["GET /project-files/p1/f-stray/download"] = () => ({ status: 200, rawBody: "hello" });
    FILES[3] = { ...FILES[3]!, original_name: "../../etc/stray.txt" };
    try {
      renderTab();
      await userEvent.type(await screen.findByRole("searchbox", { name: "Search files…" }), "stray");
      await userEvent.click(within(await rowOf("f-stray")).getByRole("button", { name: "Download" }));
      await waitFor(() => expect(toasts()).toEqual(["Saved ../../etc/stray.txt"]));
      expect(saved).toEqual([{ defaultPath: "stray.txt", filters: [{ name: "TXT", extensions: ["txt"] }, { name: "All Files", extensions: ["*"] }] }]);
      expect(written).toEqual([{ path: "/home/me/stray.txt", text: "hello" }]);
    } finally {
      FILES[3] = { ...FILES[3]!, original_name: undefined };
    }
  });

  it("zips a folder under a safe name and skips an empty one", async () => {
    routes["GET /project-files/p1/folders/download"] = () => ({ status: 200, rawBody: "PK" });
    renderTab();
    await userEvent.click(within(await rowOf("folder:/design")).getByRole("button", { name: "Download as zip" }));
    await waitFor(() => expect(toasts()).toEqual(['"design" is empty — nothing to download']));
    await userEvent.click(within(await rowOf("folder:/specs")).getByRole("button", { name: "Download as zip" }));
    await waitFor(() => expect(toasts()).toContain("Saved specs.zip"));
    expect(saved.map((s) => s.defaultPath)).toEqual(["specs.zip"]);
    expect(env.http.requests.find((r) => served(r) === "GET /project-files/p1/folders/download")?.query.get("path")).toBe("/specs");
  });
});

describe("the preview", () => {
  it("shows a CSV as a table and never fetches a file above the cap", async () => {
    routes["GET /project-files/p1/f-data/download"] = () => ({ status: 200, rawBody: "name,hours\nAna,3\nBo,\n" });
    renderTab();
    await userEvent.dblClick(await rowOf("f-data"));
    const dialog = await screen.findByRole("dialog", { name: "data.csv" });
    expect(dialog).toHaveTextContent("CSV · 40.0 B");
    await within(dialog).findByText("3 row(s) · 2 column(s)");
    expect(within(dialog).getAllByRole("row").map((row) => row.textContent)).toEqual(["namehours", "Ana3", "Bo—"]);
    await userEvent.click(within(dialog).getByRole("button", { name: "Close" }));

    await userEvent.click(within(await rowOf("f-huge")).getByRole("button", { name: "Preview" }));
    const huge = await screen.findByRole("dialog", { name: "scan.png" });
    expect(huge).toHaveTextContent("File is too large to preview");
    expect(huge).toHaveTextContent("Files over 25.0 MB are skipped");
    expect(reads("/project-files/p1/f-huge/download")).toBe(0);
  });
});
