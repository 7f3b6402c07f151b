import { describe, expect, it } from "vitest";

import { canSeeMonetaryReward, certificateContent } from "./certificate-content";
import { awardOf, contentOf, englishDefaults, LEADER, MEMBER } from "./certificate-fixture";

describe("who sees an award's money", () => {
  const award = { user_id: "e1", monetary_value: 250, monetary_currency: "EUR" };
  it.each([
    ["a team member on someone else's award", MEMBER, award, false],
    ["the recipient, a team member", { id: "e1", atLeastTeamLeader: false }, award, true],
    ["a team leader", LEADER, award, true],
    ["a team leader, with no money on the award", LEADER, { ...award, monetary_value: 0 }, false],
    ["a viewer without an id on an award without a recipient", { id: "", atLeastTeamLeader: false }, { ...award, user_id: "" }, false],
  ])("%s: %s", (_, viewer, fields, sees) => {
    expect(canSeeMonetaryReward(awardOf(fields), viewer)).toBe(sees);
    expect(contentOf(fields, viewer).money).toBe(sees ? "€250.00" : null);
  });
});

describe("certificateContent", () => {
  it("names the service's own awards with the system label and keeps other issuers", () => {
    expect(contentOf({ issued_by_name: "System" }).issuer).toBe("System");
    expect(contentOf({ issued_by_name: "Dana Lee" }).issuer).toBe("Dana Lee");
  });

  it("takes the tier, the type (achievement for an unknown one) and the serial", () => {
    expect(contentOf({ type: "milestone", reward_points: 200 })).toMatchObject({ tierLabel: "Epic", typeLabel: "Milestone", serial: "NO. A1B2C3", points: "200" });
    expect(contentOf({ type: "bogus" })).toMatchObject({ typeLabel: "Achievement", type: { color: "#4CAF50" } });
  });

  it("leaves points, dates and a recipient nobody knows empty for each form to dash", () => {
    expect(contentOf({ user_id: "ghost", reward_points: 0, issued_at: "", date_earned: "", created_at: "" })).toMatchObject({
      recipientName: "",
      points: "",
      dateLong: "",
      dateShort: "",
      labels: { earnedLong: "" },
    });
    expect(contentOf({ issued_at: "not a date" })).toMatchObject({ dateLong: "", labels: { earnedLong: "Earned --" } });
  });

  it("uses the stored title's translation and the first word of the earned label", () => {
    const bulgarian = (key: string, options?: Record<string, unknown>) =>
      key === "awards:earnedLabel" ? `Спечелена на ${String(options?.date)}` : englishDefaults(key, options);
    const content = certificateContent(awardOf({ issued_at: "2026-03-14" }), bulgarian, LEADER);
    expect(content.labels.earnedWord).toBe("Спечелена");
    expect(content.labels.earnedLong).toMatch(/^Спечелена на /);
  });
});
