// The e-mail notification preferences: a master switch and one switch per
// category, with the defaults that apply where the service keeps no value.
// A category reads on only while the master is on and the category itself is
// not off; a press changes one field to the opposite of its own value.
import type { NotificationPreferences } from "../../api/records/communication";

export type NotificationSwitch = { field: string; key: string; defaultOn: boolean };

export const MASTER_SWITCH: NotificationSwitch = { field: "email_enabled", key: "notifications.email", defaultOn: true };

export const CATEGORY_SWITCHES: readonly NotificationSwitch[] = [
  { field: "email_time_off", key: "notifications.timeOff", defaultOn: true },
  { field: "email_shifts", key: "notifications.shifts", defaultOn: true },
  { field: "email_payroll", key: "notifications.payroll", defaultOn: true },
  { field: "email_projects", key: "notifications.projects", defaultOn: true },
  { field: "email_approvals", key: "notifications.approvals", defaultOn: true },
  { field: "email_calendar", key: "notifications.calendar", defaultOn: true },
  { field: "email_team", key: "notifications.team", defaultOn: true },
  { field: "email_ai_employees", key: "notifications.aiEmployees", defaultOn: true },
  { field: "email_digest", key: "notifications.digest", defaultOn: false },
];

// The switch's own value: the service's when it keeps a yes or no, else the default.
export function ownValue(prefs: NotificationPreferences | undefined, s: NotificationSwitch): boolean {
  const value = prefs?.[s.field];
  return typeof value === "boolean" ? value : s.defaultOn;
}

export function shownOn(prefs: NotificationPreferences | undefined, s: NotificationSwitch): boolean {
  if (s === MASTER_SWITCH) return ownValue(prefs, s);
  return ownValue(prefs, MASTER_SWITCH) && ownValue(prefs, s);
}

export function categoriesEnabled(prefs: NotificationPreferences | undefined): boolean {
  return ownValue(prefs, MASTER_SWITCH);
}

export function toggledField(prefs: NotificationPreferences | undefined, s: NotificationSwitch): Record<string, boolean> {
  return { [s.field]: !ownValue(prefs, s) };
}
