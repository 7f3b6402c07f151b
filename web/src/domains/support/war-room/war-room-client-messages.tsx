// `WarRoomClientMessages`: the thread the room's staff share with the
// seated client contacts. Messages arrive from the list (refetched every
// minute), from one's own post and from the live channel, and are kept once
// each by `_id`. Bodies come from clients and are drawn as text only.
import { useQueryClient } from "@tanstack/react-query";
import { useEffect, useMemo, useRef, useState, type FormEvent } from "react";

import { usePostWarRoomClientMessage, useWarRoomClientMessages, warRoomClientMessageKeys } from "../../../api/resources/clients/war-rooms";
import { cn } from "../../../lib/cn";
import { getSocket } from "../../../realtime/socket";
import { buttonPrimary, field } from "../../../ui/design/recipes";
import { toast } from "../../../ui/toast/toast-store";
import { mergeClientMessage, readClientMessages } from "./client-messages";

export type WarRoomClientMessagesProps = { roomId: string; canWrite: boolean; closed: boolean };

export const CLIENT_MESSAGE_MAX = 4000;

export function WarRoomClientMessages({ roomId, canWrite, closed }: WarRoomClientMessagesProps) {
  const queryClient = useQueryClient();
  const query = useWarRoomClientMessages(roomId);
  const post = usePostWarRoomClientMessage();
  const [draft, setDraft] = useState("");
  const listRef = useRef<HTMLDivElement | null>(null);
  const messages = useMemo(() => readClientMessages(query.data), [query.data]);

  useEffect(() => {
    const key = [...warRoomClientMessageKeys.all, roomId];
    const socket = getSocket();
    const onMessage = (payload: unknown) => {
      const p = payload && typeof payload === "object" ? (payload as { roomId?: unknown; message?: unknown }) : null;
      if (!p || String(p.roomId ?? "") !== roomId) return;
      queryClient.setQueryData<unknown>(key, (old: unknown) => mergeClientMessage(old === undefined ? undefined : readClientMessages(old), p.message));
    };
    socket.on("war-room:message", onMessage);
    return () => {
      socket.off("war-room:message", onMessage);
    };
  }, [roomId, queryClient]);

  useEffect(() => {
    const el = listRef.current;
    if (el) el.scrollTop = el.scrollHeight;
  }, [messages.length]);

  const send = async (event: FormEvent) => {
    event.preventDefault();
    const body = draft.trim();
    if (body === "" || post.isPending) return;
    try {
      const stored = await post.mutateAsync({ id: roomId, body });
      queryClient.setQueryData<unknown>([...warRoomClientMessageKeys.all, roomId], (old: unknown) =>
        mergeClientMessage(old === undefined ? undefined : readClientMessages(old), stored),
      );
      setDraft("");
    } catch {
      toast.error("Your message did not send");
    }
  };

  return (
    <div className="flex min-h-0 flex-1 flex-col" data-testid="war-room-client-thread">
      <div ref={listRef} className="min-h-0 flex-1 overflow-y-auto p-3">
        {query.isLoading ? (
          <p className="text-sm text-muted-foreground">Loading…</p>
        ) : messages.length === 0 ? (
          <p className="text-sm text-muted-foreground">Nothing said yet. Everyone you have let into this room can read this thread.</p>
        ) : (
          <ul className="flex flex-col gap-3">
            {messages.map((m) => {
              const client = m.author_kind === "client";
              return (
                <li key={m._id || `${m.created_at}-${m.author_name}`} data-message={m._id}>
                  <p className="text-[11px] text-muted-foreground">
                    <span className={cn("font-semibold", client ? "text-primary" : "text-foreground")}>{m.author_name}</span>
                    {m.author_role_label ? ` · ${m.author_role_label}` : ""}
                    {client ? " · client" : ""}
                  </p>
                  <p className="whitespace-pre-wrap break-words text-sm [overflow-wrap:anywhere]">{m.body}</p>
                </li>
              );
            })}
          </ul>
        )}
      </div>
      <div className="border-t border-border p-2">
        {closed ? (
          <p className="text-xs text-muted-foreground">This room is closed.</p>
        ) : canWrite ? (
          <form className="flex items-center gap-2" onSubmit={send}>
            <input
              className={cn(field, "min-w-0 flex-1")}
              value={draft}
              maxLength={CLIENT_MESSAGE_MAX}
              placeholder="Message the client…"
              aria-label="Message the client…"
              onChange={(e) => setDraft(e.target.value)}
            />
            <button type="submit" className={buttonPrimary} disabled={draft.trim() === "" || post.isPending}>
              Send
            </button>
          </form>
        ) : (
          <p className="text-xs text-muted-foreground">You can read this thread but not post to it.</p>
        )}
      </div>
    </div>
  );
}
