// The war-rooms tab's order: a stable sort of a copy by one field, reversed
// for "desc"; missing texts count as empty and texts compare in the user's
// locale. Pure.
import { activeParticipantCount, type WarRoomView } from "./war-room-record";

export type WarRoomSortField = "id" | "title" | "status" | "subject" | "client" | "people" | "created";
export type WarRoomSort = { field: WarRoomSortField; dir: "asc" | "desc" };

export const DEFAULT_WAR_ROOM_SORT: WarRoomSort = { field: "created", dir: "desc" };

const TEXT_OF: Record<Exclude<WarRoomSortField, "people">, (r: WarRoomView) => string> = {
  id: (r) => r.roomNumber,
  title: (r) => r.title,
  status: (r) => r.status,
  subject: (r) => r.subjectNumber,
  client: (r) => r.clientName,
  created: (r) => r.createdAt,
};

export function sortWarRooms(rooms: readonly WarRoomView[], sort: WarRoomSort, locale?: string): WarRoomView[] {
  const collator = new Intl.Collator(locale);
  const compare =
    sort.field === "people"
      ? (a: WarRoomView, b: WarRoomView) => activeParticipantCount(a) - activeParticipantCount(b)
      : (a: WarRoomView, b: WarRoomView) => collator.compare(TEXT_OF[sort.field as keyof typeof TEXT_OF](a), TEXT_OF[sort.field as keyof typeof TEXT_OF](b));
  const sign = sort.dir === "desc" ? -1 : 1;
  return rooms
    .map((room, index) => ({ room, index }))
    .sort((a, b) => sign * compare(a.room, b.room) || a.index - b.index)
    .map((x) => x.room);
}

// A click on the current field's header reverses it; another field starts ascending.
export function nextWarRoomSort(current: WarRoomSort, field: WarRoomSortField): WarRoomSort {
  if (current.field === field) return { field, dir: current.dir === "asc" ? "desc" : "asc" };
  return { field, dir: "asc" };
}
