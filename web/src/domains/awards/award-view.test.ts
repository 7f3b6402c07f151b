import { Trophy, Flame } from "lucide-react";
import { describe, expect, it } from "vitest";

import type { Award } from "../../api/records/people";
import { awardIcon, buildAwardLookups, toAwardView, toAwardViews, UNKNOWN_RECIPIENT } from "./award-view";

const lookups = buildAwardLookups(
  { data: [{ _id: "e1", name: "Ana Petrova", team_id: "t1", department_id: "d1" }, { id: "e2", name: "Boris Ivanov" }] },
  [{ _id: "t1", name: "Platform" }],
  [{ _id: "d1", name: "Engineering" }],
  { id: "me", name: "Signed In" },
);

describe("toAwardView", () => {
  it("fills every field with its default from an empty record", () => {
    expect(toAwardView({}, lookups)).toEqual({
      id: "",
      tenant_id: "",
      title: "",
      description: "",
      type: "achievement",
      icon: "trophy",
      badge_url: "",
      recipient_id: "",
      recipient_name: UNKNOWN_RECIPIENT,
      recipient_avatar_url: "",
      recipient_department_id: "",
      recipient_team_id: "",
      recipient_department_name: "",
      recipient_team_name: "",
      issued_by_id: "",
      issued_by_name: "System",
      issued_at: "",
      nominated_by_id: null,
      nominated_by_name: "",
      nomination_reason: "",
      reward_points: 0,
      monetary_value: 0,
      monetary_currency: "USD",
      is_public: true,
      is_featured: false,
      category: "",
      tags: [],
      created_at: "",
      updated_at: "",
    });
  });

  it.each<[string, Award & Record<string, unknown>, Partial<ReturnType<typeof toAwardView>>]>([
    ["_id before id", { _id: "a1", id: "a2" }, { id: "a1" }],
    ["id alone", { id: "a2" }, { id: "a2" }],
    ["name when there is no title", { name: "Named" }, { title: "Named" }],
    ["title before name", { title: "Titled", name: "Named" }, { title: "Titled" }],
    ["user_id before recipient_id", { user_id: "e1", recipient_id: "e2" }, { recipient_id: "e1", recipient_name: "Ana Petrova" }],
    ["recipient_id alone", { recipient_id: "e2" }, { recipient_id: "e2", recipient_name: "Boris Ivanov", recipient_team_id: "", recipient_department_name: "" }],
    ["the team and department from the employee list", { user_id: "e1" }, { recipient_team_id: "t1", recipient_team_name: "Platform", recipient_department_id: "d1", recipient_department_name: "Engineering" }],
    ["the signed-in name for an own award the list lacks", { user_id: "me" }, { recipient_name: "Signed In" }],
    ["a dash, not the signed-in name, for someone unknown", { user_id: "stranger" }, { recipient_name: UNKNOWN_RECIPIENT }],
    ["icon_path when there is no icon", { icon_path: "flame" }, { icon: "flame" }],
    ["issued_at before date_earned and created_at", { issued_at: "2026-01-02", date_earned: "2026-01-03", created_at: "2026-01-04" }, { issued_at: "2026-01-02", created_at: "2026-01-04" }],
    ["date_earned for both dates when it is the only one", { date_earned: "2026-01-03" }, { issued_at: "2026-01-03", created_at: "2026-01-03" }],
    ["numbers given as text", { reward_points: "120" as unknown as number, monetary_value: "abc" as unknown as number }, { reward_points: 120, monetary_value: 0 }],
    ["is_public false only when stated false", { is_public: false }, { is_public: false }],
    ["is_featured as a boolean", { is_featured: true }, { is_featured: true }],
    ["a nominator when set", { nominated_by_id: "e2", nominated_by_name: "Boris" }, { nominated_by_id: "e2", nominated_by_name: "Boris" }],
    ["tags as texts, a non-list as none", { tags: ["a", 3] as unknown as string[] }, { tags: ["a", "3"] }],
    ["an issuer by name", { issued_by_name: "Maria" }, { issued_by_name: "Maria" }],
  ])("takes %s", (_, raw, expected) => {
    expect(toAwardView(raw, lookups)).toMatchObject(expected);
  });

  it.each([
    ["a bare list", [{ _id: "x" }], 1],
    ["an envelope", { data: [{ _id: "x" }, { _id: "y" }] }, 2],
    ["anything else", { items: [{ _id: "x" }] }, 0],
    ["nothing", undefined, 0],
  ])("reads %s as the award list", (_, answer, count) => {
    expect(toAwardViews(answer, lookups)).toHaveLength(count);
  });
});

describe("awardIcon", () => {
  it.each([
    ["flame", Flame],
    ["trophy", Trophy],
    ["check", Trophy],
    ["", Trophy],
    ["toString", Trophy],
  ])("%s shows its icon", (name, icon) => expect(awardIcon(name)).toBe(icon));
});
