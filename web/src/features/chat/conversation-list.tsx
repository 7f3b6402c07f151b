// The rail of conversations: search, kind tabs, one row per conversation
// with its unread badge, and a collapsed form of round buttons. Only the
// rows near the visible part are in the page (use-rail-window.ts), so a
// company's thousand conversations filter and redraw as fast as a few.
import { ChevronsLeft, ChevronsRight, Plus } from "lucide-react";
import { useCallback, useMemo, useRef } from "react";
import { useTranslation } from "react-i18next";

import type { Conversation } from "../../api/records/communication";
import { idText } from "../../api/records/identity";
import { CHAT_KIND_TABS, type ChatKindTab } from "../../domains/chat/chat-rules";
import { cn } from "../../lib/cn";
import { EmptyState } from "../../ui/blocks/empty-state";
import { buttonPrimary, field, focusRing, iconButton } from "../../ui/design/recipes";
import { RailButton, RailRow } from "./conversation-rail-row";
import { useRailWindow } from "./use-rail-window";

export type ConversationListProps = {
  conversations: readonly Conversation[];
  isLoading: boolean;
  selectedId: string;
  onSelect: (id: string, c: Conversation) => void;
  search: string;
  onSearch: (text: string) => void;
  searching: boolean;
  tab: ChatKindTab;
  onTab: (tab: ChatKindTab) => void;
  wide: boolean;
  collapsed: boolean;
  onToggleCollapsed: () => void;
  onNewChat: (anchor: HTMLElement | null) => void;
};

const idOf = (c: Conversation) => idText(c._id) || idText(c.id);

// A row's height before it is measured: two lines beside a 36 px circle.
const ROW_PX = 54;
// A round button of the collapsed rail and the gap under it.
const BUTTON_PX = 48;

// The page's handler, called through one function that never changes, so
// that the rows need not be drawn again when the page is.
function useChoose(onSelect: ConversationListProps["onSelect"]) {
  const latest = useRef(onSelect);
  latest.current = onSelect;
  return useCallback((id: string, c: Conversation) => latest.current(id, c), []);
}

function CollapsedRail({ conversations, selectedId, onSelect, ownId, onExpand, onNewChat }: { conversations: readonly Conversation[]; selectedId: string; onSelect: ConversationListProps["onSelect"]; ownId: string; onExpand: () => void; onNewChat: ConversationListProps["onNewChat"] }) {
  const { t } = useTranslation("chat");
  const choose = useChoose(onSelect);
  const keys = useMemo(() => conversations.map(idOf), [conversations]);
  const { scroller, virtualizer, focusHandlers } = useRailWindow<HTMLDivElement>({ keys, rowPx: BUTTON_PX, fixed: true });
  return (
    <nav aria-label={t("railLabel")} className="flex w-16 shrink-0 flex-col items-center gap-2 border-r border-border pt-3">
      <button type="button" className={iconButton} aria-label={t("expandRail")} title={t("expandRail")} onClick={onExpand}>
        <ChevronsRight className="h-4 w-4" />
      </button>
      <button type="button" className={cn(buttonPrimary, "h-9 w-9 p-0")} aria-label={t("newChat")} title={t("newChat")} onClick={(e) => onNewChat(e.currentTarget)}>
        <Plus className="h-4 w-4" />
      </button>
      <span className="h-px w-8 shrink-0 bg-border" />
      <div ref={scroller} className="min-h-0 w-full flex-1 overflow-y-auto" data-conversation-count={conversations.length} {...focusHandlers}>
        <div className="relative w-full" style={{ height: virtualizer.getTotalSize() }}>
          {virtualizer.getVirtualItems().map((v) => {
            const c = conversations[v.index];
            if (!c) return null;
            const id = keys[v.index] ?? "";
            return (
              <div key={v.key} data-rail-key={id} className="absolute top-0 left-0 flex w-full justify-center" style={{ transform: `translateY(${v.start}px)` }}>
                <RailButton c={c} id={id} selected={id === selectedId} ownId={ownId} onChoose={choose} />
              </div>
            );
          })}
        </div>
      </div>
    </nav>
  );
}

function RailRows({ conversations, selectedId, onSelect, ownId }: { conversations: readonly Conversation[]; selectedId: string; onSelect: ConversationListProps["onSelect"]; ownId: string }) {
  const choose = useChoose(onSelect);
  const keys = useMemo(() => conversations.map(idOf), [conversations]);
  const { scroller, virtualizer, focusHandlers, measure } = useRailWindow<HTMLDivElement>({ keys, rowPx: ROW_PX });
  return (
    <div ref={scroller} className="min-h-0 flex-1 overflow-y-auto pb-2" {...focusHandlers}>
      <ul className="relative w-full" style={{ height: virtualizer.getTotalSize() }} data-conversation-count={conversations.length}>
        {virtualizer.getVirtualItems().map((v) => {
          const c = conversations[v.index];
          if (!c) return null;
          const id = keys[v.index] ?? "";
          return (
            <li key={v.key} ref={measure} data-index={v.index} data-rail-key={id} aria-setsize={conversations.length} aria-posinset={v.index + 1} className="absolute top-0 left-0 w-full" style={{ transform: `translateY(${v.start}px)` }}>
              <RailRow c={c} id={id} selected={id === selectedId} ownId={ownId} onChoose={choose} />
            </li>
          );
        })}
      </ul>
    </div>
  );
}

export function ConversationList(props: ConversationListProps & { ownId: string }) {
  const { t } = useTranslation("chat");
  const { conversations, isLoading, selectedId, onSelect, tab, wide, ownId } = props;
  if (wide && props.collapsed) return <CollapsedRail conversations={conversations} selectedId={selectedId} onSelect={onSelect} ownId={ownId} onExpand={props.onToggleCollapsed} onNewChat={props.onNewChat} />;

  let body;
  if (isLoading) body = <ul className="min-h-0 flex-1 pb-2">{[0, 1, 2].map((i) => <li key={i} className="mx-3 my-2 h-12 animate-pulse rounded-md bg-muted" />)}</ul>;
  else if (conversations.length === 0) {
    const [title, description, action] = props.searching
      ? ["noResultsTitle", "noResultsDescription", false]
      : tab !== "all"
        ? ["emptyTabTitle", "emptyTabDescription", true]
        : ["noConversationsTitle", "noConversationsDescription", true];
    body = (
      <ul className="min-h-0 flex-1 overflow-y-auto pb-2" data-conversation-count={0}>
        <li>
          <EmptyState title={t(title as string)} description={t(description as string)} action={action ? { label: t("newChat"), onClick: () => props.onNewChat(null) } : undefined} />
        </li>
      </ul>
    );
  } else body = <RailRows conversations={conversations} selectedId={selectedId} onSelect={onSelect} ownId={ownId} />;

  return (
    <nav aria-label={t("railLabel")} className={cn("flex min-h-0 flex-col border-border", wide ? "w-80 shrink-0 border-r" : "w-full flex-1")}>
      <div className="flex items-center gap-2 p-3">
        <input type="search" className={cn(field, "h-9 min-w-0 flex-1")} value={props.search} placeholder={t("searchConversations")} aria-label={t("searchConversations")} onChange={(e) => props.onSearch(e.target.value)} />
        {wide ? (
          <button type="button" className={iconButton} aria-label={t("collapseRail")} title={t("collapseRail")} onClick={props.onToggleCollapsed}>
            <ChevronsLeft className="h-4 w-4" />
          </button>
        ) : null}
      </div>
      <div role="tablist" className="flex gap-1 px-3 pb-2">
        {CHAT_KIND_TABS.map((k) => (
          <button key={k.id} type="button" role="tab" aria-selected={tab === k.id} className={cn(focusRing, "rounded-md px-2 py-1 text-xs", tab === k.id ? "bg-card font-semibold text-foreground shadow-sm ring-1 ring-border" : "text-muted-foreground hover:text-foreground")} onClick={() => props.onTab(k.id)}>
            {t(k.labelKey)}
          </button>
        ))}
      </div>
      {body}
    </nav>
  );
}
