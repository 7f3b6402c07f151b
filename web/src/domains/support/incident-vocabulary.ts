// The incident's own vocabulary, spoken by the detail, form and change
// screens: the stored values with their label keys (namespace `support`)
// and colours, which status may follow which, and the priority an impact
// and an urgency give. Pure tables.

export type VocabularyEntry = { value: string; labelKey: string; color: string };
export type IncidentPriority = "p1" | "p2" | "p3" | "p4";
export type Level = "critical" | "high" | "medium" | "low";

const entry = (value: string, labelKey: string, color = "#78909C"): VocabularyEntry => ({ value, labelKey, color });

export const INCIDENT_PRIORITIES: readonly VocabularyEntry[] = [
  entry("p1", "priorityP1Critical", "#EF4444"),
  entry("p2", "priorityP2High", "#F97316"),
  entry("p3", "priorityP3Medium", "#EAB308"),
  entry("p4", "priorityP4Low", "#3B82F6"),
];

const PENDING = "#AB47BC";
export const INCIDENT_STATUSES: readonly VocabularyEntry[] = [
  entry("new", "actionNew", "#78909C"),
  entry("open", "actionOpen", "#FFC107"),
  entry("in_progress", "actionInProgress", "#F97316"),
  entry("pending_customer", "actionPendingCustomer", PENDING),
  entry("pending_vendor", "actionPendingVendor", PENDING),
  entry("pending_internal", "actionPendingInternal", PENDING),
  entry("on_hold", "actionOnHold", "#78909C"),
  entry("escalated", "actionEscalated", "#EF4444"),
  entry("resolved", "actionResolved", "#4CAF50"),
  entry("closed", "actionClosed", "#888888"),
  entry("reopened", "actionReopened", "#FF9800"),
  entry("cancelled", "actionCancelled", "#757575"),
];

export const INCIDENT_STATUS_TRANSITIONS: Readonly<Record<string, readonly string[]>> = {
  new: ["open", "in_progress", "cancelled"],
  open: ["in_progress", "pending_customer", "pending_vendor", "pending_internal", "on_hold", "cancelled"],
  in_progress: ["pending_customer", "pending_vendor", "pending_internal", "on_hold", "escalated", "resolved"],
  pending_customer: ["in_progress", "on_hold", "resolved", "cancelled"],
  pending_vendor: ["in_progress", "on_hold", "escalated"],
  pending_internal: ["in_progress", "on_hold"],
  on_hold: ["in_progress", "open", "cancelled"],
  escalated: ["in_progress", "resolved"],
  resolved: ["closed", "reopened"],
  closed: ["reopened"],
  reopened: ["in_progress", "escalated", "resolved", "cancelled"],
  cancelled: [],
};

export function nextIncidentStatuses(status: string): readonly string[] {
  return INCIDENT_STATUS_TRANSITIONS[status] ?? [];
}

// Closed and cancelled lock the record; resolved can still be closed or reopened.
export function isFinishedIncident(status: string): boolean {
  return status === "closed" || status === "cancelled";
}

const LEVELS: readonly VocabularyEntry[] = [
  entry("critical", "actionCritical", "#EF4444"),
  entry("high", "actionHigh", "#F97316"),
  entry("medium", "actionMedium", "#EAB308"),
  entry("low", "actionLow", "#3B82F6"),
];
// Two tables with the same rows, so either may change alone.
export const INCIDENT_IMPACTS: readonly VocabularyEntry[] = LEVELS.map((l) => ({ ...l }));
export const INCIDENT_URGENCIES: readonly VocabularyEntry[] = LEVELS.map((l) => ({ ...l }));

export const PRIORITY_MATRIX: Readonly<Record<Level, Readonly<Record<Level, IncidentPriority>>>> = {
  critical: { critical: "p1", high: "p1", medium: "p2", low: "p3" },
  high: { critical: "p1", high: "p2", medium: "p2", low: "p3" },
  medium: { critical: "p2", high: "p2", medium: "p3", low: "p3" },
  low: { critical: "p3", high: "p3", medium: "p3", low: "p4" },
};

export function priorityFor(impact: string, urgency: string): IncidentPriority | undefined {
  return PRIORITY_MATRIX[impact as Level]?.[urgency as Level];
}

export const INCIDENT_CATEGORIES: readonly VocabularyEntry[] = [
  ["software", "actionSoftware"],
  ["hardware", "actionHardware"],
  ["network", "actionNetwork"],
  ["security", "actionSecurity"],
  ["access", "actionAccess"],
  ["performance", "actionPerformance"],
  ["data", "actionData"],
  ["integration", "actionIntegration"],
  ["other", "actionOther"],
].map(([value, key]) => entry(value!, key!));

export const INCIDENT_SOURCES: readonly VocabularyEntry[] = [
  ["portal", "actionPortal"],
  ["email", "actionEmail"],
  ["phone", "actionPhone"],
  ["internal", "actionInternal"],
  ["monitoring", "actionMonitoring"],
].map(([value, key]) => entry(value!, key!));

export const RESOLUTION_CODES: readonly VocabularyEntry[] = [
  entry("solved", "actionSolved", "#4CAF50"),
  entry("workaround", "actionWorkaround", "#FFC107"),
  entry("not_solved", "actionNotSolved", "#EF4444"),
  entry("cancelled", "actionCancelled", "#757575"),
  entry("duplicate", "actionDuplicate", "#78909C"),
  entry("cannot_reproduce", "actionCannotReproduce", "#AB47BC"),
  entry("known_error", "actionKnownError", "#F97316"),
  entry("third_party", "actionThirdParty", "#42A5F5"),
];

export const INCIDENT_DETAIL_TABS = [
  { id: "details", labelKey: "tabDetails" },
  { id: "notes", labelKey: "tabNotes" },
  { id: "activity", labelKey: "tabActivity" },
  { id: "resolution", labelKey: "tabResolution" },
] as const;

export const NEUTRAL_COLOR = "#78909C";

// The label and colour of a stored value; one outside its table reads as the
// raw value on the neutral colour.
export function vocabularyLabel(
  table: readonly VocabularyEntry[],
  value: string | null | undefined,
  t: (key: string) => string,
): { label: string; color: string } {
  const found = table.find((e) => e.value === value);
  return found ? { label: t(found.labelKey), color: found.color } : { label: value ?? "", color: NEUTRAL_COLOR };
}
