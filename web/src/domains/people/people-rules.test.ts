import { bg, enUS } from "date-fns/locale";
import { describe, expect, it } from "vitest";

import {
  addListItem,
  awardBelongsTo,
  awardRarity,
  codeAndAmount,
  dateText,
  departmentHeadId,
  employeeName,
  humanizeCode,
  leaveCard,
  maskSecret,
  rolePermissions,
  roleLevel,
  salaryOf,
  scheduleDaysText,
  statusOf,
  teamLeaderId,
} from "./people-rules";

describe("humanizeCode", () => {
  it.each([
    ["full_time", "Full Time"],
    ["partTime", "Part Time"],
    ["senior", "Senior"],
    ["department_head", "Department Head"],
    ["peer_nomination", "Peer Nomination"],
    ["", ""],
    [undefined, ""],
  ])("%j reads %j", (code, shown) => expect(humanizeCode(code)).toBe(shown));
});

describe("maskSecret", () => {
  it.each([
    ["BG80BNBG96611020345678", "···5678"],
    ["DE89 3704 0044 0532 0130 00", "···3000"],
    ["1234", "···1234"],
    ["987654321", "···4321"],
    ["", ""],
    [undefined, ""],
  ])("%j shows %j", (secret, shown) => expect(maskSecret(secret)).toBe(shown));
});

describe("addListItem", () => {
  it.each([
    { list: ["React"], text: "  Figma ", result: ["React", "Figma"] },
    { list: ["React"], text: "React", result: ["React"] },
    { list: ["React"], text: " React  ", result: ["React"] },
    { list: ["React"], text: "   ", result: ["React"] },
    { list: [], text: "", result: [] },
  ])("adding $text to $list", ({ list, text, result }) => expect(addListItem(list, text)).toEqual(result));
});

describe("awardRarity", () => {
  it.each([
    [{ reward_points: 150, monetary_value: 10 }, "epic"],
    [{ is_featured: true, reward_points: 0 }, "legendary"],
    [{ reward_points: 700 }, "legendary"],
    [{ reward_points: 699 }, "epic"],
    [{ reward_points: 200 }, "epic"],
    [{ reward_points: 199 }, "rare"],
    [{ reward_points: 50 }, "rare"],
    [{ reward_points: 49 }, "common"],
    [{}, "common"],
  ])("%j is %s", (award, rarity) => expect(awardRarity(award)).toBe(rarity));
});

describe("awardBelongsTo", () => {
  it.each([
    [{ user_id: "e1" }, true],
    [{ user_id: "e2", recipient_id: "e1" }, false],
    [{ recipient_id: "e1" }, true],
    [{ employee_id: "e1" }, true],
    [{}, false],
  ])("%j belongs to e1: %s", (award, owned) => expect(awardBelongsTo(award, "e1")).toBe(owned));
});

describe("record fallbacks", () => {
  it("names by name, else first and last name", () => {
    expect([employeeName({ name: "Ana P" }), employeeName({ first_name: "Ana", last_name: "Petrova" }), employeeName({ first_name: "Ana" })]).toEqual([
      "Ana P",
      "Ana Petrova",
      "Ana",
    ]);
  });

  it.each([
    [{ is_active: true }, { active: true, code: "active" }],
    [{ is_active: false }, { active: false, code: "inactive" }],
    ["active", { active: true, code: "active" }],
    ["on_leave", { active: false, code: "on_leave" }],
    [undefined, { active: true, code: "active" }],
  ])("status %j", (status, view) => expect(statusOf(status)).toEqual(view));

  it("takes the salary object first, then the flat fields, then EUR", () => {
    expect(salaryOf({ salary: { amount: 4200, currency: "BGN", type: "monthly" }, base_salary: 1 })).toEqual({
      amount: 4200,
      currency: "BGN",
      type: "monthly",
      frequency: "",
      effectiveDate: "",
    });
    expect(salaryOf({ salary_amount: 3000, currency: "USD", pay_frequency: "biweekly", salary_effective_date: "2025-01-01" })).toEqual({
      amount: 3000,
      currency: "USD",
      type: "",
      frequency: "biweekly",
      effectiveDate: "2025-01-01",
    });
    expect(salaryOf({}).currency).toBe("EUR");
  });

  it("shows money as code and grouped amount", () => {
    expect([codeAndAmount("EUR", 4200), codeAndAmount("BGN", 1234567.5)]).toEqual(["EUR 4,200", "BGN 1,234,567.5"]);
  });
});

describe("leaveCard", () => {
  it.each([
    [{ leave_type_name: "Annual", total_days: 20, used_days: 5, remaining_days: 15 }, { name: "Annual", remaining: 15, total: 20, usedPercent: 25 }],
    [{ total_days: 10, used_days: 4 }, { name: "", remaining: 6, total: 10, usedPercent: 40 }],
    [{ total_days: 5, used_days: 8 }, { name: "", remaining: -3, total: 5, usedPercent: 100 }],
    [{ used_days: 2 }, { name: "", remaining: -2, total: 0, usedPercent: 0 }],
  ])("%j", (balance, card) => expect(leaveCard(balance)).toEqual(card));
});

describe("dates", () => {
  it.each([
    ["2024-03-05", "MMM d, yyyy", "Mar 5, 2024"],
    ["2024-03-05T23:30:00.000Z", "MMM d, yyyy", "Mar 5, 2024"],
    ["2019-09-01", "MMM yyyy", "Sep 2019"],
    ["", "MMM d, yyyy", "—"],
    ["not a date", "MMM d, yyyy", "—"],
    [undefined, "MMM d, yyyy", "—"],
  ])("%j as %s", (value, pattern, shown) => expect(dateText(value, pattern, enUS)).toBe(shown));

  it("names working days by their first three letters in the language", () => {
    expect(scheduleDaysText(["monday", "tue", "Friday"], enUS)).toBe("Mon, Tue, Fri");
    expect(scheduleDaysText(["monday", "wednesday"], bg)).toBe("Пон, Сря");
  });
});

describe("team leader and department head", () => {
  it.each([
    [{ lead_id: "a", leader_id: "b", manager_id: "c" }, "a"],
    [{ leader_id: "b", manager_id: "c" }, "b"],
    [{ manager_id: "c" }, "c"],
    [{}, ""],
  ])("team %j is led by %j", (team, leader) => expect(teamLeaderId(team)).toBe(leader));

  const teams = [
    { _id: "t1", department_id: "d1", manager_id: "m1" },
    { _id: "t2", department_id: "d1", manager_id: "boss", is_executive_team: true },
    { _id: "t3", department_id: "d2", manager_id: "other", is_executive_team: true },
  ];
  it.each([
    [{ _id: "d1", head_id: "h" }, "h"],
    [{ _id: "d1", head_employee_id: "he" }, "he"],
    [{ _id: "d1" }, "boss"],
    [{ _id: "d9" }, ""],
  ])("department %j is headed by %j", (department, head) => expect(departmentHeadId(department, teams)).toBe(head));
});

describe("roles", () => {
  it.each([
    [1, { key: "roleLevelCeo" }],
    [3, { key: "roleLevelMLevel" }],
    [undefined, { key: "roleLevelTeamMember" }],
    [7, { number: "7" }],
  ])("level %j", (level, label) => expect(roleLevel(level)).toEqual(label));

  it("counts granted entries of all and shows their points as arrows", () => {
    expect(rolePermissions({ "projects.tasks.own_team": "edit", "roles.manage.own_dept": "view", "billing.invoices.own_team": "none" })).toEqual({
      granted: [
        { key: "projects.tasks.own_team", shown: "projects ‣ tasks ‣ own_team", level: "edit" },
        { key: "roles.manage.own_dept", shown: "roles ‣ manage ‣ own_dept", level: "view" },
      ],
      total: 3,
    });
    expect(rolePermissions(undefined)).toEqual({ granted: [], total: 0 });
  });
});
