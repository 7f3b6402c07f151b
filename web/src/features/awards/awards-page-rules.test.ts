import { describe, expect, it } from "vitest";

import { buildAwardLookups, toAwardView } from "../../domains/awards/award-view";
import { awardsExport } from "./awards-export";
import { myAwardsOf, NO_AWARD_FILTERS } from "./awards-filters";
import { leaderboardOf } from "./leaderboard";
import { withoutOthersMoney } from "./use-awards-page-data";

const lookups = buildAwardLookups(
  ["p1", "p2", "p3", "p4", "p5", "p6"].map((id, i) => ({ _id: id, name: `Person ${i + 1}` })),
  [],
  [],
  { id: "me", name: "Me" },
);
const view = (fields: Record<string, unknown>) => toAwardView(fields, lookups);

describe("leaderboardOf", () => {
  it("sums points per recipient, most first, ties in first-seen order, five at most", () => {
    const awards = [
      view({ _id: "1", user_id: "p1", reward_points: 10 }),
      view({ _id: "2", user_id: "p2", reward_points: 50 }),
      view({ _id: "3", user_id: "p3", reward_points: 30 }),
      view({ _id: "4", user_id: "p1", reward_points: 20 }),
      view({ _id: "5", user_id: "p4", reward_points: 5 }),
      view({ _id: "6", user_id: "p5", reward_points: 1 }),
      view({ _id: "7", user_id: "p6", reward_points: 0 }),
    ];
    expect(leaderboardOf(awards).map((r) => [r.id, r.name, r.points, r.count])).toEqual([
      ["p2", "Person 2", 50, 1],
      ["p1", "Person 1", 30, 2],
      ["p3", "Person 3", 30, 1],
      ["p4", "Person 4", 5, 1],
      ["p5", "Person 5", 1, 1],
    ]);
  });

  it("is empty without awards", () => expect(leaderboardOf([])).toEqual([]));
});

describe("myAwardsOf", () => {
  const awards = [
    view({ _id: "x1", user_id: "me", title: "First" }),
    view({ _id: "x2", user_id: "p1", is_featured: true }),
    view({ _id: "x3", user_id: "me", title: "Second", is_featured: true }),
    view({ _id: "x4", user_id: "me", recipient_id: "p1", title: "Third" }),
    view({ _id: "x5", recipient_id: "me", user_id: "p1" }),
    view({ _id: "x6", user_id: "me", title: "Fourth", is_featured: true }),
  ];

  it("keeps the own awards (user_id before recipient_id), featured first, each group in list order", () => {
    expect(myAwardsOf(awards, "me", NO_AWARD_FILTERS).map((a) => a.id)).toEqual(["x3", "x6", "x1", "x4"]);
  });

  it("applies the page's filters, and has nothing for an unknown user", () => {
    expect(myAwardsOf(awards, "me", { ...NO_AWARD_FILTERS, search: "ir" }).map((a) => a.id)).toEqual(["x1", "x4"]);
    expect(myAwardsOf(awards, "", NO_AWARD_FILTERS)).toEqual([]);
  });
});

describe("withoutOthersMoney", () => {
  it("keeps the money on the viewer's own awards only", () => {
    const awards = [view({ _id: "m", user_id: "me", monetary_value: 10 }), view({ _id: "o", user_id: "p1", monetary_value: 20, reward_points: 10 })];
    expect(withoutOthersMoney(awards, "me").map((a) => a.monetary_value)).toEqual([10, 0]);
  });
});

describe("awardsExport", () => {
  const t = (key: string, options?: Record<string, unknown>) => (options?.count === undefined ? `[${key}]` : `[${key} ${String(options.count)}]`);
  const awards = [
    view({ _id: "e1", title: "Deep Focus", user_id: "p1", type: "peer_nomination", reward_points: 25, issued_at: "2026-03-02" }),
    view({ _id: "e2", title: "Odd", user_id: "gone", type: "custom_kind" }),
  ];

  it("writes one row per award with the type's label, the date and the points as text", () => {
    const out = awardsExport(awards, "organization", t);
    expect(out.data).toEqual([
      { title: "Deep Focus", recipient_name: "Person 1", type: "[typePeerNomination]", issued_at: "Mar 2, 2026", reward_points: "25" },
      { title: "Odd", recipient_name: "—", type: "custom_kind", issued_at: "--", reward_points: "0" },
    ]);
    expect(out.sections.map((s) => [s.key, s.columns.map((c) => c.key)])).toEqual([
      ["info", ["title", "recipient_name", "type"]],
      ["details", ["issued_at", "reward_points"]],
    ]);
    expect([out.filename, out.pdfTitle, out.description]).toEqual(["organization-awards", "[pdfOrgAwards]", "[exportDescription 2]"]);
  });

  it("names the own export", () => {
    const out = awardsExport(awards.slice(0, 1), "my_awards", t);
    expect([out.filename, out.pdfTitle, out.description]).toEqual(["my-awards", "[pdfMyAwards]", "[exportDescription 1]"]);
  });
});
