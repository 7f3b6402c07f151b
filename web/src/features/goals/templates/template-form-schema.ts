// What the template form accepts. Messages are keys of `goals`; the number
// fields are kept as the text typed, so a cleared field reads as missing.
import { z } from "zod";

import { GOAL_TEMPLATE_CATEGORIES, type TemplateCategoryId } from "../../../domains/goals/catalogue/catalogue-data";
import { TEMPLATE_DIFFICULTIES, TEMPLATE_TIME_FRAMES } from "./template-plan";

const CATEGORY_IDS = GOAL_TEMPLATE_CATEGORIES.map((c) => c.id) as [TemplateCategoryId, ...TemplateCategoryId[]];

const isNumber = (text: string) => text.trim() !== "" && Number.isFinite(Number(text));

const amount = (missing: string, negative: string) =>
  z
    .string()
    .refine(isNumber, missing)
    .refine((text) => !isNumber(text) || Number(text) >= 0, negative);

export const templateFormSchema = z.object({
  title: z.string().refine((text) => text.trim().length >= 2, "goalTemplates.titleTooShort"),
  description: z.string(),
  category: z.enum(CATEGORY_IDS),
  difficulty: z.string().refine((value) => (TEMPLATE_DIFFICULTIES as readonly string[]).includes(value)),
  time_frame: z.string().refine((value) => (TEMPLATE_TIME_FRAMES as readonly string[]).includes(value)),
  measurement: z.string(),
  default_target: amount("goalTemplates.targetNotANumber", "goalTemplates.targetNegative"),
  reward_points: amount("goalTemplates.pointsNotANumber", "goalTemplates.pointsNegative"),
  award_title: z.string(),
  award_description: z.string(),
});
