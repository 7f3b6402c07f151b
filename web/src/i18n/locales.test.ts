// Checks over the shipped translation files: every namespace exists in both
// languages with the same keys, and the Bulgarian texts are translations, not
// copies of the English ones.
import { describe, expect, it } from "vitest";

import { LANGUAGES, NAMESPACES } from "./namespaces";

const FILES = import.meta.glob<Tree>("../../public/locales/*/*.json", { eager: true, import: "default" });

// Names that read the same in every language.
const SAME_IN_EVERY_LANGUAGE = new Set(["Corvane", "GitHub", "Slack", "PayPal", "Stripe", "Stripe Connect", "https://app.example.com"]);

type Tree = { [key: string]: string | Tree };

function read(language: string, namespace: string): Tree {
  const file = FILES[`../../public/locales/${language}/${namespace}.json`];
  if (!file) throw new Error(`${language}/${namespace}.json is missing`);
  return file;
}

function flatten(tree: Tree, prefix = ""): Map<string, string> {
  const out = new Map<string, string>();
  for (const [key, value] of Object.entries(tree)) {
    if (typeof value === "string") out.set(prefix + key, value);
    else for (const [k, v] of flatten(value, `${prefix}${key}.`)) out.set(k, v);
  }
  return out;
}

// Plural forms differ between the languages (Bulgarian has only one and
// other), so keys are compared without their plural suffix.
function baseKeys(texts: Map<string, string>): string[] {
  return [...new Set([...texts.keys()].map((k) => k.replace(/_(zero|one|two|few|many|other)$/, "")))].sort();
}

describe.each(NAMESPACES)("the %s translations", (namespace) => {
  const [en, bg] = LANGUAGES.map((language) => flatten(read(language, namespace)));

  it("have the same keys in English and Bulgarian", () => {
    expect(baseKeys(bg!)).toEqual(baseKeys(en!));
  });

  it("are translated into Bulgarian", () => {
    const copies = [...en!].filter(([key, text]) => {
      if (bg!.get(key) !== text || SAME_IN_EVERY_LANGUAGE.has(text)) return false;
      return /[a-z]/.test(text.replace(/\{\{[^}]*\}\}/g, ""));
    });
    expect(copies).toEqual([]);
  });
});
