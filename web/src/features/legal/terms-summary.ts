// What the legal page says about the terms the user accepted: the summary
// line's versions and, for the three accepted documents, whether the
// accepted version is the current one.
import type { TermsStatus } from "../../api/records/replies";

export const ACCEPTED_DOCUMENTS = ["tos", "privacy", "dpa"] as const;
export type AcceptedDocument = (typeof ACCEPTED_DOCUMENTS)[number];

function text(value: unknown): string | null {
  return typeof value === "string" && value !== "" ? value : null;
}

export function acceptedVersion(status: TermsStatus, key: AcceptedDocument): string {
  return text(status[`${key}_version_accepted`]) ?? "—";
}

export type AcceptanceDot = { current: boolean; version: string };

// Current: the accepted version is the required one; the dot then names the
// accepted version, otherwise the one now required.
export function acceptanceDot(status: TermsStatus | undefined, key: string): AcceptanceDot | null {
  if (!status || !(ACCEPTED_DOCUMENTS as readonly string[]).includes(key)) return null;
  const accepted = text(status[`${key}_version_accepted`]);
  const required = text(status[`${key}_version_required`]);
  const current = accepted !== null && accepted === required;
  return { current, version: (current ? accepted : required) ?? "—" };
}

export type NoticeState = "acknowledged" | "required" | "informational";

export function noticeState(notice: Record<string, unknown>): NoticeState {
  if (notice.requires_ack !== true) return "informational";
  return notice.acknowledged === true ? "acknowledged" : "required";
}
