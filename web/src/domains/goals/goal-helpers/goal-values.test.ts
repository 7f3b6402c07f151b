import i18next from "i18next";
import { afterAll, beforeAll, describe, expect, it } from "vitest";

import { loadTestTranslations } from "../../../test/test-i18n";
import { formatGoalValue } from "./goal-values";

const goal = (unit: string) => ({ unit, measurement_type: "number", current_value: 0, target_value: 0 });

describe("goal values in the interface's language", () => {
  beforeAll(() => loadTestTranslations("bg"));
  afterAll(() => i18next.changeLanguage("en"));

  it.each([
    ["hours", 2.3456, "2.35 часа"],
    ["hours", 1, "1 час"],
    ["tasks", 3, "3 задачи"],
    ["chapters", 4, "4 chapters"],
    ["%", 40, "40 %"],
  ])("%s %d reads %s", (unit, value, shown) => {
    expect(formatGoalValue(goal(unit), value)).toBe(shown);
  });
});
