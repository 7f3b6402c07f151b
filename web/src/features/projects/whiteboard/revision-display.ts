// What the revisions panel reads and shows, kept apart from the components:
// the list reply, a revision's status, its time, the snapshot request, the
// panel's remembered collapsed state and how a preview fits its box.
import { format, isValid, parseISO } from "date-fns";

import type { WhiteboardRevision } from "../../../api/records/work";
import { dateLocale } from "../../../lib/date-locale";
import type { Rect, Viewport } from "../../../domains/whiteboard/engine/types";

export const REVISION_LIST_PARAMS = { limit: 50 } as const;

export const COLLAPSED_STORAGE_KEY = "corvane_wb_revisions_collapsed";
export const NARROW_WINDOW_QUERY = "(max-width: 1023.98px)";

const EMPTY = "—";

export type RevisionList = { revisions: WhiteboardRevision[]; hasMore: boolean };

export function readRevisionList(reply: unknown): RevisionList {
  const body = reply && typeof reply === "object" ? (reply as { data?: unknown; has_more?: unknown }) : {};
  return {
    revisions: Array.isArray(body.data) ? (body.data as WhiteboardRevision[]) : [],
    hasMore: body.has_more === true,
  };
}

export type RevisionTone = "pending" | "approved" | "rejected" | "draft";

export function revisionTone(status: unknown): RevisionTone {
  if (status === "pending_approval") return "pending";
  if (status === "approved") return "approved";
  if (status === "rejected") return "rejected";
  return "draft";
}

// "MMM d, yyyy HH:mm" in the interface language; a value that is not a date
// is shown as it came, so nothing the service sent is hidden.
export function formatRevisionTime(value: string | null | undefined): string {
  if (value === null || value === undefined || value === "") return EMPTY;
  const date = parseISO(value);
  if (!isValid(date)) return value;
  return format(date, "MMM d, yyyy HH:mm", { locale: dateLocale() });
}

export const orDash = (value: string | null | undefined): string => (value ? value : EMPTY);

const known = (value: string | null | undefined): string | null => (value && value.trim() !== "" ? value : null);

// A translation key and its values; the card translates it.
export type RevisionText = { key: string; values: Record<string, string | number> };

// The client's decision as one line, saying only what is known: without a
// name or a date the line leaves that part out, without both it is left out
// (the status chip already says it).
export function approvalLine(revision: WhiteboardRevision, tone: RevisionTone): RevisionText | null {
  const approval = revision.approval;
  if (!approval || tone === "draft") return null;
  if (tone === "pending") {
    const sent = known(approval.requested_at);
    return sent ? { key: "whiteboardApprovalPending", values: { date: formatRevisionTime(sent) } } : { key: "whiteboardApprovalPendingNoDate", values: {} };
  }
  const stem = tone === "approved" ? "whiteboardApprovalApproved" : "whiteboardApprovalRejected";
  const name = known(approval.approver_name);
  const decided = known(approval.decision_at);
  if (name && decided) return { key: stem, values: { name, date: formatRevisionTime(decided) } };
  if (name) return { key: `${stem}NoDate`, values: { name } };
  if (decided) return { key: `${stem}NoName`, values: { date: formatRevisionTime(decided) } };
  return null;
}

// How many elements the revision froze and, when known, who froze it.
export function revisionMeta(revision: WhiteboardRevision): { elements: RevisionText; author: string | null } {
  return {
    elements: { key: "whiteboardRevisionElements", values: { count: revision.element_count ?? 0 } },
    author: known(revision.created_by_name),
  };
}

export type SnapshotForm = { title: string; note: string; requestApproval: boolean };

export const EMPTY_SNAPSHOT_FORM: SnapshotForm = { title: "", note: "", requestApproval: false };
export const TITLE_MAX = 160;
export const NOTE_MAX = 2000;

// Only fields that hold a value; approval only where there is a client to ask.
export function snapshotRequest(form: SnapshotForm, hasClient: boolean): { title?: string; note?: string; request_approval: boolean } {
  const title = form.title.trim();
  const note = form.note.trim();
  return {
    ...(title ? { title } : {}),
    ...(note ? { note } : {}),
    request_approval: hasClient && form.requestApproval,
  };
}

type StorageLike = Pick<Storage, "getItem" | "setItem">;

function storage(): StorageLike | null {
  try {
    return globalThis.localStorage ?? null;
  } catch {
    return null;
  }
}

function narrowWindow(): boolean {
  try {
    return typeof window.matchMedia === "function" && window.matchMedia(NARROW_WINDOW_QUERY).matches;
  } catch {
    return false;
  }
}

// The stored choice, else collapsed on narrow windows only.
export function readCollapsed(store: StorageLike | null = storage(), narrow: () => boolean = narrowWindow): boolean {
  let kept: string | null = null;
  try {
    kept = store?.getItem(COLLAPSED_STORAGE_KEY) ?? null;
  } catch {
    kept = null;
  }
  if (kept === "1") return true;
  if (kept === "0") return false;
  return narrow();
}

export function writeCollapsed(collapsed: boolean, store: StorageLike | null = storage()): void {
  try {
    store?.setItem(COLLAPSED_STORAGE_KEY, collapsed ? "1" : "0");
  } catch {
    // A full or refused storage only costs the remembered choice.
  }
}

const PREVIEW_MARGIN = 12;

// Centres the drawing in the box, shrunk to leave the margin on every side
// but never enlarged; without a drawing the origin stays at the corner.
export function previewViewport(bounds: Rect | null, width: number, height: number): Viewport {
  if (!bounds || !(bounds.w > 0) || !(bounds.h > 0)) return { x: 0, y: 0, scale: 1 };
  const scale = Math.min(1, (width - 2 * PREVIEW_MARGIN) / bounds.w, (height - 2 * PREVIEW_MARGIN) / bounds.h);
  return {
    x: width / 2 - (bounds.x + bounds.w / 2) * scale,
    y: height / 2 - (bounds.y + bounds.h / 2) * scale,
    scale,
  };
}
