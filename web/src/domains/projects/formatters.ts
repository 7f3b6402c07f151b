// Small formatters the project pages share with the later pages (team,
// approvals, support, settings): dates in the interface language, cents as
// euros, seconds as hours and minutes, list responses with ids, the monitor
// status vocabulary and a GitHub App installation's settings address. Pure.
import { format, isValid, parseISO } from "date-fns";

import type { Monitor } from "../../api/records/clients";
import { dateLocale } from "../../lib/date-locale";
import { numericOr } from "../../lib/finite-number";
import { formatHoursMinutes } from "../../lib/format-duration";
import { formatMoney } from "../../lib/money-format";

const EMPTY_DATE = "—";

// A date-only text is read as that calendar day in the machine's zone, so
// "2025-03-07" is the seventh everywhere; a text with a zone is an instant.
function dateOf(value: unknown): Date | null {
  if (value instanceof Date) return isValid(value) ? value : null;
  if (typeof value !== "string" || value.trim() === "") return null;
  const parsed = parseISO(value.trim());
  return isValid(parsed) ? parsed : null;
}

export function formatDate(value: string | Date | null | undefined, pattern = "d MMM yyyy"): string {
  const date = dateOf(value);
  if (!date) return EMPTY_DATE;
  try {
    return format(date, pattern, { locale: dateLocale() });
  } catch {
    return EMPTY_DATE;
  }
}

export function formatDateTime(value: string | Date | null | undefined): string {
  return formatDate(value, "d MMM yyyy, HH:mm");
}

export function formatCents(cents: number | string | null | undefined): string {
  return formatMoney(Math.round(numericOr(cents)) / 100, "EUR");
}

export function formatSeconds(seconds: number | string | null | undefined): string {
  const whole = Math.max(0, Math.floor(numericOr(seconds)));
  return formatHoursMinutes(Math.floor(whole / 3600), Math.floor((whole % 3600) / 60));
}

type WithIds = { id?: unknown; _id?: unknown };

export function normalizeIdList<T extends WithIds>(response: unknown): Array<T & { id: unknown }> {
  const list: unknown = Array.isArray(response)
    ? response
    : response !== null && typeof response === "object" && Array.isArray((response as { data?: unknown }).data)
      ? (response as { data: unknown[] }).data
      : [];
  return (list as T[]).map((record) => ({ ...record, id: record?.id ?? record?._id }));
}

export type MonitorStatus = "ok" | "failing" | "unknown";

export const MONITOR_STATUS_KEYS: Readonly<Record<MonitorStatus, string>> = {
  ok: "projects:monitorOk",
  failing: "projects:monitorFailing",
  unknown: "projects:monitorUnknown",
};

export const MONITOR_STATUS_ENGLISH: Readonly<Record<MonitorStatus, string>> = {
  ok: "Up",
  failing: "Failing",
  unknown: "Not checked",
};

export const MONITOR_STATUS_COLORS: Readonly<Record<MonitorStatus, "sage" | "terracotta" | "slate">> = {
  ok: "sage",
  failing: "terracotta",
  unknown: "slate",
};

export function monitorStatus(monitor: Pick<Monitor, "status"> | { status?: unknown } | null | undefined): MonitorStatus {
  const status = monitor?.status;
  return status === "ok" || status === "failing" ? status : "unknown";
}

export type GithubInstallation = { installation_id?: string | number; account_login?: string; account_type?: string };

// Both parts are encoded: they come from the service and end up in an
// address the user opens.
export function githubInstallationSettingsUrl(installation: GithubInstallation): string {
  const id = encodeURIComponent(String(installation.installation_id ?? ""));
  if (installation.account_type === "Organization") {
    return `https://github.com/organizations/${encodeURIComponent(installation.account_login ?? "")}/settings/installations/${id}`;
  }
  return `https://github.com/settings/installations/${id}`;
}
