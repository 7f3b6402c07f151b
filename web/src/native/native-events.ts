// The events the desktop side sends, each with the shape of its payload. The
// bridge parses every delivery of these before any listener hears it, and
// drops one of the wrong shape with a warning, so that a fault on the native
// side cannot carry a wrong value into the timer engine or the window
// handling. Fields the desktop side may add later pass through untouched.
// Events the pages send each other are not listed here.
import { z } from "zod/mini";

const optionalText = z.optional(z.nullable(z.string()));
const optionalNumber = z.optional(z.nullable(z.number()));

const activityClassified = z.looseObject({
  category: z.optional(z.string()),
  timer_state: z.optional(z.string()),
  // The desktop side writes a confidence it could not compute as null.
  confidence: optionalNumber,
  source: z.optional(z.string()),
  reason: z.optional(z.string()),
  window_title: z.optional(z.string()),
  app_name: z.optional(z.string()),
  matched_entity_id: optionalText,
  matched_entity_label: optionalText,
  matched_project_id: optionalText,
  match_level: optionalText,
  match_source: optionalText,
  match_confidence: optionalNumber,
  match_reason: optionalText,
  suggested_project_id: optionalText,
  suggested_project_label: optionalText,
  suggest_candidate_ids: z.optional(z.nullable(z.array(z.string()))),
  suggested_alt_project_id: optionalText,
  suggested_alt_project_label: optionalText,
  pin_challenge_id: optionalText,
  pin_challenge_label: optionalText,
  attribution_deliberating: z.optional(z.nullable(z.boolean())),
});

const systemResumed = z.looseObject({
  gap_start_ms: z.number(),
  gap_end_ms: z.number(),
  gap_seconds: z.optional(z.number()),
  gap_state: z.string(),
});

const nothing = z.optional(z.null());

export const NATIVE_EVENTS = {
  "activity-classified": activityClassified,
  "system-resumed": systemResumed,
  "session-locked": nothing,
  "session-unlocked": nothing,
  "final-flush-requested": nothing,
  focus: z.looseObject({ focused: z.boolean() }),
  moved: z.looseObject({ x: z.number(), y: z.number() }),
  resized: z.looseObject({ width: z.number(), height: z.number() }),
  created: z.looseObject({ label: z.string() }),
  error: z.looseObject({ label: z.string(), error: z.string() }),
} as const;

export type NativeEventName = keyof typeof NATIVE_EVENTS;

export type NativeEventPayload<K extends NativeEventName> = z.output<(typeof NATIVE_EVENTS)[K]>;

export function isNativeEvent(event: string): event is NativeEventName {
  return Object.hasOwn(NATIVE_EVENTS, event);
}

// The payload as its listeners may take it; `ok: false` when the event is
// one of the desktop side's and its payload has the wrong shape.
export function parseNativePayload(event: string, payload: unknown): { ok: true; payload: unknown } | { ok: false; problem: string } {
  if (!isNativeEvent(event)) return { ok: true, payload };
  const parsed = NATIVE_EVENTS[event].safeParse(payload);
  if (parsed.success) return { ok: true, payload: parsed.data };
  return { ok: false, problem: parsed.error.issues.map((i) => `${i.path.join(".") || "payload"}: ${i.message}`).join("; ") };
}
