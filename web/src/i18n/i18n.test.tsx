import { act, cleanup, render, screen } from "@testing-library/react";
import { createInstance, type i18n as i18nInstance } from "i18next";
import { Suspense } from "react";
import { I18nextProvider, initReactI18next, useTranslation } from "react-i18next";
import { afterEach, describe, expect, it } from "vitest";

import { translationOptions } from "./i18n";
import { START_NAMESPACES } from "./namespaces";
import { START_STRINGS } from "./start-strings";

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

// A backend that serves from memory and answers only when told, to see what
// the instance asks for and in which order the answers come.
function heldBackend(files: Record<string, Record<string, Record<string, string>>>) {
  const asked: string[] = [];
  const held: Array<() => void> = [];
  const backend = {
    type: "backend" as const,
    init: () => undefined,
    read(lng: string, ns: string, done: (error: unknown, data: unknown) => void) {
      asked.push(`${lng}/${ns}`);
      held.push(() => done(null, files[lng]?.[ns] ?? {}));
    },
  };
  const answerAll = async () => {
    while (held.length > 0) {
      held.splice(0).forEach((answer) => answer());
      await act(async () => undefined);
    }
  };
  return { backend, asked, answerAll };
}

const PAGE_FILES = {
  en: { goals: { title: "Goals" }, notebook: { title: "Notebook" } },
  bg: { goals: { title: "Цели" }, notebook: { title: "Бележник" } },
};

function Page({ ns }: { ns: string }) {
  const { t } = useTranslation(ns);
  return <h1>{t("title")}</h1>;
}

async function startInstance(language: string, files = PAGE_FILES) {
  localStorage.setItem("corvane_language", language);
  const held = heldBackend(files);
  const i18n = createInstance();
  await i18n.use(held.backend).use(initReactI18next).init({ ...translationOptions(), react: { useSuspense: true } });
  localStorage.clear();
  return { i18n, ...held };
}

function show(i18n: i18nInstance, ns: string) {
  return render(
    <I18nextProvider i18n={i18n}>
      <Suspense fallback={<p>Loading</p>}>
        <Page ns={ns} />
      </Suspense>
    </I18nextProvider>,
  );
}

describe("the start strings", () => {
  it.each(["en", "bg"])("are there at once in %s, and nothing is fetched for them", async (language) => {
    const { i18n, asked } = await startInstance(language);
    expect(asked).toEqual([]);
    expect(i18n.t("auth:welcomeBack")).toBe(language === "en" ? "Welcome back" : "Добре дошли отново");
    expect(Object.keys(START_STRINGS).sort()).toEqual(["bg", "en"]);
    for (const strings of Object.values(START_STRINGS)) expect(Object.keys(strings).sort()).toEqual([...START_NAMESPACES].sort());
  });
});

describe("a namespace fetched when a page first needs it", () => {
  afterEach(cleanup);

  it("is fetched only then, in the language and its fallback", async () => {
    const { i18n, asked, answerAll } = await startInstance("bg");
    show(i18n, "goals");
    expect(screen.getByText("Loading")).toBeInTheDocument();
    await answerAll();
    expect(screen.getByRole("heading")).toHaveTextContent("Цели");
    expect(asked.sort()).toEqual(["bg/goals", "en/goals"]);
  });

  it.each<[when: string, switchFirst: boolean]>([
    ["before the page is opened", true],
    ["while the page's namespace is on its way", false],
  ])("a language switch %s leaves the open pages in the new language", async (_when, switchFirst) => {
    const { i18n, answerAll } = await startInstance("en");
    show(i18n, "notebook");
    await answerAll();
    expect(screen.getByRole("heading")).toHaveTextContent("Notebook");

    if (switchFirst) {
      const switching = i18n.changeLanguage("bg");
      await answerAll();
      await act(() => switching.then(() => undefined));
      show(i18n, "goals");
    } else {
      show(i18n, "goals");
      const switching = i18n.changeLanguage("bg");
      await answerAll();
      await act(() => switching.then(() => undefined));
    }
    await answerAll();
    expect(screen.getAllByRole("heading").map((h) => h.textContent)).toEqual(["Бележник", "Цели"]);
  });
});
