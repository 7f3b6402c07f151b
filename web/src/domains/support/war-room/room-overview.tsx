// The room setup view's read-only blocks: the room's roles and teams, who
// is in the room, and its timeline of events.
import { useWarRoomEvents } from "../../../api/resources/clients/war-rooms";
import { chip } from "../../../ui/design/recipes";
import { formatSupportDate } from "../list-format";
import { presentParticipants, type WarRoomView } from "./war-room-record";

export function RolesAndTeams({ room }: { room: WarRoomView }) {
  return (
    <section className="flex flex-col gap-2" aria-label="Roles and teams in this room">
      <h3 className="text-sm font-semibold">Roles and teams in this room</h3>
      <p className="text-xs text-muted-foreground">
        {`Set by ${room.createdByName || "whoever opened the room"} when it was opened, and used only here. A role is a label people act on during the incident — it grants nothing.`}
      </p>
      <div className="grid gap-4 sm:grid-cols-2">
        <div>
          <h4 className="text-xs font-semibold uppercase tracking-wide text-muted-foreground">{`Roles (${room.roles.length})`}</h4>
          {room.roles.length === 0 ? (
            <p className="text-sm text-muted-foreground">No roles defined.</p>
          ) : (
            <ul className="mt-1 flex flex-col gap-1 text-sm">
              {room.roles.map((r) => (
                <li key={r.key}>
                  <span className="font-medium">{r.label}</span>
                  {r.isSingleHolder ? <span className="text-muted-foreground"> · one holder only</span> : null}
                  {r.description ? <span className="text-muted-foreground">{` — ${r.description}`}</span> : null}
                </li>
              ))}
            </ul>
          )}
        </div>
        <div>
          <h4 className="text-xs font-semibold uppercase tracking-wide text-muted-foreground">{`Teams (${room.teams.length})`}</h4>
          {room.teams.length === 0 ? (
            <p className="text-sm text-muted-foreground">No teams defined.</p>
          ) : (
            <ul className="mt-1 flex flex-col gap-1 text-sm">
              {room.teams.map((team) => (
                <li key={team.key}>{team.label}</li>
              ))}
            </ul>
          )}
        </div>
      </div>
      <p className="text-xs text-muted-foreground">{room.requireRoleOnJoin ? "Joining this room requires picking a role." : "A role is optional when joining this room."}</p>
    </section>
  );
}

export function InTheRoom({ room }: { room: WarRoomView }) {
  const present = presentParticipants(room);
  return (
    <section className="flex flex-col gap-2" aria-label="In the room">
      <h3 className="text-sm font-semibold">{`In the room (${present.length})`}</h3>
      {present.length === 0 ? (
        <p className="text-sm text-muted-foreground">Nobody has joined yet.</p>
      ) : (
        <ul className="flex flex-col divide-y divide-border rounded-md border border-border">
          {present.map((p, i) => (
            <li key={`${p.actorKind}:${p.actorId}:${i}`} className="flex items-center gap-2 px-3 py-2" data-participant={p.name}>
              <span className="min-w-0 flex-1 truncate text-sm">{p.name}</span>
              {p.roleLabel ? <span className={chip.sm}>{p.roleLabel}</span> : null}
              {p.teamLabel ? <span className={chip.sm}>{p.teamLabel}</span> : null}
              <span className={chip.sm}>{p.actorKind === "employee" ? "Team" : "Client"}</span>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}

type Raw = Record<string, unknown>;
const text = (v: unknown): string => (typeof v === "string" ? v : "");

export function RoomTimeline({ roomId }: { roomId: string }) {
  const events = useWarRoomEvents(roomId);
  const list = (Array.isArray(events.data) ? events.data : []).filter((e): e is Raw => Boolean(e) && typeof e === "object");
  return (
    <section className="flex flex-col gap-2" aria-label="Timeline">
      <h3 className="text-sm font-semibold">Timeline</h3>
      {list.length === 0 ? (
        <p className="text-sm text-muted-foreground">{events.isLoading ? "Loading…" : "Nothing recorded yet."}</p>
      ) : (
        <ol className="flex flex-col gap-1">
          {list.map((e, i) => (
            <li key={text(e._id) || i} className="flex gap-3 text-sm">
              <span className="w-32 shrink-0 font-mono text-xs leading-5 text-muted-foreground">{formatSupportDate(text(e.created_at), "dd MMM HH:mm")}</span>
              <span className="min-w-0 whitespace-pre-wrap break-words">{text(e.description) || text(e.action)}</span>
            </li>
          ))}
        </ol>
      )}
    </section>
  );
}
