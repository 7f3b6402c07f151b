// The built-in working-time policy every shift check and figure runs against;
// the company settings do not feed it.
export type ShiftPolicy = {
  standard_hours_per_day: number;
  standard_hours_per_week: number;
  max_hours_per_week: number;
  max_overtime_hours_per_week: number;
  break_required_after_hours: number;
  break_duration_minutes: number;
  min_rest_between_shifts_hours: number;
  max_consecutive_work_days: number;
  overtime_rate_regular: number;
  overtime_rate_weekend: number;
  overtime_rate_holiday: number;
  weekend_days: readonly number[];
};

export const DEFAULT_SHIFT_POLICY: ShiftPolicy = {
  standard_hours_per_day: 8,
  standard_hours_per_week: 40,
  max_hours_per_week: 48,
  max_overtime_hours_per_week: 8,
  break_required_after_hours: 6,
  break_duration_minutes: 30,
  min_rest_between_shifts_hours: 11,
  max_consecutive_work_days: 6,
  overtime_rate_regular: 1.5,
  overtime_rate_weekend: 2,
  overtime_rate_holiday: 2.5,
  weekend_days: [0, 6],
};
