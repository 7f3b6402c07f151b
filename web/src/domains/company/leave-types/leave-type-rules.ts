// The leave type record as the company settings edit it: its categories,
// the dialog's draft and the body it sends, the pay tiers (a rate is a
// percent 0-100 in the editor, the summary and the stored record alike),
// the light checks before a save and the grouping of the list.
import { DEFAULT_ACCENT_COLOR, snapToPalette } from "../../../lib/palette";
import { flagOr, numberOr, textOr } from "../draft-numbers/draft-numbers";

export const LEAVE_CATEGORIES = [
  { value: "annual", labelKey: "leaveCatAnnual", label: "Annual" },
  { value: "vacation", labelKey: "leaveCatVacation", label: "Vacation" },
  { value: "sick", labelKey: "leaveCatSick", label: "Sick" },
  { value: "maternity", labelKey: "leaveCatMaternity", label: "Maternity" },
  { value: "paternity", labelKey: "leaveCatPaternity", label: "Paternity" },
  { value: "parental", labelKey: "leaveCatParental", label: "Parental" },
  { value: "bereavement", labelKey: "leaveCatBereavement", label: "Bereavement" },
  { value: "jury_duty", labelKey: "leaveCatJuryDuty", label: "Jury Duty" },
  { value: "military", labelKey: "leaveCatMilitary", label: "Military" },
  { value: "study", labelKey: "leaveCatStudy", label: "Study" },
  { value: "personal", labelKey: "leaveCatPersonal", label: "Personal" },
  { value: "unpaid", labelKey: "leaveCatUnpaid", label: "Unpaid" },
  { value: "marriage", labelKey: "leaveCatMarriage", label: "Marriage" },
  { value: "compassionate", labelKey: "leaveCatCompassionate", label: "Compassionate" },
  { value: "other", labelKey: "leaveCatOther", label: "Other" },
] as const;

export type LeavePayTier = { from_day: number; to_day: number | null; pay_rate: number };

export type LeaveTypeRecord = { id?: string } & Record<string, unknown>;

export type LeaveTypeDraft = {
  code: string;
  name: string;
  description: string;
  category: string;
  is_paid: boolean;
  pay_tiers: LeavePayTier[];
  default_days_per_year: number;
  is_carry_over_allowed: boolean;
  max_carry_over_days: number;
  requires_approval: boolean;
  requires_documentation: boolean;
  advance_notice_days: number;
  waiting_period_days: number;
  icon_name: string;
  color_hex: string;
};

export const DEFAULT_PAY_TIER: LeavePayTier = { from_day: 1, to_day: null, pay_rate: 100 };

function tiersOf(value: unknown): LeavePayTier[] {
  if (!Array.isArray(value)) return [];
  return value
    .filter((tier): tier is Record<string, unknown> => Boolean(tier) && typeof tier === "object")
    .map((tier) => ({
      from_day: numberOr(tier.from_day, 1),
      to_day: typeof tier.to_day === "number" && Number.isFinite(tier.to_day) ? tier.to_day : null,
      pay_rate: numberOr(tier.pay_rate, 0),
    }));
}

export function leaveTypeDraft(record?: LeaveTypeRecord | null): LeaveTypeDraft {
  const r = record ?? {};
  const tiers = tiersOf(r.pay_tiers);
  return {
    code: textOr(r.code),
    name: textOr(r.name),
    description: textOr(r.description),
    category: textOr(r.category) || "other",
    is_paid: flagOr(r.is_paid, true),
    pay_tiers: tiers.length > 0 ? tiers : [{ ...DEFAULT_PAY_TIER }],
    default_days_per_year: numberOr(r.default_days_per_year, 0),
    is_carry_over_allowed: flagOr(r.is_carry_over_allowed, false),
    max_carry_over_days: numberOr(r.max_carry_over_days, 0),
    requires_approval: flagOr(r.requires_approval, true),
    requires_documentation: flagOr(r.requires_documentation, false),
    advance_notice_days: numberOr(r.advance_notice_days, 0),
    waiting_period_days: numberOr(r.waiting_period_days, 0),
    icon_name: textOr(r.icon_name),
    color_hex: snapToPalette(textOr(r.color_hex) || DEFAULT_ACCENT_COLOR),
  };
}

// The whole draft; the tiers go too while the paid switch is off, since
// the switch only hides their editor.
export function leaveTypeBody(draft: LeaveTypeDraft): Record<string, unknown> {
  return { ...draft, name: draft.name.trim(), code: draft.code.trim(), pay_tiers: draft.pay_tiers.map((tier) => ({ ...tier })) };
}

// The next tier starts after the last; an open-ended last tier is first
// closed on the day before, so it covers its own first day.
export function addPayTier(tiers: readonly LeavePayTier[]): LeavePayTier[] {
  const last = tiers.at(-1);
  if (!last) return [{ ...DEFAULT_PAY_TIER }];
  const start = last.to_day === null ? last.from_day + 1 : last.to_day + 1;
  const closed = last.to_day === null ? { ...last, to_day: start - 1 } : last;
  return [...tiers.slice(0, -1), closed, { from_day: start, to_day: null, pay_rate: 100 }];
}

export function removePayTier(tiers: readonly LeavePayTier[], index: number): LeavePayTier[] {
  if (tiers.length <= 1) return [...tiers];
  return tiers.filter((_, i) => i !== index);
}

export type PayTierField = "from_day" | "to_day" | "pay_rate";

export function typePayTier(tiers: readonly LeavePayTier[], index: number, field: PayTierField, text: string): LeavePayTier[] {
  return tiers.map((tier, i) => {
    if (i !== index) return tier;
    const trimmed = text.trim();
    if (field === "from_day") {
      const n = Number.parseInt(trimmed, 10);
      return { ...tier, from_day: Number.isFinite(n) ? n : 1 };
    }
    if (field === "to_day") {
      const n = Number.parseInt(trimmed, 10);
      return { ...tier, to_day: Number.isFinite(n) ? n : null };
    }
    const rate = Number(trimmed);
    return { ...tier, pay_rate: trimmed !== "" && Number.isFinite(rate) ? rate : 0 };
  });
}

// "Day1-3: 100%, Day4+: 80%"; the rate is shown as stored, a percent.
export function payTierSummary(tiers: readonly LeavePayTier[], dayWord: string): string {
  return tiers
    .map((tier) => `${dayWord}${tier.from_day}${tier.to_day === null ? "+" : `-${tier.to_day}`}: ${Math.round(tier.pay_rate)}%`)
    .join(", ");
}

export type LeaveTypeProblem = "nameRequired" | "tierDayInvalid" | "tierToBeforeFrom" | "tierRateRange" | "tiersOverlap";

// The first thing wrong with the draft, or null. Tiers are looked at only
// while the type is paid, the only time their editor shows.
export function leaveTypeProblem(draft: LeaveTypeDraft): LeaveTypeProblem | null {
  if (draft.name.trim() === "") return "nameRequired";
  if (!draft.is_paid) return null;
  for (const tier of draft.pay_tiers) {
    if (tier.from_day < 1) return "tierDayInvalid";
    if (tier.to_day !== null && tier.to_day < tier.from_day) return "tierToBeforeFrom";
    if (tier.pay_rate < 0 || tier.pay_rate > 100) return "tierRateRange";
  }
  return payTiersOverlap(draft.pay_tiers) ? "tiersOverlap" : null;
}

export function payTiersOverlap(tiers: readonly LeavePayTier[]): boolean {
  const sorted = [...tiers].sort((a, b) => a.from_day - b.from_day);
  return sorted.some((tier, i) => {
    const previous = i > 0 ? sorted[i - 1] : undefined;
    return previous !== undefined && (previous.to_day === null || previous.to_day >= tier.from_day);
  });
}

export type LeaveTypeGroup<T> = { category: string; types: T[] };

// Groups in the order of their first member; an empty category is "other".
export function groupLeaveTypes<T extends LeaveTypeRecord>(types: readonly T[]): LeaveTypeGroup<T>[] {
  const groups = new Map<string, T[]>();
  for (const type of types) {
    const category = textOr(type.category) || "other";
    const members = groups.get(category) ?? [];
    members.push(type);
    groups.set(category, members);
  }
  return [...groups].map(([category, members]) => ({ category, types: members }));
}

export function leaveCategoryLabelKey(category: string): string | null {
  return LEAVE_CATEGORIES.find((c) => c.value === category)?.labelKey ?? null;
}
