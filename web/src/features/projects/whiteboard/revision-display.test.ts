import { describe, expect, it } from "vitest";

import type { WhiteboardRevision } from "../../../api/records/work";
import {
  approvalLine,
  COLLAPSED_STORAGE_KEY,
  formatRevisionTime,
  previewViewport,
  readCollapsed,
  readRevisionList,
  revisionMeta,
  revisionTone,
  snapshotRequest,
  writeCollapsed,
} from "./revision-display";

const memory = (kept: Record<string, string> = {}) => ({
  getItem: (key: string) => kept[key] ?? null,
  setItem: (key: string, value: string) => {
    kept[key] = value;
  },
  kept,
});

const broken = {
  getItem: (): string | null => {
    throw new Error("denied");
  },
  setItem: () => {
    throw new Error("quota");
  },
};

describe("readRevisionList", () => {
  it.each([
    ["a list with more to come", { data: [{ _id: "r1" }], has_more: true }, 1, true],
    ["has_more only when exactly true", { data: [{ _id: "r1" }], has_more: "true" }, 1, false],
    ["data that is not a list", { data: { _id: "r1" } }, 0, false],
    ["no reply at all", undefined, 0, false],
  ])("%s", (_name, reply, count, more) => {
    const list = readRevisionList(reply);
    expect(list.revisions).toHaveLength(count);
    expect(list.hasMore).toBe(more);
  });
});

describe("revisionTone", () => {
  it.each([
    ["pending_approval", "pending"],
    ["approved", "approved"],
    ["rejected", "rejected"],
    ["draft", "draft"],
    ["archived", "draft"],
    [undefined, "draft"],
  ])("%s reads as %s", (status, tone) => {
    expect(revisionTone(status)).toBe(tone);
  });
});

describe("formatRevisionTime", () => {
  it.each([
    ["a timestamp", "2026-03-05T09:07:00", "Mar 5, 2026 09:07"],
    ["nothing", "", "—"],
    ["null", null, "—"],
    ["text that is not a date", "last Tuesday", "last Tuesday"],
  ])("%s", (_name, value, shown) => {
    expect(formatRevisionTime(value)).toBe(shown);
  });
});

describe("snapshotRequest", () => {
  it.each([
    ["trims and keeps filled fields", { title: "  v2 ", note: " why\n", requestApproval: false }, true, { title: "v2", note: "why", request_approval: false }],
    ["leaves out blank fields", { title: "   ", note: "", requestApproval: true }, true, { request_approval: true }],
    ["never asks approval without a client", { title: "v3", note: "", requestApproval: true }, false, { title: "v3", request_approval: false }],
  ])("%s", (_name, form, hasClient, body) => {
    expect(snapshotRequest(form, hasClient)).toEqual(body);
  });
});

describe("the remembered collapsed state", () => {
  it.each([
    ["stored collapsed on a wide window", { [COLLAPSED_STORAGE_KEY]: "1" }, false, true],
    ["stored open on a narrow window", { [COLLAPSED_STORAGE_KEY]: "0" }, true, false],
    ["nothing stored on a narrow window", {}, true, true],
    ["nothing stored on a wide window", {}, false, false],
    ["something else stored", { [COLLAPSED_STORAGE_KEY]: "yes" }, false, false],
  ])("%s", (_name, kept, narrow, collapsed) => {
    expect(readCollapsed(memory(kept), () => narrow)).toBe(collapsed);
  });

  it("falls back to the width when storage refuses, and skips the write", () => {
    expect(readCollapsed(broken, () => true)).toBe(true);
    expect(() => writeCollapsed(true, broken)).not.toThrow();
  });

  it("stores 1 and 0", () => {
    const store = memory();
    writeCollapsed(true, store);
    expect(store.kept[COLLAPSED_STORAGE_KEY]).toBe("1");
    writeCollapsed(false, store);
    expect(store.kept[COLLAPSED_STORAGE_KEY]).toBe("0");
  });
});

describe("previewViewport", () => {
  it.each([
    // A small shape keeps its real size, centred in a 300 × 150 box.
    ["a small shape", { x: 100, y: 100, w: 40, h: 20 }, { x: 30, y: -35, scale: 1 }],
    // A wide drawing shrinks to leave 12 px on its tighter side.
    ["a wide drawing", { x: 0, y: 0, w: 552, h: 50 }, { x: 12, y: 62.5, scale: 0.5 }],
    ["a tall drawing", { x: -50, y: -50, w: 100, h: 252 }, { x: 150, y: 37, scale: 0.5 }],
    ["no drawing", null, { x: 0, y: 0, scale: 1 }],
    ["a drawing without height", { x: 10, y: 10, w: 50, h: 0 }, { x: 0, y: 0, scale: 1 }],
  ])("%s", (_name, bounds, viewport) => {
    expect(previewViewport(bounds, 300, 150)).toEqual(viewport);
  });
});

describe("what a revision card says of the revision", () => {
  const at = "2026-03-04T12:30:00";
  const shown = "Mar 4, 2026 12:30";
  it.each([
    { what: "approved, name and date", status: "approved", approval: { approver_name: "Mila", decision_at: at }, line: { key: "whiteboardApprovalApproved", values: { name: "Mila", date: shown } } },
    { what: "approved, no name", status: "approved", approval: { approver_name: null, decision_at: at }, line: { key: "whiteboardApprovalApprovedNoName", values: { date: shown } } },
    { what: "approved, blank name", status: "approved", approval: { approver_name: " ", decision_at: at }, line: { key: "whiteboardApprovalApprovedNoName", values: { date: shown } } },
    { what: "rejected, no date", status: "rejected", approval: { approver_name: "Mila" }, line: { key: "whiteboardApprovalRejectedNoDate", values: { name: "Mila" } } },
    { what: "rejected, neither", status: "rejected", approval: {}, line: null },
    { what: "pending with its date", status: "pending_approval", approval: { requested_at: at }, line: { key: "whiteboardApprovalPending", values: { date: shown } } },
    { what: "pending without one", status: "pending_approval", approval: {}, line: { key: "whiteboardApprovalPendingNoDate", values: {} } },
    { what: "a draft", status: "draft", approval: { approver_name: "Mila" }, line: null },
    { what: "no approval", status: "approved", approval: undefined, line: null },
  ])("$what", ({ status, approval, line }) => {
    const revision = { _id: "r", status, approval } as unknown as WhiteboardRevision;
    expect(approvalLine(revision, revisionTone(status))).toEqual(line);
  });

  it.each([
    { element_count: 3, created_by_name: "Georgi Ivanov", meta: { count: 3, author: "Georgi Ivanov" } },
    { element_count: 1, created_by_name: null, meta: { count: 1, author: null } },
    { element_count: null, created_by_name: "", meta: { count: 0, author: null } },
  ])("$element_count elements by $created_by_name", ({ meta, ...fields }) => {
    const { elements, author } = revisionMeta({ _id: "r", ...fields } as unknown as WhiteboardRevision);
    expect({ count: elements.values.count, author }).toEqual(meta);
    expect(elements.key).toBe("whiteboardRevisionElements");
  });
});
