// The badge tables of the support lists and their exports, in the accent
// colours (the detail screens keep tables of their own). Pure.
import { COLOR_PALETTE_BY_ID, type PaletteColorId } from "../../lib/palette";

export type ListBadge = { labelKey: string; color: string };
export type ShortBadge = ListBadge & { short: string };

const c = (id: PaletteColorId) => COLOR_PALETTE_BY_ID[id].hex;
export const UNKNOWN_BADGE_COLOR = c("slate");

export const LIST_PRIORITY_BADGES: Readonly<Record<string, ShortBadge>> = {
  p1: { labelKey: "priorityP1Critical", short: "P1", color: c("terracotta") },
  p2: { labelKey: "priorityP2High", short: "P2", color: c("rose") },
  p3: { labelKey: "priorityP3Medium", short: "P3", color: c("amber") },
  p4: { labelKey: "priorityP4Low", short: "P4", color: c("slate") },
};

export const LIST_INCIDENT_STATUS_BADGES: Readonly<Record<string, ListBadge>> = {
  new: { labelKey: "incidentStatusNew", color: c("dusty") },
  open: { labelKey: "incidentStatusOpen", color: c("amber") },
  in_progress: { labelKey: "incidentStatusInProgress", color: c("amber") },
  pending_customer: { labelKey: "incidentStatusPendingCustomer", color: c("plum") },
  pending_vendor: { labelKey: "incidentStatusPendingVendor", color: c("plum") },
  pending_internal: { labelKey: "incidentStatusPendingInternal", color: c("plum") },
  on_hold: { labelKey: "incidentStatusOnHold", color: c("slate") },
  escalated: { labelKey: "incidentStatusEscalated", color: c("terracotta") },
  resolved: { labelKey: "incidentStatusResolved", color: c("sage") },
  closed: { labelKey: "incidentStatusClosed", color: c("slate") },
  reopened: { labelKey: "incidentStatusReopened", color: c("amber") },
  cancelled: { labelKey: "incidentStatusCancelled", color: c("slate") },
};

export const LIST_CHANGE_STATUS_BADGES: Readonly<Record<string, ListBadge>> = {
  draft: { labelKey: "crStatusDraft", color: c("slate") },
  pending_approval: { labelKey: "crStatusPendingApproval", color: c("plum") },
  approved: { labelKey: "crStatusApproved", color: c("dusty") },
  rejected: { labelKey: "crStatusRejected", color: c("terracotta") },
  scheduled: { labelKey: "crStatusScheduled", color: c("teal") },
  in_progress: { labelKey: "crStatusInProgress", color: c("amber") },
  completed: { labelKey: "crStatusCompleted", color: c("sage") },
  failed: { labelKey: "crStatusFailed", color: c("terracotta") },
  cancelled: { labelKey: "crStatusCancelled", color: c("slate") },
};

export const LIST_CHANGE_TYPE_BADGES: Readonly<Record<string, ListBadge>> = {
  standard: { labelKey: "crTypeStandard", color: c("sage") },
  normal: { labelKey: "crTypeNormal", color: c("dusty") },
  emergency: { labelKey: "crTypeEmergency", color: c("terracotta") },
};

export const LIST_RISK_BADGES: Readonly<Record<string, ListBadge>> = {
  low: { labelKey: "riskLow", color: c("sage") },
  medium: { labelKey: "riskMedium", color: c("amber") },
  high: { labelKey: "riskHigh", color: c("rose") },
  critical: { labelKey: "riskCritical", color: c("terracotta") },
};

// A code none of the tables holds is shown as itself, in slate.
export function badgeOf(table: Readonly<Record<string, ListBadge>>, code: string | null | undefined, t: (key: string) => string) {
  const found = code ? table[code] : undefined;
  return found ? { label: t(found.labelKey), color: found.color } : { label: code ?? "", color: UNKNOWN_BADGE_COLOR };
}

// A badge table as the choices of a filter, each under its own label.
export function badgeOptions(table: Readonly<Record<string, { labelKey: string }>>, t: (key: string) => string) {
  return Object.entries(table).map(([value, b]) => ({ value, label: t(b.labelKey) }));
}

// Tinted badges: the colour at 14 % behind, 35 % around, full for the text.
export function tintStyle(color: string): { backgroundColor: string; borderColor: string; color: string } {
  return { backgroundColor: `${color}24`, borderColor: `${color}59`, color };
}

// For the lists, resolved counts as closed as well.
export function isClosedForList(status: string | null | undefined): boolean {
  return status === "resolved" || status === "closed" || status === "cancelled";
}
