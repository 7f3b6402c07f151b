import { describe, expect, it } from "vitest";

import bg from "../../../public/locales/bg/team.json";
import en from "../../../public/locales/en/team.json";
import { ApiError } from "../../api/api-error";
import { AI_ERROR_KEYS, aiErrorMessageKey } from "./ai-errors";
import { aiTemplateNameKey, KNOWN_AI_TEMPLATE_KEYS } from "./templates";
import { AI_TIER_LABEL_KEYS, AI_TIER_ORDER, AI_TIERS, defaultAiCapCents, formatEuroCents } from "./tiers";

const texts = (table: Record<string, string>) => (key: string) => table[key.replace(/^team:/, "")];

describe("aiErrorMessageKey", () => {
  it.each([
    ["a known code", new ApiError("x", 400, { code: "AI_HEAD_OCCUPIED" }), "team:aiErrorHeadOccupied"],
    ["the over-humans code under its own key", new ApiError("x", 409, { code: "FORBIDDEN_AI_OVER_HUMANS" }), "team:aiErrorOverHumansHead"],
    ["a body without code", new ApiError("x", 400, { message: "no" }), undefined],
    ["an unknown code", new ApiError("x", 400, { code: "SOMETHING_ELSE" }), undefined],
    ["a code that is no string", new ApiError("x", 400, { code: 17 }), undefined],
    ["no body", new ApiError("x", 500), undefined],
    ["a code named like an object's own field", new ApiError("x", 400, { code: "toString" }), undefined],
    ["an error that is no ApiError", new Error("AI_HEAD_OCCUPIED"), undefined],
  ])("%s", (_, error, key) => {
    expect(aiErrorMessageKey(error)).toBe(key);
  });

  it("knows 37 codes, each with an English and a Bulgarian text", () => {
    const keys = Object.values(AI_ERROR_KEYS);
    expect(keys).toHaveLength(37);
    for (const key of keys) {
      expect(texts(en)(key), key).toBeTruthy();
      expect(texts(bg)(key), key).toBeTruthy();
    }
  });
});

describe("AI tiers", () => {
  it.each([
    ["junior", 19900, 27900, "€279.00"],
    ["mid", 44900, 64900, "€649.00"],
    ["senior", 109900, 159900, "€1,599.00"],
    ["principal", 164900, 242900, "€2,429.00"],
  ] as const)("%s costs %i a month and is capped at %i by default", (tier, monthly, cap, shown) => {
    expect(AI_TIERS[tier].monthly_cents).toBe(monthly);
    expect(AI_TIERS[tier].included_active_hours).toBe(40);
    expect(defaultAiCapCents(tier)).toBe(cap);
    expect(formatEuroCents(defaultAiCapCents(tier))).toBe(shown);
  });

  it("names every tier and its model class in both languages", () => {
    for (const tier of AI_TIER_ORDER) {
      for (const key of [AI_TIER_LABEL_KEYS[tier], AI_TIERS[tier].modelClassKey]) {
        expect(texts(en)(key), key).toBeTruthy();
        expect(texts(bg)(key), key).toBeTruthy();
      }
    }
  });
});

describe("template names", () => {
  it("gives a key for every known template and none for another", () => {
    for (const key of KNOWN_AI_TEMPLATE_KEYS) expect(texts(en)(aiTemplateNameKey(key)!), key).toBeTruthy();
    expect(aiTemplateNameKey("astronaut")).toBeUndefined();
    expect(aiTemplateNameKey(undefined)).toBeUndefined();
  });
});
