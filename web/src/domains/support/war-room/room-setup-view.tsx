// The room setup view: roles and teams, the client's access, joining,
// who is here now and in the room, the timeline and closing.
import type { PresenceState } from "./presence-session";
import { ClosingBox, JoinBox, type RoomDrafts } from "./room-controls";
import { InTheRoom, RolesAndTeams, RoomTimeline } from "./room-overview";
import { HereNow } from "./here-now";
import { WarRoomClientAccess } from "./war-room-client-access";
import { isRoomOpen, type RoomParticipant, type WarRoomView } from "./war-room-record";

export type RoomSetupViewProps = {
  room: WarRoomView;
  own: RoomParticipant | null;
  canEdit: boolean;
  presence: PresenceState;
  sendTyping: () => void;
  drafts: RoomDrafts;
  onDrafts: (d: Partial<RoomDrafts>) => void;
};

export function RoomSetupView({ room, own, canEdit, presence, sendTyping, drafts, onDrafts }: RoomSetupViewProps) {
  return (
    <div className="flex flex-col gap-5">
      <RolesAndTeams room={room} />
      <WarRoomClientAccess room={room} canEdit={canEdit} />
      {isRoomOpen(room) && canEdit ? <JoinBox room={room} own={own} drafts={drafts} onDrafts={onDrafts} /> : null}
      <HereNow presence={presence} />
      <InTheRoom room={room} />
      <RoomTimeline roomId={room.id} />
      <ClosingBox room={room} canEdit={canEdit} summary={drafts.summary} onSummary={(summary) => onDrafts({ summary })} sendTyping={sendTyping} />
    </div>
  );
}
