// The company's termination settings as its dialog edits them. Defaults
// stand in only for fields the record lacks: a list the user emptied is
// saved empty and shown as such.
import { flagOr, numberOr } from "../draft-numbers/draft-numbers";

export const TERMINATION_DEFAULTS = {
  default_notice_period_days: 30,
  probation_notice_period_days: 7,
  senior_role_notice_period_days: 90,
  notice_period_options: [7, 14, 30, 60, 90],
  leave_types_to_pay_out: ["ANNUAL"],
  max_leave_payout_days: 30,
  calculate_leave_payout_at_daily_rate: true,
  pro_rate_leave_on_termination: true,
  require_termination_reason: true,
  require_termination_notes: false,
  allow_immediate_termination: false,
} as const;

export type TerminationRecord = Record<string, unknown>;

export type TerminationDraft = {
  default_notice_period_days: number;
  probation_notice_period_days: number;
  senior_role_notice_period_days: number;
  notice_period_options: string;
  leave_types_to_pay_out: string;
  max_leave_payout_days: number;
  calculate_leave_payout_at_daily_rate: boolean;
  pro_rate_leave_on_termination: boolean;
  require_termination_reason: boolean;
  require_termination_notes: boolean;
  allow_immediate_termination: boolean;
};

// The record's lists as stored, or the defaults when a list is absent.
export function noticeOptionsOf(record: TerminationRecord): number[] {
  const value = record.notice_period_options;
  if (!Array.isArray(value)) return [...TERMINATION_DEFAULTS.notice_period_options];
  return value.filter((n): n is number => typeof n === "number" && Number.isFinite(n));
}

export function payoutTypesOf(record: TerminationRecord): string[] {
  const value = record.leave_types_to_pay_out;
  if (!Array.isArray(value)) return [...TERMINATION_DEFAULTS.leave_types_to_pay_out];
  return value.filter((code): code is string => typeof code === "string");
}

export function terminationNumber(record: TerminationRecord, field: keyof typeof TERMINATION_NUMBERS): number {
  return numberOr(record[field], TERMINATION_NUMBERS[field]);
}

const TERMINATION_NUMBERS = {
  default_notice_period_days: TERMINATION_DEFAULTS.default_notice_period_days,
  probation_notice_period_days: TERMINATION_DEFAULTS.probation_notice_period_days,
  senior_role_notice_period_days: TERMINATION_DEFAULTS.senior_role_notice_period_days,
  max_leave_payout_days: TERMINATION_DEFAULTS.max_leave_payout_days,
};

export function terminationDraft(record: TerminationRecord): TerminationDraft {
  const d = TERMINATION_DEFAULTS;
  return {
    default_notice_period_days: terminationNumber(record, "default_notice_period_days"),
    probation_notice_period_days: terminationNumber(record, "probation_notice_period_days"),
    senior_role_notice_period_days: terminationNumber(record, "senior_role_notice_period_days"),
    notice_period_options: noticeOptionsOf(record).join(", "),
    leave_types_to_pay_out: payoutTypesOf(record).join(", "),
    max_leave_payout_days: terminationNumber(record, "max_leave_payout_days"),
    calculate_leave_payout_at_daily_rate: flagOr(record.calculate_leave_payout_at_daily_rate, d.calculate_leave_payout_at_daily_rate),
    pro_rate_leave_on_termination: flagOr(record.pro_rate_leave_on_termination, d.pro_rate_leave_on_termination),
    require_termination_reason: flagOr(record.require_termination_reason, d.require_termination_reason),
    require_termination_notes: flagOr(record.require_termination_notes, d.require_termination_notes),
    allow_immediate_termination: flagOr(record.allow_immediate_termination, d.allow_immediate_termination),
  };
}

// "7, 14, x, 30" gives 7, 14, 30; an empty text gives an empty list.
export function parseNoticeOptions(text: string): number[] {
  return text
    .split(",")
    .map((part) => part.trim())
    .map((part) => Number.parseInt(part, 10))
    .filter((n) => Number.isFinite(n));
}

// The codes as typed (case kept), empty parts dropped.
export function parsePayoutTypes(text: string): string[] {
  return text
    .split(",")
    .map((part) => part.trim())
    .filter((part) => part !== "");
}

export function terminationBody(draft: TerminationDraft): Record<string, unknown> {
  return {
    ...draft,
    notice_period_options: parseNoticeOptions(draft.notice_period_options),
    leave_types_to_pay_out: parsePayoutTypes(draft.leave_types_to_pay_out),
  };
}
