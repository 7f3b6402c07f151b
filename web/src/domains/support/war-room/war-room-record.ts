// A war room as the screens read it: every field the modal, its panels and
// the war-rooms tab use, with the shapes the service may send settled here
// once (`id` or `_id`, `participants` or, from older records, `seats`). Pure.

export type RoomRole = { key: string; label: string; isSingleHolder: boolean; description: string };
export type RoomTeam = { key: string; label: string };

export type RoomParticipant = {
  actorKind: string;
  actorId: string;
  employeeId: string;
  name: string;
  roleKey: string;
  roleLabel: string;
  teamKey: string;
  teamLabel: string;
  leftAt: string | null;
};

export type WarRoomView = {
  id: string;
  title: string;
  status: string;
  roomNumber: string;
  subjectNumber: string;
  subjectTitle: string;
  severity: string;
  roles: RoomRole[];
  teams: RoomTeam[];
  requireRoleOnJoin: boolean;
  createdByName: string;
  participants: RoomParticipant[];
  conversationId: string;
  clientParticipationEnabled: boolean;
  clientSubjectId: string;
  clientId: string;
  clientName: string;
  closeSummary: string;
  createdAt: string;
};

type Raw = Record<string, unknown>;

const text = (v: unknown): string => (typeof v === "string" ? v : typeof v === "number" ? String(v) : "");
const idOf = (v: unknown): string => {
  if (v && typeof v === "object") return text((v as Raw)._id) || text((v as Raw).id);
  return text(v);
};
const rows = (v: unknown): Raw[] => (Array.isArray(v) ? v.filter((r): r is Raw => Boolean(r) && typeof r === "object") : []);

function participantOf(r: Raw): RoomParticipant {
  const employeeId = idOf(r.employee_id);
  return {
    actorKind: text(r.actor_kind) || "employee",
    actorId: idOf(r.actor_id) || idOf(r.user_id) || employeeId,
    employeeId,
    name: text(r.name) || text(r.actor_name) || text(r.employee_name),
    roleKey: text(r.role_key),
    roleLabel: text(r.role_label),
    teamKey: text(r.team_key),
    teamLabel: text(r.team_label),
    leftAt: text(r.left_at) || null,
  };
}

export function readWarRoom(raw: unknown): WarRoomView {
  const r: Raw = raw && typeof raw === "object" ? (raw as Raw) : {};
  const people = Array.isArray(r.participants) ? r.participants : r.seats;
  return {
    id: idOf(r),
    title: text(r.title),
    status: text(r.status),
    roomNumber: text(r.room_number),
    subjectNumber: text(r.subject_number),
    subjectTitle: text(r.subject_title),
    severity: text(r.severity),
    roles: rows(r.roles).map((x) => ({ key: text(x.key), label: text(x.label) || text(x.key), isSingleHolder: x.is_single_holder === true, description: text(x.description) })),
    teams: rows(r.teams).map((x) => ({ key: text(x.key), label: text(x.label) || text(x.key) })),
    requireRoleOnJoin: r.require_role_on_join === true,
    createdByName: text(r.created_by_name),
    participants: rows(people).map(participantOf),
    conversationId: idOf(r.conversation_id),
    clientParticipationEnabled: r.client_participation_enabled === true,
    clientSubjectId: idOf(r.client_participation_subject_id),
    clientId: idOf(r.client_id),
    clientName: text(r.client_name),
    closeSummary: text(r.close_summary),
    createdAt: text(r.created_at),
  };
}

export const isRoomOpen = (room: Pick<WarRoomView, "status">): boolean => room.status === "open";

export const presentParticipants = (room: Pick<WarRoomView, "participants">): RoomParticipant[] => room.participants.filter((p) => !p.leftAt);

export const activeParticipantCount = (room: Pick<WarRoomView, "participants">): number => presentParticipants(room).length;

// The signed-in employee's own present participant. The service names an
// employee by the platform user; a record read from seats may name only the
// employee, which counts as well.
export function ownParticipant(room: Pick<WarRoomView, "participants">, me: { platformUserId: string; employeeId: string }): RoomParticipant | null {
  return (
    presentParticipants(room).find(
      (p) => p.actorKind === "employee" && ((me.platformUserId !== "" && p.actorId === me.platformUserId) || (me.employeeId !== "" && p.employeeId === me.employeeId)),
    ) ?? null
  );
}

// The client-facing side exists once participation is on and the service
// gave it its own key.
export const hasClientSide = (room: Pick<WarRoomView, "clientParticipationEnabled" | "clientSubjectId">): boolean =>
  room.clientParticipationEnabled && room.clientSubjectId !== "";
