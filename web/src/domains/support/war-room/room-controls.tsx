// The room setup view's controls: the join box (join, change role, leave)
// and the closing box (close with a summary, or the summary and reopening).
// Each button is one request; the service decides what it accepts.
import { useRef } from "react";

import { useCloseWarRoom, useJoinWarRoom, useLeaveWarRoom, useReopenWarRoom } from "../../../api/resources/clients/war-rooms";
import { cn } from "../../../lib/cn";
import { buttonDanger, buttonPrimary, buttonSecondary, field } from "../../../ui/design/recipes";
import { runRoomAction } from "./room-action";
import { isRoomOpen, type RoomParticipant, type WarRoomView } from "./war-room-record";

export type RoomDrafts = { role: string | null; team: string | null; summary: string };

export const TYPING_SIGNAL_GAP_MS = 1500;

type JoinBoxProps = { room: WarRoomView; own: RoomParticipant | null; drafts: RoomDrafts; onDrafts: (d: Partial<RoomDrafts>) => void };

export function JoinBox({ room, own, drafts, onDrafts }: JoinBoxProps) {
  const join = useJoinWarRoom();
  const leave = useLeaveWarRoom();
  const role = drafts.role ?? own?.roleKey ?? "";
  const team = drafts.team ?? own?.teamKey ?? "";
  const submit = () => {
    const data: Record<string, string> = {};
    if (role) data.role_key = role;
    if (team) data.team_key = team;
    void runRoomAction(() => join.mutateAsync({ id: room.id, data }), own ? "Role updated" : "Joined the war room");
  };
  return (
    <section className="flex flex-col gap-2 rounded-md border border-border p-3" aria-label={own ? "Your role" : "Join this room"}>
      <h3 className="text-sm font-semibold">{own ? "Your role" : "Join this room"}</h3>
      <div className="flex flex-wrap items-end gap-3">
        <label className="flex min-w-[12rem] flex-col gap-1 text-xs font-medium">
          Role
          <select className={field} aria-label="Role" value={role} onChange={(e) => onDrafts({ role: e.target.value })}>
            <option value="">{room.requireRoleOnJoin ? "Pick a role…" : "No role"}</option>
            {room.roles.map((r) => (
              <option key={r.key} value={r.key}>
                {r.isSingleHolder ? `${r.label} (one only)` : r.label}
              </option>
            ))}
          </select>
        </label>
        {room.teams.length > 0 ? (
          <label className="flex min-w-[10rem] flex-col gap-1 text-xs font-medium">
            Team
            <select className={field} aria-label="Team" value={team} onChange={(e) => onDrafts({ team: e.target.value })}>
              <option value="">No team</option>
              {room.teams.map((t) => (
                <option key={t.key} value={t.key}>
                  {t.label}
                </option>
              ))}
            </select>
          </label>
        ) : null}
        <button type="button" className={buttonPrimary} disabled={join.isPending} onClick={submit}>
          {own ? "Update" : "Join"}
        </button>
        {own ? (
          <button
            type="button"
            className={buttonSecondary}
            disabled={leave.isPending}
            onClick={() => void runRoomAction(() => leave.mutateAsync(room.id), "You left the room")}
          >
            Leave
          </button>
        ) : null}
      </div>
    </section>
  );
}

type ClosingBoxProps = { room: WarRoomView; canEdit: boolean; summary: string; onSummary: (s: string) => void; sendTyping: () => void };

export function ClosingBox({ room, canEdit, summary, onSummary, sendTyping }: ClosingBoxProps) {
  const close = useCloseWarRoom();
  const reopen = useReopenWarRoom();
  const lastTyping = useRef(0);
  if (isRoomOpen(room)) {
    if (!canEdit) return null;
    const onType = (value: string) => {
      onSummary(value);
      const now = Date.now();
      if (now - lastTyping.current >= TYPING_SIGNAL_GAP_MS) {
        lastTyping.current = now;
        sendTyping();
      }
    };
    return (
      <section className="flex flex-col gap-2 rounded-md border border-border p-3" aria-label="Close this room">
        <h3 className="text-sm font-semibold">Close this room</h3>
        <textarea
          className={cn(field, "h-auto py-2")}
          rows={2}
          value={summary}
          aria-label="Close summary"
          placeholder="What happened, in a sentence — this is what the timeline is worth keeping for."
          onChange={(e) => onType(e.target.value)}
        />
        <div>
          <button
            type="button"
            className={buttonDanger}
            disabled={close.isPending}
            onClick={() => {
              const text = summary.trim();
              void runRoomAction(() => close.mutateAsync({ id: room.id, close_summary: text === "" ? undefined : text }), "War room closed");
            }}
          >
            Close room
          </button>
        </div>
      </section>
    );
  }
  if (!canEdit && !room.closeSummary) return null;
  return (
    <section className="flex flex-col gap-2 rounded-md border border-border p-3" aria-label="Closed">
      {room.closeSummary ? <p className="whitespace-pre-wrap break-words text-sm" data-testid="war-room-close-summary">{room.closeSummary}</p> : null}
      {canEdit ? (
        <div>
          <button type="button" className={buttonSecondary} disabled={reopen.isPending} onClick={() => void runRoomAction(() => reopen.mutateAsync(room.id), "War room reopened")}>
            Reopen
          </button>
        </div>
      ) : null}
    </section>
  );
}
