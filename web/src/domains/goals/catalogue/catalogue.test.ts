import { describe, expect, it } from "vitest";

import bgGoals from "../../../../public/locales/bg/goals.json";
import enGoals from "../../../../public/locales/en/goals.json";
import { BUILT_IN_GOAL_TEMPLATES, GOAL_MEASUREMENT_UNITS, GOAL_TEMPLATE_CATEGORIES } from "./catalogue-data";
import { awardForGoal, localizeAwardText, templateAwardTitle, templateTitle, type CatalogueTranslate } from "./catalogue-texts";

type Tree = { [key: string]: string | Tree };

// A translator over one language's `goals` file that, like i18next, gives
// back the key when it has no text.
function translatorOf(tree: Tree): CatalogueTranslate {
  return (key, options) => {
    const path = key.replace(/^goals:/, "").split(".");
    let node: string | Tree | undefined = tree;
    for (const part of path) node = typeof node === "object" ? node[part] : undefined;
    if (typeof node !== "string") return key;
    return node.replace(/\{\{(\w+)\}\}/g, (_m, name: string) => String(options?.[name] ?? ""));
  };
}

const en = translatorOf(enGoals as Tree);
const bg = translatorOf(bgGoals as Tree);
const none: CatalogueTranslate = (key) => key;

describe("the catalogue", () => {
  it("has five categories of three units each and 21 templates, each with its category's icon and label", () => {
    expect(GOAL_TEMPLATE_CATEGORIES.map((c) => c.id)).toEqual(["productivity", "tasks", "projects", "financial", "attendance"]);
    expect(Object.values(GOAL_MEASUREMENT_UNITS).map((units) => units.length)).toEqual([3, 3, 3, 3, 3]);
    expect(BUILT_IN_GOAL_TEMPLATES).toHaveLength(21);
    for (const tpl of BUILT_IN_GOAL_TEMPLATES) {
      const category = GOAL_TEMPLATE_CATEGORIES.find((c) => c.id === tpl.category)!;
      expect([tpl.icon, tpl.award.category]).toEqual([category.icon, category.label]);
    }
  });

  it("gives points by time frame and difficulty", () => {
    const rule: Record<string, number> = { "daily easy": 3, "weekly medium": 25, "monthly easy": 50, "monthly medium": 75, "monthly hard": 120, "quarterly hard": 400, "yearly hard": 1500 };
    for (const tpl of BUILT_IN_GOAL_TEMPLATES) expect([tpl.id, tpl.rewardPoints]).toEqual([tpl.id, rule[`${tpl.timeFrame} ${tpl.difficulty}`]]);
  });

  it("keeps the English texts of the translation file", () => {
    for (const tpl of BUILT_IN_GOAL_TEMPLATES) {
      expect([templateTitle(tpl, en), templateAwardTitle(tpl.award, en)]).toEqual([tpl.title, tpl.award.title]);
    }
  });
});

describe("award for a completed goal", () => {
  it.each([
    { title: "Weekly Productive Hours for the studio", difficulty: "easy", points: 999, award: "Productivity Pro", earned: 25 },
    { title: "Revenue", difficulty: "hard", points: 10, award: "Revenue Champion", earned: 120 },
    { title: "Daily Focus Time", difficulty: "medium", points: 7, award: "Deep Focus", earned: 3 },
    { title: "Tidy the archive", difficulty: "hard", points: 200, award: "Goal Conqueror", earned: 200 },
    { title: "Tidy the archive", difficulty: "easy", points: 50, award: "Goal Achiever", earned: 50 },
    { title: "Tidy the archive", difficulty: "whatever", points: 100, award: "Goal Champion", earned: 100 },
    // A blank or all-space title is contained in every template title.
    { title: "", difficulty: "medium", points: 100, award: "Goal Champion", earned: 100 },
    { title: "   ", difficulty: "hard", points: 200, award: "Goal Conqueror", earned: 200 },
    // A short title is still a plain substring test, as the catalogue names it.
    { title: "Hours", difficulty: "easy", points: 50, award: "Productivity Pro", earned: 25 },
  ])("'$title' ($difficulty) earns $award with $earned points", ({ title, difficulty, points, award, earned }) => {
    const got = awardForGoal(title, difficulty, points, none);
    expect([got.title, got.rewardPoints]).toEqual([award, earned]);
  });

  it("writes the generic award as the catalogue does, or in the interface language", () => {
    expect(awardForGoal("Tidy the archive", "hard", 200, none)).toEqual({
      title: "Goal Conqueror",
      description: 'Successfully completed the goal "Tidy the archive".',
      icon: "trophy",
      category: "Achievement",
      i18nKey: "genericConqueror",
      rewardPoints: 200,
    });
    expect(awardForGoal("Подреди архива", "easy", 50, bg).description).toBe("Успешно изпълни целта „Подреди архива“.");
  });
});

describe("stored award texts in the interface language", () => {
  it.each([
    { title: "Daily Focus Time — Completed", t: bg, want: { title: "Дълбок фокус — Завършена", description: "Цял ден непрекъсната, съсредоточена работа." } },
    { title: "Deep Focus", t: bg, want: { title: "Deep Focus", description: "stored" } },
    { title: "Revenue Champion", t: bg, want: { title: "Revenue Champion", description: "stored" } },
    { title: "Revenue Target", t: bg, want: { title: "Шампион по приходи", description: "Достигна целта за приходи и даде тласък на растежа на фирмата." } },
    { title: "Checkout redesign", t: bg, want: { title: "Checkout redesign", description: "stored" } },
    { title: "Tidy the archive — Completed", t: bg, want: { title: "Tidy the archive — Completed", description: "stored" } },
    { title: "Daily Focus Time — Completed", t: none, want: { title: "Daily Focus Time — Completed", description: "stored" } },
    { title: " — Completed", t: bg, want: { title: " — Completed", description: "stored" } },
  ])("'$title'", ({ title, t, want }) => {
    expect(localizeAwardText(title, "stored", t)).toEqual(want);
  });

  it("takes a dotted key handed back by the translator as no text", () => {
    const echo: CatalogueTranslate = (key) => (key.includes("awards.") ? "awards.deepFocus.title" : key);
    expect(localizeAwardText("Daily Focus Time — Completed", "stored", echo).title).toBe("Daily Focus Time — Completed");
  });
});
