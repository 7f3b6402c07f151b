import { describe, expect, it } from "vitest";

import type { ProjectFile } from "../../../api/records/work";
import {
  ancestorPaths,
  buildFolderNodes,
  folderStats,
  normalizeFolderPath,
  parentFolderPath,
  pathAfterRename,
  zipFileName,
} from "./folder-model";

const file = (id: string, folder_path: string | null, size: number | null, uploaded_at?: string, uploaded_by_name?: string): ProjectFile => ({
  id,
  filename: `${id}.txt`,
  folder_path,
  size,
  uploaded_at,
  uploaded_by_name,
});

describe("folder paths", () => {
  it.each([
    [undefined, "/"],
    ["", "/"],
    ["specs", "/specs"],
    ["/specs/api", "/specs/api"],
  ])("normalises %j to %s", (path, expected) => {
    expect(normalizeFolderPath(path)).toBe(expected);
  });

  it.each([
    ["/", "/", []],
    ["/specs", "/", ["/"]],
    ["/specs/api/v2", "/specs/api", ["/", "/specs", "/specs/api"]],
  ])("%s has parent %s and ancestors %j", (path, parent, ancestors) => {
    expect(parentFolderPath(path)).toBe(parent);
    expect(ancestorPaths(path)).toEqual(ancestors);
  });

  it.each([
    ["/a", "/a", "/b", "/b"],
    ["/a/x/y", "/a", "/c/a", "/c/a/x/y"],
    ["/ab", "/a", "/b", "/ab"],
    ["/", "/a", "/b", "/"],
  ])("%s after renaming %s to %s is %s", (path, from, to, expected) => {
    expect(pathAfterRename(path, from, to)).toBe(expected);
  });

  it.each([
    ["Q3 Budget & Plans", "Q3-Budget-Plans.zip"],
    ["déjà_vu-2", "d-j-_vu-2.zip"],
    ["", "folder.zip"],
  ])("offers %j as %s", (name, expected) => {
    expect(zipFileName(name)).toBe(expected);
  });
});

describe("buildFolderNodes", () => {
  it("adds every ancestor of a folder record, counts only a folder's own files, and adds no folder for a file", () => {
    const nodes = buildFolderNodes(
      ["specs/api", { folder_path: "/design", modified_at: "2026-03-01T10:00:00Z", modified_by_name: "Ana" }, {}],
      [file("f1", "/specs", 10), file("f2", "/specs/api", 5), file("f3", null, 1), file("f4", "/loose", 3)],
    );
    expect(nodes).toEqual([
      { path: "/", name: "Project root", count: 1, depth: 0, parent: null, modifiedAt: null, modifiedByName: null },
      { path: "/design", name: "design", count: 0, depth: 1, parent: "/", modifiedAt: "2026-03-01T10:00:00Z", modifiedByName: "Ana" },
      { path: "/specs", name: "specs", count: 1, depth: 1, parent: "/", modifiedAt: null, modifiedByName: null },
      { path: "/specs/api", name: "api", count: 1, depth: 2, parent: "/specs", modifiedAt: null, modifiedByName: null },
    ]);
  });
});

describe("folderStats", () => {
  it("sums sizes up the tree and keeps the latest upload with its trimmed uploader", () => {
    const stats = folderStats([
      file("f1", "/specs", 100, "2026-01-02T00:00:00Z", " Elena "),
      file("f2", "/specs/api", 50, "2026-02-01T00:00:00Z", "Georgi"),
      file("f3", null, null, "not a date", "Ana"),
      file("f4", "/design", 7),
    ]);
    expect(Object.fromEntries(stats)).toEqual({
      "/": { size: 157, latestAt: "2026-02-01T00:00:00Z", latestBy: "Georgi" },
      "/specs": { size: 150, latestAt: "2026-02-01T00:00:00Z", latestBy: "Georgi" },
      "/specs/api": { size: 50, latestAt: "2026-02-01T00:00:00Z", latestBy: "Georgi" },
      "/design": { size: 7, latestAt: null, latestBy: null },
    });
  });
});
