// `WarRoomModal`: one war room, in its room setup view or its action centre.
// The live channel is entered while the modal shows the room and left when
// it closes or shows another. The view, board and thread chosen are kept
// for the room they were chosen in; the drafts start empty at each opening.
import { Siren } from "lucide-react";
import { useMemo, useState } from "react";

import { useWarRoom } from "../../../api/resources/clients/war-rooms";
import { cn } from "../../../lib/cn";
import { useAuthStore } from "../../../stores/auth-store";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { chip } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { RadioSegments } from "../../../ui/widgets/radio-segments";
import { ActionCentreView, type ThreadKind } from "./action-centre-view";
import type { RoomDrafts } from "./room-controls";
import { RoomSetupView } from "./room-setup-view";
import { useWarRoomPresence, type WarRoomPresence } from "./use-war-room-presence";
import type { WarRoomBoardKind } from "./war-room-board-transport";
import { isRoomOpen, ownParticipant, readWarRoom, type WarRoomView } from "./war-room-record";

export type WarRoomModalProps = { roomId: string | null; open: boolean; onClose: () => void; canEdit?: boolean };

type ViewKind = "setup" | "action";
type Choice = { roomId: string | null; view: ViewKind; board: WarRoomBoardKind; thread: ThreadKind };
const EMPTY_DRAFTS: RoomDrafts = { role: null, team: null, summary: "" };

export function WarRoomModal({ roomId, open, onClose, canEdit = false }: WarRoomModalProps) {
  const [choice, setChoice] = useState<Choice>({ roomId, view: "setup", board: "team", thread: "team" });
  const current: Choice = choice.roomId === roomId ? choice : { roomId, view: "setup", board: "team", thread: "team" };
  const choose = (next: Partial<Choice>) => setChoice({ ...current, ...next });
  const query = useWarRoom(open ? roomId : null);
  const room = useMemo(() => (query.data ? readWarRoom(query.data) : null), [query.data]);
  const presence = useWarRoomPresence(roomId, open && Boolean(roomId));

  return (
    <Modal
      open={open}
      onClose={onClose}
      size="2xl"
      title={room?.title || "War room"}
      header={<RoomHeader room={room} />}
      headerBelow={
        <div className="px-5 pb-3">
          <RadioSegments
            ariaLabel="View"
            options={[
              { value: "setup", label: "Room setup" },
              { value: "action", label: "Action centre" },
            ]}
            value={current.view}
            onChange={(view) => choose({ view })}
          />
        </div>
      }
      closeOnEscape={current.view !== "action"}
    >
      {!room ? (
        query.isError ? (
          <p className="text-sm text-destructive">This war room could not be loaded. You may not have access to it, or it may have been deleted.</p>
        ) : (
          <p className="text-sm text-muted-foreground">Loading…</p>
        )
      ) : (
        <RoomBody key={room.id} room={room} canEdit={canEdit} presence={presence} choice={current} choose={choose} />
      )}
    </Modal>
  );
}

type RoomBodyProps = { room: WarRoomView; canEdit: boolean; presence: WarRoomPresence; choice: Choice; choose: (c: Partial<Choice>) => void };

// Mounted afresh at each opening (the modal's body goes with it), so the
// drafts start empty every time.
function RoomBody({ room, canEdit, presence, choice, choose }: RoomBodyProps) {
  const [drafts, setDrafts] = useState<RoomDrafts>(EMPTY_DRAFTS);
  const employee = useAuthStore((s) => s.employee);
  const own = ownParticipant(room, {
    platformUserId: employee?.platform_user_id ? String(employee.platform_user_id) : "",
    employeeId: employee?.id ? String(employee.id) : "",
  });
  if (choice.view === "action") {
    return (
      <ActionCentreView
        room={room}
        canEdit={canEdit}
        presence={presence}
        board={choice.board}
        thread={choice.thread}
        onBoard={(board) => choose({ board })}
        onThread={(thread) => choose({ thread })}
        onBack={() => choose({ view: "setup" })}
      />
    );
  }
  return (
    <RoomSetupView
      room={room}
      own={own}
      canEdit={canEdit}
      presence={presence}
      sendTyping={presence.sendTyping}
      drafts={drafts}
      onDrafts={(d) => setDrafts((old) => ({ ...old, ...d }))}
    />
  );
}

function RoomHeader({ room }: { room: WarRoomView | null }) {
  if (!room) return <h2 className="text-lg font-semibold">War room</h2>;
  const open = isRoomOpen(room);
  const subjectTip = room.subjectTitle ? `${room.subjectNumber} — ${room.subjectTitle}` : room.subjectNumber;
  return (
    <div className="flex min-w-0 flex-col gap-2">
      <h2 className="truncate text-lg font-semibold">{room.title || "War room"}</h2>
      <div className="flex flex-wrap items-center gap-1.5">
        <span className={cn(chip.sm, open ? "border-destructive/30 bg-destructive/10 text-destructive" : "text-muted-foreground")} data-room-status={room.status}>
          <Siren aria-hidden="true" className="h-3 w-3" />
          {open ? "Open" : "Closed"}
        </span>
        {room.roomNumber ? <span className={cn(chip.sm, "font-mono")}>{room.roomNumber}</span> : null}
        {room.subjectNumber ? (
          <Tooltip content={subjectTip}>
            <span className={chip.sm}>{`on ${room.subjectNumber}`}</span>
          </Tooltip>
        ) : null}
        {room.severity ? <span className={chip.sm}>{room.severity.toUpperCase()}</span> : null}
      </div>
    </div>
  );
}
