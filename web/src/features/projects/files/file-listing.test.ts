import { describe, expect, it } from "vitest";

import type { ProjectFile } from "../../../api/records/work";
import {
  folderAfterDelete,
  listItems,
  moveTargetBlock,
  nextSort,
  planMove,
  reduceSelection,
  selectAfterClick,
  type FileSort,
  type Selection,
} from "./file-listing";
import { buildFolderNodes, folderStats } from "./folder-model";

const FILES: ProjectFile[] = [
  { id: "brief", original_name: "Brief.pdf", filename: "x1", folder_path: "/", size: 300, uploaded_at: "2026-01-03T00:00:00Z", uploaded_by_name: "Elena" },
  { id: "logo", filename: "logo.png", folder_path: "/", size: 100, uploaded_by_name: "Georgi" },
  { id: "api", filename: "api.yaml", folder_path: "/specs/api", size: 50, uploaded_at: "2026-01-05T00:00:00Z", uploaded_by_name: "Ana" },
  { id: "plan", filename: "plan.md", folder_path: "/specs", size: 20, uploaded_at: "2026-01-01T00:00:00Z", uploaded_by_name: "Elena" },
  { id: "stray", filename: "stray.txt", folder_path: "/unrecorded", size: 1, uploaded_by_name: "Ana" },
];
const NODES = buildFolderNodes(["/specs/api", "/design", "/archive"], FILES);
const STATS = folderStats(FILES);

const ids = (current: string, search: string, sort: FileSort) =>
  listItems({ nodes: NODES, files: FILES, stats: STATS, current, search, sort }).map((item) => item.id);

describe("listItems", () => {
  it.each<[string, string, string, FileSort, string[]]>([
    ["root by name", "/", "", { key: "name", direction: "asc" }, ["folder:/archive", "folder:/design", "folder:/specs", "brief", "logo"]],
    ["root by name, descending", "/", "", { key: "name", direction: "desc" }, ["folder:/specs", "folder:/design", "folder:/archive", "logo", "brief"]],
    ["root by size", "/", "", { key: "size", direction: "asc" }, ["folder:/archive", "folder:/design", "folder:/specs", "logo", "brief"]],
    ["root by modified, missing oldest", "/", "", { key: "modified", direction: "asc" }, ["folder:/archive", "folder:/design", "folder:/specs", "logo", "brief"]],
    ["a subfolder", "/specs", "", { key: "name", direction: "asc" }, ["folder:/specs/api", "plan"]],
    ["search over every folder by name or uploader", "/specs", "  ANA ", { key: "name", direction: "asc" }, ["api", "stray"]],
    ["search by part of a name", "/", "pl", { key: "name", direction: "asc" }, ["plan"]],
  ])("lists %s", (_what, current, search, sort, expected) => {
    expect(ids(current, search, sort)).toEqual(expected);
  });

  it("flips the direction of the active column and starts another ascending", () => {
    expect(nextSort({ key: "name", direction: "asc" }, "name")).toEqual({ key: "name", direction: "desc" });
    expect(nextSort({ key: "name", direction: "desc" }, "size")).toEqual({ key: "size", direction: "asc" });
  });
});

describe("selectAfterClick", () => {
  const ORDER = ["a", "b", "c", "d"];
  const none: Selection = { ids: new Set(), anchor: null };
  const plain = { ctrl: false, shift: false };
  const ctrl = { ctrl: true, shift: false };
  const shift = { ctrl: false, shift: true };
  const run = (steps: [string, typeof plain][], start: Selection = none) =>
    steps.reduce((selection, [id, keys]) => selectAfterClick(selection, ORDER, id, keys), start);
  const view = (s: Selection) => ({ ids: [...s.ids].sort(), anchor: s.anchor });

  it.each<[string, [string, typeof plain][], { ids: string[]; anchor: string | null }, Selection?]>([
    ["a plain click selects only that row", [["b", plain], ["c", plain]], { ids: ["c"], anchor: "c" }],
    ["shift extends from the anchor", [["a", plain], ["c", shift]], { ids: ["a", "b", "c"], anchor: "a" }],
    ["ctrl then toggles a row and makes it the anchor", [["a", plain], ["c", shift], ["b", ctrl]], { ids: ["a", "c"], anchor: "b" }],
    ["shift upwards keeps the anchor", [["d", plain], ["b", shift]], { ids: ["b", "c", "d"], anchor: "d" }],
    ["shift without an anchor acts as a plain click", [["c", shift]], { ids: ["c"], anchor: "c" }],
    ["shift from an anchor no longer listed selects the row alone", [["b", shift]], { ids: ["b"], anchor: "gone" }, { ids: new Set(["gone"]), anchor: "gone" }],
  ])("%s", (_what, steps, expected, start) => {
    expect(view(run(steps, start))).toEqual(expected);
  });
});

describe("moving and deleting the selection", () => {
  const selected = (...list: string[]) => new Set(list);

  it.each<[string, Set<string>, string, ReturnType<typeof planMove>]>([
    [
      "a folder with a file inside it sends only the folder's rename",
      selected("folder:/specs", "plan", "brief"),
      "/design",
      { folderRenames: [{ oldPath: "/specs", newPath: "/design/specs" }], fileMoves: [{ fileId: "brief", folderPath: "/design" }] },
    ],
    [
      "a folder and its subfolder move as the outer one",
      selected("folder:/specs", "folder:/specs/api"),
      "/archive",
      { folderRenames: [{ oldPath: "/specs", newPath: "/archive/specs" }], fileMoves: [] },
    ],
    ["into their own folder sends nothing", selected("folder:/specs/api", "plan"), "/specs", { folderRenames: [], fileMoves: [] }],
    [
      "to the root",
      selected("folder:/specs/api", "plan"),
      "/",
      { folderRenames: [{ oldPath: "/specs/api", newPath: "/api" }], fileMoves: [{ fileId: "plan", folderPath: "/" }] },
    ],
  ])("moving %s", (_what, ids, destination, expected) => {
    expect(planMove(ids, FILES, destination)).toEqual(expected);
  });

  it("deletes the outer folders and the files outside them", () => {
    const { folders, files } = reduceSelection(selected("folder:/specs", "folder:/specs/api", "api", "logo"), FILES);
    expect({ folders, files: files.map((f) => f.id) }).toEqual({ folders: ["/specs"], files: ["logo"] });
  });

  it.each([
    ["/specs", "self"],
    ["/specs/api", "descendant"],
    ["/design", null],
    ["/", null],
  ])("%s as a target of moving /specs is %s", (path, expected) => {
    expect(moveTargetBlock(path, selected("folder:/specs", "logo"))).toBe(expected);
  });

  it.each([
    ["/specs/api", ["/specs"], "/"],
    ["/specs/api", ["/specs/api"], "/specs"],
    ["/design", ["/specs"], "/design"],
  ])("from %s after deleting %j the view shows %s", (current, deleted, expected) => {
    expect(folderAfterDelete(current, deleted)).toBe(expected);
  });
});
