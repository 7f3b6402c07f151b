import { createInstance } from "i18next";
import { describe, expect, it } from "vitest";

import { translationOptions } from "./i18n";

async function instance(language: string) {
  localStorage.setItem("corvane_language", language);
  const i18n = createInstance();
  await i18n.init({
    ...translationOptions(),
    ns: ["common", "support", "approvals", "settings"],
    resources: {
      en: {
        common: { save: "Save", onlyEnglish: "Only in English", greeting: "Hello {{name}}" },
        support: { ticket: "Ticket" },
        approvals: { pending: "Pending" },
        settings: { title: "Settings", theme: "Theme" },
      },
      bg: {
        common: { save: "Запази", greeting: "Здравей, {{name}}" },
        support: {},
        approvals: {},
        settings: { title: "Настройки" },
      },
    },
  });
  localStorage.clear();
  return i18n;
}

describe("the translation set-up", () => {
  it("starts in the kept language, English otherwise", async () => {
    expect((await instance("bg")).language).toBe("bg");
    expect((await instance("de")).language).toBe("en");
  });

  it.each([
    ["settings:title", "Настройки"],
    // Missing from the Bulgarian settings: the English one.
    ["settings:theme", "Theme"],
    // In neither settings file: common, then support, then approvals.
    ["settings:save", "Запази"],
    ["settings:onlyEnglish", "Only in English"],
    ["settings:ticket", "Ticket"],
    ["settings:pending", "Pending"],
    ["settings:nowhere", "nowhere"],
  ])("in Bulgarian, %s reads %j", async (key, expected) => {
    const i18n = await instance("bg");
    expect(i18n.t(key)).toBe(expected);
  });

  it("inserts values as they are; the interface escapes them when it draws them", async () => {
    const i18n = await instance("en");
    expect(i18n.t("greeting", { name: "<b>Ana</b>" })).toBe("Hello <b>Ana</b>");
  });
});
