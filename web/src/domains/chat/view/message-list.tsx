// The messages of one conversation, oldest first, with day separators, the
// button for earlier pages (keeping the reader's place) and the AI
// indicators under the newest message. Rows off screen skip their layout
// and painting, so long conversations scroll smoothly.
import { format } from "date-fns";
import { useLayoutEffect, useRef, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import type { ChatMessage } from "../../../api/records/communication";
import { dateLocale } from "../../../lib/date-locale";
import { cn } from "../../../lib/cn";
import { buttonSecondary } from "../../../ui/design/recipes";
import { ChatMessageBubble } from "../chat-names";
import type { AiIndicator } from "../ai-indicators";
import { messageItems, type DayLabel } from "../chat-rules";

const STICK_PX = 80;

export type MessageActions = {
  editingId: string | null;
  editPending: boolean;
  canModerate: boolean;
  myUserId: string;
  onStartEdit: (m: ChatMessage) => void;
  onCancelEdit: () => void;
  onSaveEdit: (m: ChatMessage, text: string) => void;
  onDelete: (m: ChatMessage) => void;
  onReact: (m: ChatMessage, emoji: string) => void;
};

export type MessageListProps = {
  messages: readonly ChatMessage[];
  ownEmployeeId: string;
  hasEarlier: boolean;
  loadingEarlier: boolean;
  onLoadEarlier: () => Promise<unknown>;
  indicators: readonly AiIndicator[];
  stick: { current: boolean };
  actions: MessageActions;
  top?: ReactNode;
};

function DaySeparator({ label }: { label: DayLabel | null }) {
  const { t } = useTranslation("chat");
  if (!label) return null;
  const text = label.kind === "date" ? format(label.date, "MMM d, yyyy", { locale: dateLocale() }) : t(label.kind);
  return (
    <div role="separator" className="my-1 flex items-center gap-3 text-xs text-muted-foreground">
      <span className="h-px flex-1 bg-border" />
      {text}
      <span className="h-px flex-1 bg-border" />
    </div>
  );
}

function Indicators({ indicators }: { indicators: readonly AiIndicator[] }) {
  const { t } = useTranslation("chat");
  return (
    <div aria-live="polite" className="flex flex-col gap-1">
      {indicators.map((i) => (
        <div key={i.employeeId} className="flex items-center gap-2 text-xs text-muted-foreground">
          <span className="flex gap-1" aria-hidden="true">
            {[0, 150, 300].map((delay) => (
              <span key={delay} className="h-1.5 w-1.5 animate-pulse rounded-full bg-violet-500 [animation-duration:1.2s]" style={{ animationDelay: `${delay}ms` }} />
            ))}
          </span>
          {t(i.state === "busy" ? "aiBusy" : "aiThinking", { name: i.name })}
        </div>
      ))}
    </div>
  );
}

export function MessageList({ messages, ownEmployeeId, hasEarlier, loadingEarlier, onLoadEarlier, indicators, stick, actions, top }: MessageListProps) {
  const { t } = useTranslation("chat");
  const scroller = useRef<HTMLDivElement | null>(null);
  const items = messageItems(messages, ownEmployeeId, new Date());
  const newest = messages.at(-1)?._id;
  const indicatorKey = indicators.map((i) => `${i.employeeId}:${i.state}`).join(",");

  useLayoutEffect(() => {
    const el = scroller.current;
    if (el && stick.current) el.scrollTop = el.scrollHeight;
  }, [newest, indicatorKey, stick]);

  const onScroll = () => {
    const el = scroller.current;
    if (el) stick.current = el.scrollHeight - el.scrollTop - el.clientHeight < STICK_PX;
  };
  const loadEarlier = async () => {
    const el = scroller.current;
    if (!el || loadingEarlier) return;
    const { scrollHeight, scrollTop } = el;
    await onLoadEarlier();
    requestAnimationFrame(() => {
      el.scrollTop = el.scrollHeight - scrollHeight + scrollTop;
    });
  };

  return (
    <div ref={scroller} onScroll={onScroll} role="log" aria-label={t("messagesLabel")} className="@container/chat flex min-h-0 flex-1 flex-col gap-3 overflow-y-auto p-4">
      {top}
      {hasEarlier ? (
        <button type="button" className={cn(buttonSecondary, "self-center")} disabled={loadingEarlier} onClick={() => void loadEarlier()}>
          {t("loadEarlier")}
        </button>
      ) : null}
      {items.map((item) =>
        item.type === "day" ? (
          <DaySeparator key={item.key} label={item.label} />
        ) : (
          <div key={item.key} className="[contain-intrinsic-size:auto_64px] [content-visibility:auto]">
            <ChatMessageBubble
              m={item.message}
              isOwn={item.isOwn}
              showAuthor={item.showAuthor}
              canModerate={actions.canModerate}
              myUserId={actions.myUserId}
              isEditing={actions.editingId === item.message._id}
              editPending={actions.editingId === item.message._id && actions.editPending}
              onStartEdit={() => actions.onStartEdit(item.message)}
              onCancelEdit={actions.onCancelEdit}
              onSaveEdit={(text) => actions.onSaveEdit(item.message, text)}
              onDelete={() => actions.onDelete(item.message)}
              onReact={(emoji) => actions.onReact(item.message, emoji)}
            />
          </div>
        ),
      )}
      {indicators.length > 0 ? <Indicators indicators={indicators} /> : null}
    </div>
  );
}
