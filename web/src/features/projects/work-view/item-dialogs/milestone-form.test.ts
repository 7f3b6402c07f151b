import { describe, expect, it } from "vitest";

import {
  EMPTY_MILESTONE_FORM,
  dateConditions,
  firstDateProblem,
  milestonePayload,
  overlapChip,
  overlappingMilestones,
  projectWindowOf,
} from "./milestone-form";

const PROJECT = projectWindowOf("2025-03-01T00:00:00.000Z", "2025-06-30");
const NO_DATES = projectWindowOf(undefined, null);

describe("dateConditions", () => {
  it.each([
    ["inside the project", "2025-04-01", "2025-04-30", PROJECT, { beforeStart: false, afterEnd: false, inverted: false }, null],
    ["before the project starts", "2025-02-28", "2025-04-30", PROJECT, { beforeStart: true, afterEnd: false, inverted: false }, "beforeStart"],
    ["after the project ends", "2025-04-01", "2025-07-01", PROJECT, { beforeStart: false, afterEnd: true, inverted: false }, "afterEnd"],
    ["backwards", "2025-05-10", "2025-05-01", PROJECT, { beforeStart: false, afterEnd: false, inverted: true }, "inverted"],
    ["late start and early due date is only backwards", "2025-08-01", "2025-02-01", PROJECT, { beforeStart: false, afterEnd: false, inverted: true }, "inverted"],
    ["outside both ends, start first", "2025-01-01", "2025-12-31", PROJECT, { beforeStart: true, afterEnd: true, inverted: false }, "beforeStart"],
    ["a project without dates has no bounds", "1999-01-01", "2099-01-01", NO_DATES, { beforeStart: false, afterEnd: false, inverted: false }, null],
    ["the same day is not backwards", "2025-05-01", "2025-05-01", PROJECT, { beforeStart: false, afterEnd: false, inverted: false }, null],
    ["no dates", "", "", PROJECT, { beforeStart: false, afterEnd: false, inverted: false }, null],
  ])("%s", (_name, start, due, project, conditions, first) => {
    const found = dateConditions(start, due, project);
    expect(found).toEqual(conditions);
    expect(firstDateProblem(found)).toBe(first);
  });
});

describe("overlappingMilestones", () => {
  const april = { _id: "m-apr", title: "April", start_date: "2025-04-01", due_date: "2025-04-30T00:00:00.000Z" };
  const may = { _id: "m-may", title: "May", start_date: "2025-05-01", due_date: "2025-05-31" };
  const openEnded = { _id: "m-open", title: "Open", start_date: "2025-06-15" };
  const undated = { _id: "m-none", title: "Undated" };
  const existing = [april, may, openEnded];
  it.each([
    ["only a start runs on to the end of time", "2025-04-15", "", ["m-apr", "m-may", "m-open"]],
    ["only a due date before every milestone", "", "2025-03-31", []],
    ["only a due date reaching April", "", "2025-04-01", ["m-apr"]],
    ["a window across two milestones", "2025-04-20", "2025-05-05", ["m-apr", "m-may"]],
    ["touching days count", "2025-04-30", "2025-04-30", ["m-apr"]],
    ["between milestones", "2025-06-01", "2025-06-10", []],
    ["an open-ended milestone meets a later window", "2025-09-01", "2025-09-02", ["m-open"]],
    ["no dates, no overlap", "", "", []],
  ])("%s", (_name, start, due, ids) => {
    expect(overlappingMilestones(existing, start, due).map((m) => m._id)).toEqual(ids);
  });

  it("an undated milestone meets every dated window", () => {
    expect(overlappingMilestones([undated], "2025-04-01", "").map((m) => m._id)).toEqual(["m-none"]);
  });

  it.each([
    [april, "April (Apr 1 – Apr 30)"],
    [openEnded, "Open (Jun 15 – ?)"],
    [undated, "Undated (? – ?)"],
  ])("chip of %o", (milestone, text) => {
    expect(overlapChip(milestone)).toBe(text);
  });
});

describe("milestonePayload", () => {
  const statuses = [{ _id: "mst-1", name: "In Progress" }];
  it.each([
    ["only a title", { title: "Beta" }, { title: "Beta", project_id: "p1" }],
    [
      "every field, the status named after its choice",
      { title: " Beta ", description: "First users", start_date: "2025-04-01", due_date: "2025-04-30", status_id: "mst-1", status_name: "old" },
      { title: "Beta", description: "First users", start_date: "2025-04-01", due_date: "2025-04-30", status_id: "mst-1", status_name: "In Progress", project_id: "p1" },
    ],
    ["a typed status name", { title: "Beta", status_name: "Planned" }, { title: "Beta", status_name: "Planned", project_id: "p1" }],
  ])("%s", (_name, values, body) => {
    expect(milestonePayload({ ...EMPTY_MILESTONE_FORM, ...values }, "p1", statuses)).toEqual(body);
  });
});
