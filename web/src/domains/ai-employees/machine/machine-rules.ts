// The machine tab's rules apart from the strip: the live-view link's
// countdown and the check of its address, and the sentence about the
// machine's last software change. Pure.
import type { AiEmployee, AiLastUpdate } from "../../../api/records/ai-employees";
import { webAddress } from "../../../lib/web-address";
import type { TextRef } from "./session-rules";

// Minutes, a colon and two-digit seconds: 245 is "4:05".
export function formatCountdown(seconds: number): string {
  const whole = Number.isFinite(seconds) ? Math.max(0, Math.floor(seconds)) : 0;
  return `${Math.floor(whole / 60)}:${String(whole % 60).padStart(2, "0")}`;
}

export const COUNTDOWN_WARNING_SECONDS = 60;

export function secondsLeft(expiresAt: string | null | undefined, now: number): number {
  const end = typeof expiresAt === "string" ? Date.parse(expiresAt) : NaN;
  if (Number.isNaN(end)) return 0;
  return Math.max(0, Math.round((end - now) / 1000));
}

// The frame runs with scripts and same-origin access, so a page of the
// dashboard's own origin (or a script address) inside it could act as the
// dashboard itself; only an https page of another origin is framed.
export function liveViewFrameUrl(url: unknown, dashboardOrigin: string): string | null {
  const parsed = webAddress(url);
  if (!parsed || parsed.protocol !== "https:") return null;
  if (parsed.origin === dashboardOrigin) return null;
  return parsed.href;
}

export function updateStateKey(updateState: unknown): string | null {
  if (!updateState) return null;
  return updateState === "rebuilding" ? "team:aiDetailUpdatingRebuild" : "team:aiDetailUpdatingRuntime";
}

export function lastUpdateOf(employee: AiEmployee): AiLastUpdate | null {
  const update = employee.ai?.last_update;
  return update && typeof update === "object" && update.at ? update : null;
}

export function lastUpdateSentence(update: AiLastUpdate): TextRef {
  const to = update.to ?? "";
  if (update.outcome === "rolled_back") return { key: "team:aiDetailUpdateRolledBack", values: { to } };
  if (update.outcome === "failed") return { key: "team:aiDetailUpdateFailed", values: { to } };
  const versions = update.from ? `${update.from} → ${to}` : to;
  return { key: update.kind === "rebuild" ? "team:aiDetailUpdateRebuilt" : "team:aiDetailUpdateUpdated", values: { versions } };
}

export function releaseNotes(update: AiLastUpdate, language: string): string {
  if (language.startsWith("bg") && update.notes_bg) return update.notes_bg;
  return update.notes_en ?? "";
}
