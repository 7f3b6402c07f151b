// @vitest-environment jsdom
import { createInstance } from "i18next";
import { describe, expect, it } from "vitest";

import { followLanguageOnDocument } from "./document-language";

describe("the document's language", () => {
  it("is the interface language from the start and after every change", async () => {
    document.documentElement.lang = "en";
    const i18n = createInstance();
    followLanguageOnDocument(i18n);
    await i18n.init({ lng: "bg", fallbackLng: "en", resources: { en: {}, bg: {} } });
    expect(document.documentElement.lang).toBe("bg");
    await i18n.changeLanguage("en");
    expect(document.documentElement.lang).toBe("en");
    await i18n.changeLanguage("bg-BG");
    expect(document.documentElement.lang).toBe("bg");
  });
});
