// What crosses the wire: the form an element is created in, records read
// from the service made whole, and the join acknowledgement normalised.
import { round1 } from "./geometry";
import { MAX_TEXT_LENGTH, type BoardElement, type ElementType } from "./types";

const TYPES: readonly ElementType[] = ["freehand", "rect", "ellipse", "line", "arrow", "text", "note", "image"];

export function toWire(el: BoardElement): Record<string, unknown> {
  const wire: Record<string, unknown> = {
    element_id: el.element_id,
    type: el.type,
    x: round1(el.x),
    y: round1(el.y),
    w: round1(el.w),
    h: round1(el.h),
    stroke: el.stroke ?? null,
    fill: el.fill ?? null,
    stroke_width: el.stroke_width,
    opacity: el.opacity,
    font_size: el.font_size,
    rotation: el.rotation,
    z: el.z,
  };
  if (el.points) wire.points = el.points.map(round1);
  if (el.text !== undefined) wire.text = el.text.slice(0, MAX_TEXT_LENGTH);
  if (el.image_key !== undefined) wire.image_key = el.image_key;
  if (el.image_mime !== undefined) wire.image_mime = el.image_mime;
  return wire;
}

const num = (v: unknown, fallback: number): number => (typeof v === "number" && Number.isFinite(v) ? v : fallback);
const textOrNull = (v: unknown): string | null => (typeof v === "string" ? v : null);

// A record from the service or another person, or null when it is no element.
export function readElement(raw: unknown): BoardElement | null {
  if (!raw || typeof raw !== "object") return null;
  const r = raw as Record<string, unknown>;
  if (typeof r.element_id !== "string" || r.element_id === "") return null;
  if (!TYPES.includes(r.type as ElementType)) return null;
  const el: BoardElement = {
    element_id: r.element_id,
    type: r.type as ElementType,
    x: num(r.x, 0),
    y: num(r.y, 0),
    w: num(r.w, 0),
    h: num(r.h, 0),
    stroke: textOrNull(r.stroke),
    fill: textOrNull(r.fill),
    stroke_width: num(r.stroke_width, 3),
    opacity: num(r.opacity, 1),
    font_size: num(r.font_size, 18),
    rotation: num(r.rotation, 0),
    z: num(r.z, 0),
  };
  if (Array.isArray(r.points)) el.points = r.points.filter((p): p is number => typeof p === "number" && Number.isFinite(p));
  if (typeof r.text === "string") el.text = r.text;
  if (typeof r.image_key === "string") el.image_key = r.image_key;
  if (r.image_mime !== undefined) el.image_mime = textOrNull(r.image_mime);
  if (typeof r.created_at === "string") el.created_at = r.created_at;
  if (typeof r.updated_at === "string") el.updated_at = r.updated_at;
  if (r.deleted_at !== undefined) el.deleted_at = textOrNull(r.deleted_at);
  return el;
}

export function readElements(raw: unknown): BoardElement[] {
  if (!Array.isArray(raw)) return [];
  return raw.map(readElement).filter((el): el is BoardElement => el !== null);
}

export type Participant = { actorId: string; actorName: string; [key: string]: unknown };

export type JoinAck = {
  ok: boolean;
  boardId: string | null;
  canWrite: boolean;
  participants?: Participant[];
  retry: boolean;
};

export function parseJoinAck(answer: unknown): JoinAck {
  const a = answer && typeof answer === "object" ? (answer as Record<string, unknown>) : {};
  const ok = a.ok === true;
  const ack: JoinAck = {
    ok,
    boardId: typeof a.boardId === "string" ? a.boardId : null,
    canWrite: ok && a.canWrite === true,
    retry: a.retry === true,
  };
  if (Array.isArray(a.participants)) ack.participants = a.participants as Participant[];
  return ack;
}
