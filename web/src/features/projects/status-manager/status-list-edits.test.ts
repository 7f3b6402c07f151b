import { describe, expect, it } from "vitest";

import type { WorkStatus } from "../../../api/records/work";
import { applyStatusListEdits, type StatusKind } from "./status-list-edits";

const NOT_STARTED: WorkStatus = { _id: "s-open", name: "Not Started", color: "#8A8A82", order: 0, is_system: true };
const IN_PROGRESS: WorkStatus = { _id: "s-doing", name: "In Progress", color: "#6F8FB0", order: 1, is_system: true };
const COMPLETED: WorkStatus = { _id: "s-done", name: "Completed", color: "#6B9A6E", order: 4, is_system: true };
const REVIEW: WorkStatus = { _id: "c-review", name: "Review", color: "#C9A765", order: 2 };
const QA: WorkStatus = { _id: "c-qa", name: "QA", color: "#8B6FAE", order: 3 };
const STORED = [NOT_STARTED, IN_PROGRESS, REVIEW, QA, COMPLETED];

const NEW_STATUS: WorkStatus = {
  id: "custom-1767000000000",
  name: "Blocked",
  color: "#B56B5B",
  category: "not_started",
  order: 5,
  is_system: false,
  is_closed: false,
  is_default: false,
  icon: "circle",
  description: "",
  tenant_id: "t1",
};

describe("applyStatusListEdits", () => {
  it.each<[string, StatusKind, WorkStatus[], WorkStatus[], ReturnType<typeof applyStatusListEdits>]>([
    ["nothing changed sends nothing", "task", STORED, STORED, { deletes: [], updates: [], creates: [] }],
    [
      "a removed custom status is deleted, and the one left in its gap moves to the gap's first place",
      "task",
      [NOT_STARTED, IN_PROGRESS, QA, COMPLETED],
      STORED,
      { deletes: ["c-review"], updates: [{ id: "c-qa", body: { name: "QA", color: "#8B6FAE", order: 2 } }], creates: [] },
    ],
    [
      "a system status missing from the edited list is never deleted",
      "milestone",
      [IN_PROGRESS, REVIEW, QA, COMPLETED],
      STORED,
      { deletes: [], updates: [], creates: [] },
    ],
    [
      "a rename sends name, colour and order",
      "subtask",
      [NOT_STARTED, IN_PROGRESS, { ...REVIEW, name: "In review" }, QA, COMPLETED],
      STORED,
      { deletes: [], updates: [{ id: "c-review", body: { name: "In review", color: "#C9A765", order: 2 } }], creates: [] },
    ],
    [
      "a recolour sends the new colour",
      "task",
      [NOT_STARTED, IN_PROGRESS, REVIEW, { ...QA, color: "#5AA29A" }, COMPLETED],
      STORED,
      { deletes: [], updates: [{ id: "c-qa", body: { name: "QA", color: "#5AA29A", order: 3 } }], creates: [] },
    ],
    [
      "a swap inside a gap renumbers both custom statuses between the system ones",
      "task",
      [NOT_STARTED, IN_PROGRESS, { ...QA, order: 2 }, { ...REVIEW, order: 3 }, COMPLETED],
      STORED,
      {
        deletes: [],
        updates: [
          { id: "c-qa", body: { name: "QA", color: "#8B6FAE", order: 2 } },
          { id: "c-review", body: { name: "Review", color: "#C9A765", order: 3 } },
        ],
        creates: [],
      },
    ],
    [
      "a move past a system status takes the order of its new gap",
      "task",
      [NOT_STARTED, REVIEW, IN_PROGRESS, QA, COMPLETED],
      STORED,
      {
        deletes: [],
        updates: [
          { id: "c-review", body: { name: "Review", color: "#C9A765", order: 0.5 } },
          { id: "c-qa", body: { name: "QA", color: "#8B6FAE", order: 2 } },
        ],
        creates: [],
      },
    ],
    [
      "a new task status is created with name and colour only",
      "task",
      [...STORED, NEW_STATUS],
      STORED,
      { deletes: [], updates: [], creates: [{ name: "Blocked", color: "#B56B5B" }] },
    ],
    [
      "a new project status also sends its category",
      "production",
      [...STORED, { ...NEW_STATUS, category: "production" }],
      STORED,
      { deletes: [], updates: [], creates: [{ name: "Blocked", color: "#B56B5B", category: "production" }] },
    ],
    [
      "a project status's client-action flag alone is a change, sent with its category",
      "proposal",
      [{ ...REVIEW, category: "proposal", requires_client_action: true }],
      [{ ...REVIEW, category: "proposal" }],
      {
        deletes: [],
        updates: [{ id: "c-review", body: { name: "Review", color: "#C9A765", order: 0, category: "proposal", requires_client_action: true } }],
        creates: [],
      },
    ],
    [
      "the client-action flag is no change for other kinds",
      "task",
      [{ ...REVIEW, requires_client_action: true }],
      [REVIEW],
      { deletes: [], updates: [{ id: "c-review", body: { name: "Review", color: "#C9A765", order: 0 } }], creates: [] },
    ],
    [
      "edited system statuses are never written",
      "production",
      [{ ...NOT_STARTED, name: "Open" }, IN_PROGRESS, REVIEW, QA, { ...COMPLETED, color: "#C77A91" }],
      STORED,
      { deletes: [], updates: [], creates: [] },
    ],
    [
      "the built-in proposal statuses are all system ones: a report over them sends only what was added",
      "proposal",
      [
        { _id: "pp-1", name: "Proposal Submitted", order: 0, is_system: true, category: "proposal" },
        { ...NEW_STATUS, category: "proposal", requires_client_action: false },
      ],
      [{ _id: "pp-1", name: "Proposal Submitted", order: 0, is_system: true, category: "proposal" }],
      { deletes: [], updates: [], creates: [{ name: "Blocked", color: "#B56B5B", category: "proposal", requires_client_action: false }] },
    ],
  ])("%s", (_name, kind, edited, stored, expected) => {
    expect(applyStatusListEdits(kind, edited, stored)).toEqual(expected);
  });

  it("deletes, updates and creates from one report together", () => {
    const edited = [NOT_STARTED, IN_PROGRESS, { ...QA, name: "Testing" }, COMPLETED, NEW_STATUS];
    expect(applyStatusListEdits("task", edited, STORED)).toEqual({
      deletes: ["c-review"],
      updates: [{ id: "c-qa", body: { name: "Testing", color: "#8B6FAE", order: 2 } }],
      creates: [{ name: "Blocked", color: "#B56B5B" }],
    });
  });
});
