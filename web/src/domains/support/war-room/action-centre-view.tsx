// The action centre: the room's board (the team's, or the one shared with
// the client) beside who is here and the room's threads.
import { cn } from "../../../lib/cn";
import { RadioSegments } from "../../../ui/widgets/radio-segments";
import { ConversationView } from "../../chat/view/conversation-view";
import { HereNow } from "./here-now";
import type { PresenceState } from "./presence-session";
import { WarRoomBoard } from "./war-room-board";
import type { WarRoomBoardKind } from "./war-room-board-transport";
import { WarRoomClientMessages } from "./war-room-client-messages";
import { hasClientSide, isRoomOpen, type WarRoomView } from "./war-room-record";

export type ThreadKind = "team" | "client";

export type ActionCentreViewProps = {
  room: WarRoomView;
  canEdit: boolean;
  presence: PresenceState;
  board: WarRoomBoardKind;
  thread: ThreadKind;
  onBoard: (b: WarRoomBoardKind) => void;
  onThread: (t: ThreadKind) => void;
  onBack: () => void;
};

export function ActionCentreView({ room, canEdit, presence, board, thread, onBoard, onThread, onBack }: ActionCentreViewProps) {
  const clientSide = hasClientSide(room);
  const open = isRoomOpen(room);
  const shownBoard: WarRoomBoardKind = clientSide ? board : "team";
  const shownThread: ThreadKind = clientSide ? thread : "team";
  return (
    <div className="flex flex-col gap-4 xl:h-[min(620px,64vh)] xl:flex-row">
      <div className="flex min-h-0 min-w-0 flex-1 flex-col gap-2">
        {clientSide ? (
          <RadioSegments
            ariaLabel="Board"
            options={[
              { value: "team", label: "Team canvas" },
              { value: "client", label: "Shared with client" },
            ]}
            value={shownBoard}
            onChange={onBoard}
          />
        ) : null}
        {shownBoard === "client" ? (
          <p className="text-xs text-muted-foreground">
            {open
              ? "Everyone you have let in can see this board. Whether each of them can draw was decided when you seated them."
              : "This room is closed, so nobody you let in can reach this board any more. You can read it, but not draw on it."}
          </p>
        ) : null}
        <WarRoomBoard
          key={`${room.id}:${shownBoard}`}
          roomId={room.id}
          board={shownBoard}
          boardSubjectId={room.clientSubjectId || undefined}
          canWrite={canEdit && (shownBoard === "team" || open)}
          fill
        />
      </div>
      <aside className="flex min-h-0 flex-col gap-3 xl:w-[380px] xl:shrink-0">
        <HereNow presence={presence} compact />
        <div className={cn("flex min-h-[320px] flex-1 flex-col overflow-hidden rounded-md border border-border")}>
          {clientSide ? (
            <div className="border-b border-border p-2">
              <RadioSegments
                ariaLabel="Thread"
                options={[
                  { value: "team", label: "Team" },
                  { value: "client", label: "With client" },
                ]}
                value={shownThread}
                onChange={onThread}
              />
            </div>
          ) : null}
          {shownThread === "client" ? (
            <WarRoomClientMessages roomId={room.id} canWrite={canEdit && open} closed={!open} />
          ) : room.conversationId ? (
            <ConversationView conversationId={room.conversationId} fallbackTitle={room.title} fallbackKind="war_room" onBack={onBack} />
          ) : (
            <p className="p-3 text-sm text-muted-foreground">This room has no conversation. Rooms opened before chat was wired in do not have one.</p>
          )}
        </div>
      </aside>
    </div>
  );
}
