// Checks over the shipped translation files: every namespace exists in both
// languages with the same keys, and the Bulgarian texts are translations, not
// copies of the English ones; and no file names a key twice in one object,
// which a parser takes silently, the last text winning (two changes that add
// the same key side by side merge without a conflict).
import { describe, expect, it } from "vitest";

import { LANGUAGES, NAMESPACES } from "./namespaces";

const FILES = import.meta.glob<Tree>("../../public/locales/*/*.json", { eager: true, import: "default" });
const RAW_FILES = import.meta.glob<string>("../../public/locales/*/*.json", { eager: true, query: "?raw", import: "default" });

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

/** The keys a file names more than once within one object, as dotted paths. */
function repeatedKeys(text: string): string[] {
  const repeated: string[] = [];
  const scopes: { path: string; seen: Set<string> }[] = [{ path: "", seen: new Set() }];
  for (const line of text.split("\n")) {
    const named = /^\s*"((?:[^"\\]|\\.)*)"\s*:\s*(\{)?/.exec(line);
    const scope = scopes[scopes.length - 1]!;
    if (named) {
      const key = named[1]!;
      if (scope.seen.has(key)) repeated.push(scope.path + key);
      scope.seen.add(key);
      if (named[2] && !/\}\s*,?\s*$/.test(line)) scopes.push({ path: `${scope.path}${key}.`, seen: new Set() });
    } else if (/^\s*\}/.test(line) && scopes.length > 1) scopes.pop();
  }
  return repeated;
}

describe("the translation files", () => {
  it("name each key once in an object", () => {
    const repeated = Object.entries(RAW_FILES).flatMap(([file, text]) => repeatedKeys(text).map((key) => `${file.replace("../../public/locales/", "")}: ${key}`));
    expect(repeated).toEqual([]);
  });

  it.each([
    ["a key twice at the top", '{\n  "a": "1",\n  "b": "2",\n  "a": "3"\n}', ["a"]],
    ["the same key in two objects", '{\n  "x": {\n    "a": "1"\n  },\n  "y": {\n    "a": "2"\n  }\n}', []],
    ["a key twice inside one object", '{\n  "x": {\n    "a": "1",\n    "a": "2"\n  },\n  "a": "3"\n}', ["x.a"]],
    ["an empty object on one line", '{\n  "x": {},\n  "x": "2"\n}', ["x"]],
  ])("finds %s", (_what, text, expected) => {
    expect(repeatedKeys(text)).toEqual(expected);
  });
});
