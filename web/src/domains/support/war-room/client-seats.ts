// The client side's seats and seatable contacts as the access panel reads
// them. Pure.
export type WarRoomSeatView = { id: string; status: string; contactId: string; name: string; email: string; roleLabel: string; canWrite: boolean };
export type SeatableContact = { contactId: string; name: string; eligible: boolean; blocker: string };

type Raw = Record<string, unknown>;
const text = (v: unknown): string => (typeof v === "string" ? v : typeof v === "number" ? String(v) : "");
const rows = (v: unknown): Raw[] => (Array.isArray(v) ? v.filter((r): r is Raw => Boolean(r) && typeof r === "object") : []);

export function activeSeats(list: unknown): WarRoomSeatView[] {
  return rows(list)
    .map((r) => ({
      id: text(r._id) || text(r.id),
      status: text(r.status),
      contactId: text(r.contact_id),
      name: text(r.name),
      email: text(r.email),
      roleLabel: text(r.role_label),
      canWrite: r.can_write === true,
    }))
    .filter((s) => s.status === "active");
}

export function seatableContacts(list: unknown): SeatableContact[] {
  return rows(list).map((r) => ({ contactId: text(r.contact_id) || text(r._id), name: text(r.name), eligible: r.eligible === true, blocker: text(r.blocker) }));
}
