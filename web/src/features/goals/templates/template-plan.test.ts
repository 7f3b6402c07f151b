import { describe, expect, it } from "vitest";

import type { RawGoalTemplate } from "../../../api/records/people";
import { measurementIndexFor, templateBody, templateFormValues, templateSections } from "./template-plan";

describe("measurementIndexFor", () => {
  it.each([
    { name: "a value and type that match the first unit", category: "tasks", unit: "%", type: "percentage", index: "0" },
    { name: "a percent counted as a number: the first percent unit", category: "tasks", unit: "%", type: "number", index: "0" },
    { name: "a count unit", category: "tasks", unit: "tasks", type: "number", index: "1" },
    { name: "a value with another type: the first of that value", category: "productivity", unit: "%", type: "number", index: "1" },
    { name: "money without a unit matches the revenue unit", category: "financial", unit: "", type: "currency", index: "0" },
    { name: "a missing unit reads as the empty one", category: "financial", unit: undefined, type: "percentage", index: "0" },
    { name: "a unit the category does not offer", category: "attendance", unit: "hours", type: "number", index: "0" },
    { name: "a category outside the five", category: "wellbeing", unit: "hours", type: "number", index: "0" },
    { name: "the last unit of its category", category: "productivity", unit: "days", type: "number", index: "2" },
  ])("$name gives $index", ({ category, unit, type, index }) => {
    expect(measurementIndexFor(category, unit, type)).toBe(index);
  });
});

const stored: RawGoalTemplate = {
  _id: "tpl-1",
  title: "Shift Attendance",
  description: "Keep it up",
  category: "attendance",
  icon: "CalendarCheck",
  default_target: 95,
  unit: "%",
  time_frame: "monthly",
  difficulty: "easy",
  measurement_type: "percentage",
  reward_points: 50,
  award: { title: "Reliability Star", description: "Showed up", icon: "star", category: "Attendance", i18n_key: "reliabilityStar" },
};

describe("the template form", () => {
  it("opens a new template with the defaults, in the category it was asked for", () => {
    expect(templateFormValues(undefined, "financial")).toEqual({
      title: "",
      description: "",
      category: "financial",
      difficulty: "medium",
      time_frame: "weekly",
      measurement: "0",
      default_target: "0",
      reward_points: "0",
      award_title: "",
      award_description: "",
    });
    expect(templateFormValues(undefined, "wellbeing").category).toBe("productivity");
  });

  it("opens a stored template as it is, values the selects do not offer as the defaults", () => {
    expect(templateFormValues(stored, "tasks")).toMatchObject({ category: "attendance", measurement: "0", default_target: "95", award_title: "Reliability Star" });
    expect(templateFormValues({ ...stored, difficulty: "extreme", time_frame: "biweekly", default_target: undefined }, undefined)).toMatchObject({ difficulty: "medium", time_frame: "weekly", default_target: "0" });
  });

  it("saves a stored template unchanged with its icon, award and key", () => {
    expect(templateBody(templateFormValues(stored, undefined), stored)).toEqual({
      title: "Shift Attendance",
      description: "Keep it up",
      category: "attendance",
      icon: "CalendarCheck",
      default_target: 95,
      unit: "%",
      time_frame: "monthly",
      difficulty: "easy",
      measurement_type: "percentage",
      reward_points: 50,
      award: { title: "Reliability Star", description: "Showed up", icon: "star", category: "Attendance", i18n_key: "reliabilityStar" },
    });
  });

  it("saves a unit its category does not offer as the category's first unit", () => {
    const odd = { ...stored, category: "projects", unit: "shifts", measurement_type: "number" };
    const body = templateBody(templateFormValues(odd, undefined), odd);
    expect([body.unit, body.measurement_type]).toEqual(["%", "percentage"]);
  });

  it("gives a new template the category's icon and label and its own title as the award's", () => {
    const values = { ...templateFormValues(undefined, "financial"), title: "  Big quarter ", measurement: "2", default_target: "5000" };
    expect(templateBody(values, undefined)).toEqual({
      title: "Big quarter",
      category: "financial",
      icon: "DollarSign",
      default_target: 5000,
      unit: "",
      time_frame: "weekly",
      difficulty: "medium",
      measurement_type: "currency",
      reward_points: 0,
      award: { title: "Big quarter", icon: "trophy", category: "Financial" },
    });
  });

  it("sends a cleared description of a stored template, so the old one does not stay", () => {
    expect(templateBody({ ...templateFormValues(stored, undefined), description: " " }, stored).description).toBe("");
    expect("description" in templateBody(templateFormValues(undefined, "tasks"), undefined)).toBe(false);
  });
});

describe("templateSections", () => {
  it("lists the five categories in catalogue order, each in the service's order, and leaves out the rest", () => {
    const t = (id: string, category: string): RawGoalTemplate => ({ _id: id, title: id, category });
    const sections = templateSections([t("a", "tasks"), t("b", "productivity"), t("c", "wellbeing"), t("d", "tasks"), t("e", "")]);
    expect(sections.map((s) => [s.category.id, s.templates.map((x) => x._id)])).toEqual([
      ["productivity", ["b"]],
      ["tasks", ["a", "d"]],
    ]);
  });
});
