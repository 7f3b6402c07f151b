// The hire wizard's one form: its fields, the six steps and the fields each
// step checks before the user may go on, and the validation of the whole
// form. Every rule runs on every check, so that all messages show at once,
// each under its own field. Pure.
import { z } from "zod";

import type { AiTierKey } from "../../../api/records/ai-employees";
import { EXECUTIVE_TYPE } from "../templates";
import { AI_TIER_ORDER, defaultAiCapCents, isAiTier } from "../tiers";

export type ExecutiveMode = "heads" | "inside";
export type HeadsMode = "existing" | "new";

export type AiHireValues = {
  template_key: string;
  executive_focus: string;
  name: string;
  handle: string;
  avatar_url: string;
  title: string;
  bio: string;
  team_id: string;
  department_id: string;
  reports_to: string;
  role_id: string;
  heads_mode: HeadsMode;
  heads_department_id: string;
  new_department_name: string;
  new_department_parent_id: string;
  executive_seat: boolean;
  executive_mode: ExecutiveMode;
  inside_department_id: string;
  tier: AiTierKey;
  monthly_cap_eur: string;
  shift_template_id: string;
};

export type AiHireField = keyof AiHireValues;
export type AiHireErrors = Partial<Record<AiHireField, string>>;

export const AI_HIRE_STEPS = ["template", "identity", "placement", "tier", "shift", "review"] as const;
export type AiHireStep = (typeof AI_HIRE_STEPS)[number];

export const AI_HIRE_STEP_LABEL_KEYS: Readonly<Record<AiHireStep, string>> = {
  template: "team:aiStepTemplate",
  identity: "team:aiStepIdentity",
  placement: "team:aiStepPlacement",
  tier: "team:aiStepTier",
  shift: "team:aiStepShift",
  review: "team:aiStepReview",
};

export const AI_HIRE_STEP_FIELDS: Readonly<Record<AiHireStep, readonly AiHireField[]>> = {
  template: ["template_key"],
  identity: ["name", "handle", "avatar_url", "title", "bio"],
  placement: ["team_id", "department_id", "reports_to", "heads_department_id", "new_department_name", "inside_department_id"],
  tier: ["tier", "monthly_cap_eur"],
  shift: ["shift_template_id"],
  review: [],
};

// A lower-case letter, then 2 to 23 lower-case letters, digits or hyphens.
export const AI_HANDLE_PATTERN = /^[a-z][a-z0-9-]{2,23}$/;

export const capEurosOfTier = (tier: AiTierKey) => String(defaultAiCapCents(tier) / 100);

export type AiHireOpening = {
  headsDepartmentId?: string | null;
  newDepartment?: { name?: string; color_code?: string } | null;
};

// The form as every opening starts it; the prefills fill in the rest.
export function aiHireDefaults(opening: AiHireOpening = {}): AiHireValues {
  const heads = Boolean(opening.headsDepartmentId) || Boolean(opening.newDepartment);
  return {
    template_key: "",
    executive_focus: "",
    name: "",
    handle: "",
    avatar_url: "",
    title: "",
    bio: "",
    team_id: "",
    department_id: "",
    reports_to: "",
    role_id: "",
    heads_mode: opening.newDepartment ? "new" : "existing",
    heads_department_id: opening.headsDepartmentId ?? "",
    new_department_name: opening.newDepartment?.name ?? "",
    new_department_parent_id: "",
    executive_seat: true,
    executive_mode: heads ? "heads" : "inside",
    inside_department_id: "",
    tier: "mid",
    monthly_cap_eur: capEurosOfTier("mid"),
    shift_template_id: "",
  };
}

const HTTP_LINK = /^https?:\/\//i;

function lengthRule(value: string, max: number, required: string | null, tooLong: string): string | undefined {
  const trimmed = value.trim();
  if (required && trimmed.length === 0) return required;
  if (trimmed.length > max) return tooLong;
  return undefined;
}

// Every message of the form, by field; an empty object when it passes.
export function aiHireErrors(v: AiHireValues): AiHireErrors {
  const errors: AiHireErrors = {};
  const set = (field: AiHireField, message: string | undefined) => {
    if (message) errors[field] = message;
  };
  const executive = v.template_key === EXECUTIVE_TYPE;
  set("template_key", v.template_key ? undefined : "team:aiHireTemplateRequired");
  set("name", lengthRule(v.name, 100, "team:aiHireNameRequired", "team:aiHireNameTooLong"));
  set("handle", AI_HANDLE_PATTERN.test(v.handle) ? undefined : "team:aiHireHandleInvalid");
  const avatar = v.avatar_url.trim();
  set("avatar_url", avatar.length > 500 ? "team:aiHireAvatarTooLong" : avatar && !HTTP_LINK.test(avatar) ? "team:aiHireAvatarInvalid" : undefined);
  set("title", lengthRule(v.title, 100, "team:aiHireTitleRequired", "team:aiHireTitleTooLong"));
  set("bio", lengthRule(v.bio, 1000, null, "team:aiHireBioTooLong"));
  set("tier", isAiTier(v.tier) && AI_TIER_ORDER.includes(v.tier) ? undefined : "team:aiHireTierInvalid");
  set("reports_to", v.reports_to ? undefined : "team:aiHireManagerRequired");
  set("shift_template_id", v.shift_template_id ? undefined : "team:aiHireShiftRequired");
  set("monthly_cap_eur", capEuros(v.monthly_cap_eur) === null ? "team:aiHireCapInvalid" : undefined);
  if (!executive) {
    set("team_id", v.team_id ? undefined : "team:aiHireTeamRequired");
    set("department_id", v.department_id ? undefined : "team:aiHireDepartmentRequired");
    return errors;
  }
  if (v.executive_mode === "inside") {
    set("inside_department_id", v.inside_department_id ? undefined : "team:aiHireDepartmentRequired");
  } else if (v.heads_mode === "existing") {
    set("heads_department_id", v.heads_department_id ? undefined : "team:aiHireHeadsRequired");
  } else {
    set("new_department_name", lengthRule(v.new_department_name, 100, "team:aiHireNewDepartmentRequired", "team:aiHireNewDepartmentTooLong"));
  }
  return errors;
}

// The cap typed in euros, or null when it is blank, not a number or below 0.
export function capEuros(text: string): number | null {
  if (text.trim() === "") return null;
  const value = Number(text);
  return Number.isFinite(value) && value >= 0 ? value : null;
}

const fieldsSchema = z.object({
  template_key: z.string(),
  executive_focus: z.string(),
  name: z.string(),
  handle: z.string(),
  avatar_url: z.string(),
  title: z.string(),
  bio: z.string(),
  team_id: z.string(),
  department_id: z.string(),
  reports_to: z.string(),
  role_id: z.string(),
  heads_mode: z.enum(["existing", "new"]),
  heads_department_id: z.string(),
  new_department_name: z.string(),
  new_department_parent_id: z.string(),
  executive_seat: z.boolean(),
  executive_mode: z.enum(["heads", "inside"]),
  inside_department_id: z.string(),
  tier: z.string(),
  monthly_cap_eur: z.string(),
  shift_template_id: z.string(),
});

export const aiHireSchema = fieldsSchema.superRefine((values, ctx) => {
  for (const [field, message] of Object.entries(aiHireErrors(values as AiHireValues))) {
    ctx.addIssue({ code: "custom", path: [field], message });
  }
});

export const stepErrors = (step: AiHireStep, errors: AiHireErrors): AiHireErrors =>
  Object.fromEntries(AI_HIRE_STEP_FIELDS[step].filter((f) => errors[f]).map((f) => [f, errors[f]]));

// The first step whose fields hold an error; the review when none can be named.
export function firstStepWithError(errors: AiHireErrors): number {
  const index = AI_HIRE_STEPS.findIndex((step) => AI_HIRE_STEP_FIELDS[step].some((f) => errors[f]));
  return index < 0 ? AI_HIRE_STEPS.length - 1 : index;
}
