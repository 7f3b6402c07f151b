import i18n from "i18next";
import { beforeAll, describe, expect, it } from "vitest";

import { entityId, idText } from "./identity";
import { leaveTypeLabel, translateSystemLabel } from "./system-labels";

beforeAll(async () => {
  await i18n.init({
    lng: "bg",
    fallbackLng: "en",
    ns: ["systemLabels"],
    resources: {
      en: {
        systemLabels: {
          status: { "Not Started": "Not Started", active: "Active" },
          leaveType: { annual: "Annual leave" },
          unit: { tasks_one: "{{count}} task", tasks_other: "{{count}} tasks" },
        },
      },
      bg: {
        systemLabels: {
          status: { "Not Started": "Не е започната" },
          unit: { tasks_one: "{{count}} задача", tasks_other: "{{count}} задачи" },
        },
      },
    },
  });
});

describe("translateSystemLabel", () => {
  it.each([
    ["Not Started", "taskStatus", undefined, "Не е започната"],
    ["active", "status", undefined, "Active"],
    ["Something new", "status", undefined, "Something new"],
    ["", "status", undefined, ""],
    ["tasks", "unit", 1, "1 задача"],
    ["tasks", "unit", 5, "5 задачи"],
  ] as const)("%j in %s (count %s) reads %j", (value, group, count, expected) => {
    expect(translateSystemLabel(value, group, count)).toBe(expected);
  });

  it("names a leave type by its translation, else by the given name", () => {
    expect(leaveTypeLabel("annual", "Vacation")).toBe("Annual leave");
    expect(leaveTypeLabel("custom", "Study leave")).toBe("Study leave");
    expect(leaveTypeLabel(null)).toBe("");
  });
});

describe("the shipped Bulgarian status labels", () => {
  // The names the service gives its statuses, the front end's own "Upcoming"
  // for a milestone without one included.
  it.each(["Not Started", "In Progress", "Completed", "On Hold", "Cancelled", "Upcoming", "At Risk", "Missed", "Not Set"])("name %j", async (name) => {
    const shipped = (await import("../../../public/locales/bg/systemLabels.json")).default as { status: Record<string, string> };
    expect(shipped.status[name]).toMatch(/[а-я]/);
  });
});

describe("record identity", () => {
  it.each([
    [{ _id: "a", id: "b" }, "a"],
    [{ id: "b" }, "b"],
    [{ _id: { $oid: "c" } }, "c"],
    [{}, ""],
    [null, ""],
  ])("%j is addressed as %j", (record, expected) => {
    expect(entityId(record)).toBe(expected);
  });

  it("reads numbers as text", () => expect(idText(7)).toBe("7"));
});
