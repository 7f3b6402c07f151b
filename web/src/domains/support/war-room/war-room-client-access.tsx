// `WarRoomClientAccess`: whether the room's client may take part, who of
// them holds a seat (watching or drawing), and seating or unseating them.
// Each action is one request; a refusal shows the service's message.
import { useState } from "react";

import {
  useCreateWarRoomSeat,
  useEnableWarRoomClientParticipation,
  useRevokeWarRoomSeat,
  useSeatableContacts,
  useWarRoomSeats,
} from "../../../api/resources/clients/war-rooms";
import { cn } from "../../../lib/cn";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { buttonPrimary, buttonSecondary, chip } from "../../../ui/design/recipes";
import { activeSeats, seatableContacts } from "./client-seats";
import { runRoomAction } from "./room-action";
import { isRoomOpen, type WarRoomView } from "./war-room-record";

export type WarRoomClientAccessProps = { room: WarRoomView; canEdit: boolean };

const small = "h-7 px-2 text-xs";

export function WarRoomClientAccess({ room, canEdit }: WarRoomClientAccessProps) {
  const enable = useEnableWarRoomClientParticipation();
  const clientName = room.clientName || "the client";
  const open = isRoomOpen(room);
  return (
    <section className="flex flex-col gap-2" aria-label="The client in this room">
      <h3 className="text-sm font-semibold">The client in this room</h3>
      {!room.clientId ? (
        <p className="text-sm text-muted-foreground">This room is about a record with no client, so there is nobody to bring in.</p>
      ) : !room.clientParticipationEnabled ? (
        <>
          <p className="text-sm text-muted-foreground">
            {"Off. Turning it on lets you name people from "}
            {clientName}
            {" who may join — each one individually, and only the ones you name. They get a shared canvas and this room’s milestones; they never see the team’s own canvas, the internal thread, or who joined and left."}
          </p>
          {canEdit ? (
            <div>
              <button
                type="button"
                className={buttonPrimary}
                disabled={enable.isPending || !open}
                onClick={() => void runRoomAction(() => enable.mutateAsync({ id: room.id }), "The client can now be brought into this room")}
              >
                Let the client in
              </button>
            </div>
          ) : null}
        </>
      ) : (
        <SeatsPanel room={room} canEdit={canEdit} clientName={clientName} open={open} />
      )}
    </section>
  );
}

function SeatsPanel({ room, canEdit, clientName, open }: { room: WarRoomView; canEdit: boolean; clientName: string; open: boolean }) {
  const seatsQuery = useWarRoomSeats(room.id);
  const revoke = useRevokeWarRoomSeat();
  const [picking, setPicking] = useState(false);
  const seats = activeSeats(seatsQuery.data);
  return (
    <div className="flex flex-col gap-2">
      {seats.length === 0 ? (
        <p className="text-sm text-muted-foreground">{`Nobody from ${clientName} has a seat yet.`}</p>
      ) : (
        <ul className="flex flex-col divide-y divide-border rounded-md border border-border">
          {seats.map((seat) => (
            <li key={seat.id} className="flex items-center gap-3 px-3 py-2" data-seat={seat.contactId}>
              <div className="min-w-0 flex-1">
                <p className="truncate text-sm font-medium">{seat.name}</p>
                <p className="truncate text-xs text-muted-foreground">
                  {seat.email}
                  {seat.roleLabel ? ` · ${seat.roleLabel}` : ""}
                </p>
              </div>
              <span className={cn(chip.sm, seat.canWrite && "border-primary/30 bg-primary/10 text-primary")}>{seat.canWrite ? "Can draw" : "Watching"}</span>
              {canEdit ? (
                <Tooltip content="Take this seat away">
                  <button
                    type="button"
                    className={cn(buttonSecondary, small)}
                    disabled={revoke.isPending}
                    onClick={() => void runRoomAction(() => revoke.mutateAsync({ id: room.id, seatId: seat.id }), `${seat.name} no longer has a seat`)}
                  >
                    Remove
                  </button>
                </Tooltip>
              ) : null}
            </li>
          ))}
        </ul>
      )}
      {canEdit && open ? (
        <div>
          <button type="button" className={buttonSecondary} aria-expanded={picking} onClick={() => setPicking((p) => !p)}>
            {picking ? "Done" : "Bring someone in"}
          </button>
        </div>
      ) : null}
      {canEdit && open && picking ? <ContactPicker room={room} seatedContactIds={new Set(seats.map((s) => s.contactId))} /> : null}
    </div>
  );
}

function ContactPicker({ room, seatedContactIds }: { room: WarRoomView; seatedContactIds: ReadonlySet<string> }) {
  const contactsQuery = useSeatableContacts(room.clientId, true);
  const seat = useCreateWarRoomSeat();
  if (contactsQuery.isLoading) return <p className="text-sm text-muted-foreground">Loading…</p>;
  const contacts = seatableContacts(contactsQuery.data);
  if (contacts.length === 0) return <p className="text-sm text-muted-foreground">This client has no contacts recorded.</p>;
  const place = (contactId: string, name: string, canWrite: boolean) =>
    void runRoomAction(
      () => seat.mutateAsync({ id: room.id, data: canWrite ? { contact_id: contactId, can_write: true } : { contact_id: contactId } }),
      canWrite ? `${name} can now draw in this room` : `${name} can now watch this room`,
    );
  return (
    <ul className="flex flex-col divide-y divide-border rounded-md border border-border" aria-label="Contacts">
      {contacts.map((c) => (
        <li key={c.contactId} className="flex items-center gap-3 px-3 py-2" data-contact={c.contactId}>
          <div className="min-w-0 flex-1">
            <p className="truncate text-sm">{c.name}</p>
            {!c.eligible && c.blocker ? <p className="text-xs text-muted-foreground">{c.blocker}</p> : null}
          </div>
          {seatedContactIds.has(c.contactId) ? (
            <span className={chip.sm}>Already in</span>
          ) : (
            <>
              <button type="button" className={cn(buttonSecondary, small)} disabled={!c.eligible || seat.isPending} onClick={() => place(c.contactId, c.name, false)}>
                Watch
              </button>
              <button type="button" className={cn(buttonSecondary, small)} disabled={!c.eligible || seat.isPending} onClick={() => place(c.contactId, c.name, true)}>
                Draw
              </button>
            </>
          )}
        </li>
      ))}
    </ul>
  );
}
