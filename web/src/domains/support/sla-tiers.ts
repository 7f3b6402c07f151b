// The rows of the SLA reference guide: the company's client tiers with
// their targets and support hours, else four sample tiers, and the status
// workflow with what pauses the clock. Pure.
import { COLOR_PALETTE_BY_ID } from "../../lib/palette";

export type Priority = "p1" | "p2" | "p3" | "p4";
export const PRIORITIES: readonly Priority[] = ["p1", "p2", "p3", "p4"];

export type TierRow = {
  key: string;
  name: string;
  subtitle: string;
  subtitleIsKey: boolean;
  color: string;
  targets: Record<Priority, { response: string; resolution: string }>;
  hours: string;
  days: string;
};

type Units = { min: string; hrs: string; days: string };
export const ENGLISH_UNITS: Units = { min: "min", hrs: "hrs", days: "days" };
const roundHalfUp = (n: number) => Math.floor(n + 0.5);

export function formatSlaTarget(minutes: number | null | undefined, hours: number | null | undefined, units: Units = ENGLISH_UNITS): string {
  if (typeof minutes === "number" && Number.isFinite(minutes)) {
    if (minutes < 60) return `${minutes} ${units.min}`;
    if (minutes < 1440) return `${roundHalfUp(minutes / 60)} ${units.hrs}`;
    return `${roundHalfUp(minutes / 1440)} ${units.days}`;
  }
  if (typeof hours === "number" && Number.isFinite(hours)) {
    if (hours < 24) return `${hours} ${units.hrs}`;
    return `${roundHalfUp(hours / 24)} ${units.days}`;
  }
  return "—";
}

type Raw = Record<string, unknown>;
const obj = (v: unknown): Raw => (v && typeof v === "object" && !Array.isArray(v) ? (v as Raw) : {});
const num = (v: unknown) => (typeof v === "number" && Number.isFinite(v) ? v : null);
const str = (v: unknown) => (typeof v === "string" ? v : "");

export function tierRowsOf(tiers: readonly unknown[], units: Units = ENGLISH_UNITS): TierRow[] {
  return tiers
    .map((t, at) => ({ t: obj(t), at }))
    .sort((a, b) => (num(a.t.order) ?? 0) - (num(b.t.order) ?? 0) || a.at - b.at)
    .map(({ t, at }) => {
      const sla = obj(t.sla_configuration);
      const priorities = obj(sla.priorities);
      const targets = Object.fromEntries(
        PRIORITIES.map((p) => {
          const entry = obj(priorities[p]);
          return [p, { response: formatSlaTarget(num(entry.response_minutes), null, units), resolution: formatSlaTarget(null, num(entry.resolution_hours), units) }];
        }),
      ) as TierRow["targets"];
      const always = sla.support_24x7 === true;
      const days = Array.isArray(sla.support_days) ? sla.support_days.map(String) : [];
      return {
        key: str(t.id) || str(t._id) || String(at),
        name: str(t.name),
        subtitle: str(t.description),
        subtitleIsKey: false,
        color: str(t.color) || COLOR_PALETTE_BY_ID.slate.hex,
        targets,
        hours: always ? "24/7" : `${str(sla.support_start) || "09:00"}-${str(sla.support_end) || "18:00"}`,
        days: always ? "" : days.length > 0 ? days.join(", ") : "Mon-Fri",
      };
    });
}

const c = (id: keyof typeof COLOR_PALETTE_BY_ID) => COLOR_PALETTE_BY_ID[id].hex;
const pair = (response: string, resolution: string) => ({ response, resolution });

export const SAMPLE_SLA_TIERS: readonly TierRow[] = [
  {
    key: "platinum", name: "Platinum", subtitle: "highestTier", subtitleIsKey: true, color: c("plum"),
    targets: { p1: pair("5 min", "1 hr"), p2: pair("15 min", "4 hrs"), p3: pair("1 hr", "8 hrs"), p4: pair("4 hrs", "1 day") },
    hours: "24/7", days: "",
  },
  {
    key: "gold", name: "Gold", subtitle: "premiumTier", subtitleIsKey: true, color: c("amber"),
    targets: { p1: pair("10 min", "2 hrs"), p2: pair("30 min", "6 hrs"), p3: pair("2 hrs", "12 hrs"), p4: pair("6 hrs", "2 days") },
    hours: "24/7", days: "",
  },
  {
    key: "silver", name: "Silver", subtitle: "standardTier", subtitleIsKey: true, color: c("slate"),
    targets: { p1: pair("15 min", "4 hrs"), p2: pair("1 hr", "8 hrs"), p3: pair("4 hrs", "1 day"), p4: pair("8 hrs", "3 days") },
    hours: "09:00-21:00", days: "Mon-Sat",
  },
  {
    key: "bronze", name: "Bronze", subtitle: "lowestTier", subtitleIsKey: true, color: c("terracotta"),
    targets: { p1: pair("15 min", "4 hrs"), p2: pair("1 hr", "8 hrs"), p3: pair("4 hrs", "1 day"), p4: pair("8 hrs", "3 days") },
    hours: "09:00-17:00", days: "Mon-Fri",
  },
];

export function guideTierRows(tiers: readonly unknown[] | undefined, units?: Units): readonly TierRow[] {
  return tiers && tiers.length > 0 ? tierRowsOf(tiers, units) : SAMPLE_SLA_TIERS;
}

const DAY_NAMES = new Set(["mon", "tue", "wed", "thu", "fri", "sat", "sun"]);

// Day names are translated one by one; a range such as Mon-Fri stays as written.
export function translatedDays(days: string, t: (key: string) => string): string {
  if (days === "") return "";
  return days
    .split(",")
    .map((item) => item.trim())
    .map((item) => {
      const short = item.slice(0, 3).toLowerCase();
      return !item.includes("-") && DAY_NAMES.has(short) ? t(`dayShort_${short}`) : item;
    })
    .join(", ");
}

export type StatusGuideEntry = { status: string; color: string; descKey: string; noteKey: string; pauses: boolean };

const guide = (status: string, color: string, suffix: string, pauses = false): StatusGuideEntry => ({
  status,
  color,
  descKey: `incidentStatusDesc${suffix}`,
  noteKey: `incidentStatusTooltip${suffix}`,
  pauses,
});

export const INCIDENT_STATUS_GUIDE: readonly StatusGuideEntry[] = [
  guide("new", c("dusty"), "New"),
  guide("open", c("amber"), "Open"),
  guide("in_progress", c("amber"), "InProgress"),
  guide("pending_customer", c("plum"), "PendingCustomer", true),
  guide("pending_vendor", c("plum"), "PendingVendor", true),
  guide("pending_internal", c("plum"), "PendingInternal", true),
  guide("on_hold", c("slate"), "OnHold", true),
  guide("escalated", c("terracotta"), "Escalated"),
  guide("resolved", c("sage"), "Resolved"),
  guide("closed", c("slate"), "Closed"),
  guide("reopened", c("amber"), "Reopened"),
  guide("cancelled", c("slate"), "Cancelled"),
];
