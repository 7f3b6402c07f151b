import { describe, expect, it } from "vitest";

import { currentFolder, expandedWith, historyAfterRename, openFolder, START_HISTORY, stepHistory, type FolderHistory } from "./navigation";

describe("the folder history", () => {
  it("cuts the forward entries when a folder opens, and Back and Forward stop at the ends", () => {
    let history = openFolder(openFolder(START_HISTORY, "/a"), "/a/b");
    history = stepHistory(stepHistory(history, -1), -1);
    expect(stepHistory(history, -1)).toBe(history);
    history = openFolder(history, "/c");
    expect(history).toEqual({ entries: ["/", "/c"], index: 1 });
    expect(stepHistory(history, 1)).toBe(history);
    expect(openFolder(history, "/c")).toBe(history);
  });

  it.each<[string, FolderHistory, FolderHistory]>([
    ["in the renamed folder", { entries: ["/", "/a", "/a/x", "/a"], index: 3 }, { entries: ["/", "/z", "/a/x", "/z"], index: 3 }],
    ["inside the renamed folder", { entries: ["/a", "/a/x", "/a/x/y"], index: 2 }, { entries: ["/a", "/z/x", "/z/x/y"], index: 2 }],
    ["elsewhere", { entries: ["/a", "/b"], index: 1 }, { entries: ["/a", "/b"], index: 1 }],
  ])("follows a rename of /a to /z when standing %s", (_what, before, after) => {
    const next = historyAfterRename(before, "/a", "/z");
    expect(next).toEqual(after);
    expect(currentFolder(next)).toBe(after.entries[after.index]);
  });

  it("expands the tree down to the current folder", () => {
    expect([...expandedWith(new Set(["/", "/x"]), "/a/b")].sort()).toEqual(["/", "/a", "/a/b", "/x"]);
  });
});
