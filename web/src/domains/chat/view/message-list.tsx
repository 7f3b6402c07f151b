// The messages of one conversation, oldest first, with day separators, the
// button for earlier pages and the AI indicators under the newest message.
// Only the rows near the visible part are in the page, so a conversation of
// thousands of messages scrolls as lightly as a short one. One row is one
// message with the day separator before it, the first message's separator
// drawn above the rows; rows are anchored by message, and the one being read
// keeps its place when an earlier page lands above it (message-list-hold.ts).
import type { VirtualItem } from "@tanstack/react-virtual";
import { format } from "date-fns";
import type { TFunction } from "i18next";
import { memo, useCallback, useLayoutEffect, useMemo, useRef } from "react";
import { useTranslation } from "react-i18next";

import type { ChatMessage } from "../../../api/records/communication";
import { dateLocale } from "../../../lib/date-locale";
import { useKeptRangeExtractor } from "../../../lib/use-kept-range";
import { useSteadyVirtualizer } from "../../../lib/use-steady-virtualizer";
import { buttonSecondary } from "../../../ui/design/recipes";
import { MessageRowView } from "../message-row";
import type { AiIndicator } from "../ai-indicators";
import { messageItems, type DayLabel, type MessageItem } from "../chat-rules";
import { useReaderHold } from "./message-list-hold";
import { messageRowGuessPx } from "./message-row-size";

const STICK_PX = 80;
const EDGE_PX = 16;
// Room above the first message for the button that loads earlier ones, and
// for the first message's day separator.
const HEAD_PX = 48;
const LEADING_DAY_PX = 32;
// Rows drawn beyond those in view on each side, and how near the drawn edge
// the view may come before rows are drawn afresh: a few rows come at a time,
// so most scroll frames only move the page.
const OVERSCAN = 7;
const REDRAW_MARGIN = 2;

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
};

const DaySeparator = memo(function DaySeparator({ label, t }: { label: DayLabel | null; t: TFunction }) {
  if (!label) return null;
  const text = label.kind === "date" ? format(label.date, "MMM d, yyyy", { locale: dateLocale() }) : t(label.kind);
  return (
    <div role="separator" className="my-1 flex items-center gap-3 text-xs text-muted-foreground">
      <span className="h-px flex-1 bg-border" />
      {text}
      <span className="h-px flex-1 bg-border" />
    </div>
  );
});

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

// A message and, where a day begins with it, the day's separator; and the
// row's height before it is measured (the gap between rows is part of each
// row), worked out once with the rows rather than at each layout of them.
type Row = { key: string; item: Extract<MessageItem, { type: "message" }>; day: DayLabel | null; guess: number };

function rowsOf(items: readonly MessageItem[]): { rows: Row[]; leading: DayLabel | null } {
  const rows: Row[] = [];
  let day: DayLabel | null = null;
  let leading: DayLabel | null = null;
  for (const item of items) {
    if (item.type === "day") day = item.label;
    else {
      if (rows.length === 0) leading = day;
      const shown = rows.length === 0 ? null : day;
      rows.push({ key: item.key, item, day: shown, guess: messageRowGuessPx(item.message, item.showAuthor, shown !== null) });
      day = null;
    }
  }
  return { rows, leading };
}

type RowHandlers = Pick<MessageActions, "onStartEdit" | "onCancelEdit" | "onSaveEdit" | "onDelete" | "onReact">;

type ListRowProps = { row: Row; isEditing: boolean; editPending: boolean; canModerate: boolean; myUserId: string; handlers: RowHandlers; t: TFunction };

// Drawn again only when its message, its editing, the viewer's rights or the
// language change: a scroll frame draws the rows that come into view and no
// other.
const ListRow = memo(function ListRow({ row: { item, day }, isEditing, editPending, canModerate, myUserId, handlers, t }: ListRowProps) {
  const m = item.message;
  return (
    <>
      {day ? <DaySeparator label={day} t={t} /> : null}
      <MessageRowView
        t={t}
        m={m}
        isOwn={item.isOwn}
        showAuthor={item.showAuthor}
        canModerate={canModerate}
        myUserId={myUserId}
        isEditing={isEditing}
        editPending={isEditing && editPending}
        onStartEdit={() => handlers.onStartEdit(m)}
        onCancelEdit={handlers.onCancelEdit}
        onSaveEdit={(text) => handlers.onSaveEdit(m, text)}
        onDelete={() => handlers.onDelete(m)}
        onReact={(emoji) => handlers.onReact(m, emoji)}
      />
    </>
  );
});

type DrawnRowsProps = {
  items: readonly VirtualItem[];
  rows: readonly Row[];
  measure: (el: Element | null) => void;
  editingId: string | null;
  editPending: boolean;
  canModerate: boolean;
  myUserId: string;
  handlers: RowHandlers;
  t: TFunction;
};

// The drawn rows, drawn again only when the virtualizer's items or the rows
// change: a scroll frame that brings no new row draws nothing.
const DrawnRows = memo(function DrawnRows({ items, rows, measure, editingId, editPending, canModerate, myUserId, handlers, t }: DrawnRowsProps) {
  return items.map((v) => {
    const row = rows[v.index];
    if (!row) return null;
    const editing = editingId === row.key;
    return (
      <div key={v.key} data-index={v.index} ref={measure} className="absolute top-0 left-0 flex w-full flex-col gap-3 pb-3 group-data-scrolling/rows:pointer-events-none" style={{ transform: `translateY(${v.start}px)` }}>
        <ListRow row={row} isEditing={editing} editPending={editing && editPending} canModerate={canModerate} myUserId={myUserId} handlers={handlers} t={t} />
      </div>
    );
  });
});

// The view's handlers change with every render of the view; the rows are
// given ones that never change and call the latest.
function useStableHandlers(actions: MessageActions): RowHandlers {
  const latest = useRef(actions);
  latest.current = actions;
  return useMemo(
    () => ({
      onStartEdit: (m) => latest.current.onStartEdit(m),
      onCancelEdit: () => latest.current.onCancelEdit(),
      onSaveEdit: (m, text) => latest.current.onSaveEdit(m, text),
      onDelete: (m) => latest.current.onDelete(m),
      onReact: (m, emoji) => latest.current.onReact(m, emoji),
    }),
    [],
  );
}

export function MessageList({ messages, ownEmployeeId, hasEarlier, loadingEarlier, onLoadEarlier, indicators, stick, actions }: MessageListProps) {
  const { t } = useTranslation("chat");
  const scroller = useRef<HTMLDivElement | null>(null);
  const { rows, leading } = useMemo(() => rowsOf(messageItems(messages, ownEmployeeId, new Date())), [messages, ownEmployeeId]);
  const handlers = useStableHandlers(actions);
  const headPx = hasEarlier ? HEAD_PX : 0;
  const newest = messages.at(-1)?._id;
  const indicatorKey = indicators.map((i) => `${i.employeeId}:${i.state}`).join(",");
  // The message being edited stays in the page while scrolled away, so its
  // editor keeps what was typed.
  const editingIndex = useMemo(() => (actions.editingId === null ? -1 : rows.findIndex((r) => r.key === actions.editingId)), [rows, actions.editingId]);
  const rangeExtractor = useKeptRangeExtractor({ overscan: OVERSCAN, margin: REDRAW_MARGIN, kept: editingIndex });
  // New functions would make the virtualizer lay all rows out again, so
  // they change only with the rows.
  const getItemKey = useCallback((i: number) => rows[i]?.key ?? i, [rows]);
  const estimateSize = useCallback((i: number) => rows[i]?.guess ?? 0, [rows]);

  const hold = useReaderHold(useMemo(() => rows.map((r) => r.key), [rows]));
  const virtualizer = useSteadyVirtualizer<HTMLDivElement, Element>({
    count: rows.length,
    getScrollElement: () => scroller.current,
    estimateSize,
    getItemKey,
    rangeExtractor,
    // When rows arrive above or the room for the button goes, the message
    // at the top of the view keeps its place.
    anchorTo: "end",
    overscan: OVERSCAN,
    paddingStart: EDGE_PX + headPx + (leading ? LEADING_DAY_PX : 0),
    paddingEnd: EDGE_PX,
  });
  hold.keep(virtualizer);
  const total = virtualizer.getTotalSize();

  useLayoutEffect(() => {
    const el = scroller.current;
    if (el && stick.current) el.scrollTop = el.scrollHeight;
  }, [newest, indicatorKey, total, stick]);

  const onScroll = () => {
    const el = scroller.current;
    if (!el) return;
    stick.current = el.scrollHeight - el.scrollTop - el.clientHeight < STICK_PX;
    hold.onScroll(el);
  };

  return (
    <div
      ref={scroller}
      onScroll={onScroll}
      role="log"
      aria-label={t("messagesLabel")}
      data-message-count={messages.length}
      // Opaque like the conversation around it, so the browser scrolls the
      // messages without painting them again each frame.
      className="@container/chat flex min-h-0 flex-1 flex-col overflow-y-auto bg-card px-4 [overflow-anchor:none]"
    >
      {/* While the list scrolls, the rows take no pointer: the one under a
          still pointer would change with every frame and be drawn again for
          its hover look. */}
      <div className="group/rows relative w-full shrink-0" style={{ height: total }} data-scrolling={virtualizer.isScrolling || undefined}>
        {hasEarlier ? (
          <div className="absolute left-0 flex w-full justify-center" style={{ top: EDGE_PX }}>
            <button type="button" className={buttonSecondary} disabled={loadingEarlier} onClick={() => void (loadingEarlier || onLoadEarlier())}>
              {t("loadEarlier")}
            </button>
          </div>
        ) : null}
        {leading ? (
          <div className="absolute left-0 w-full" style={{ top: EDGE_PX + headPx }}>
            <DaySeparator label={leading} t={t} />
          </div>
        ) : null}
        <DrawnRows
          items={virtualizer.getVirtualItems()}
          rows={rows}
          measure={virtualizer.measureElement}
          editingId={actions.editingId}
          editPending={actions.editPending}
          canModerate={actions.canModerate}
          myUserId={actions.myUserId}
          handlers={handlers}
          t={t}
        />
      </div>
      {indicators.length > 0 ? (
        <div className="-mt-4 pb-4">
          <Indicators indicators={indicators} />
        </div>
      ) : null}
    </div>
  );
}
