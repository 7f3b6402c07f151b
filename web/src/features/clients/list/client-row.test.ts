import i18next from "i18next";
import { afterAll, describe, expect, it } from "vitest";

import { loadTestTranslations } from "../../../test/test-i18n";
import { clientRowTexts } from "./client-row";

afterAll(() => loadTestTranslations("en"));

describe("the texts a client list reads once for its rows", () => {
  it.each([
    ["en", "quill.example", "Open quill.example", "None"],
    ["bg", "quill.example", "Отваряне на quill.example", "Няма"],
    // The site goes in as it is typed, patterns of a replacement included.
    ["en", "a$&b$1.example", "Open a$&b$1.example", "None"],
  ] as const)("in %s, the website %s", async (language, site, label, none) => {
    await loadTestTranslations(language);
    const texts = clientRowTexts(i18next.getFixedT(language, "clients"));
    expect(texts.openWebsite(site)).toBe(label);
    expect(texts.tierNone).toBe(none);
  });
});
