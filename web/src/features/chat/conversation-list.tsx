// The rail of conversations: search, kind tabs, one row per conversation
// with its unread badge, and a collapsed form of round buttons. Only the
// rows near the visible part are in the page (use-rail-window.ts), so a
// company's thousand conversations filter and redraw as fast as a few. While
// a search's results are shown over it, the list without the search stays in
// the page with its layout kept but nothing of it drawn (content-visibility:
// hidden), so clearing the search shows its rows again as they were, with
// nothing to build or lay out afresh.
import type { TFunction } from "i18next";
import { ChevronsLeft, ChevronsRight, Plus } from "lucide-react";
import { memo, useMemo } from "react";
import { useTranslation } from "react-i18next";

import type { Conversation } from "../../api/records/communication";
import { idText } from "../../api/records/identity";
import { CHAT_KIND_TABS, type ChatKindTab } from "../../domains/chat/chat-rules";
import { cn } from "../../lib/cn";
import { EmptyState } from "../../ui/blocks/empty-state";
import { buttonPrimary, field, focusRing, iconButton } from "../../ui/design/recipes";
import { RailButton, RailRow } from "./conversation-rail-row";
import { useRailWindow } from "./use-rail-window";
import { useSteadyCallback } from "./use-steady-callback";

export type RailList = { conversations: readonly Conversation[]; isLoading: boolean };

export type ConversationListProps = {
  // The list shown: the search's results while `searching`.
  conversations: readonly Conversation[];
  isLoading: boolean;
  // The list without the search (the one shown when not searching).
  unsearched: RailList;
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

type RailRowsProps = { conversations: readonly Conversation[]; selectedId: string; onSelect: ConversationListProps["onSelect"]; ownId: string; t: TFunction };

type CollapsedRailProps = RailRowsProps & { onExpand: () => void; onNewChat: ConversationListProps["onNewChat"] };

function CollapsedRail({ conversations, selectedId, onSelect, ownId, onExpand, onNewChat, t }: CollapsedRailProps) {
  const choose = useSteadyCallback(onSelect);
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
                <RailButton c={c} id={id} selected={id === selectedId} ownId={ownId} onChoose={choose} t={t} />
              </div>
            );
          })}
        </div>
      </div>
    </nav>
  );
}

function RailRows({ conversations, selectedId, onSelect, ownId, t }: RailRowsProps) {
  const choose = useSteadyCallback(onSelect);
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
              <RailRow c={c} id={id} selected={id === selectedId} ownId={ownId} onChoose={choose} t={t} />
            </li>
          );
        })}
      </ul>
    </div>
  );
}

type RailBodyProps = RailList & Pick<ConversationListProps, "selectedId" | "onSelect" | "onNewChat" | "tab"> & { ownId: string; searching: boolean; t: TFunction };

// Drawn again only when its list, the selection, the tab or the language
// change, not at every key typed in the search.
const RailBody = memo(function RailBody({ conversations, isLoading, searching, tab, t, onNewChat, ...rows }: RailBodyProps) {
  if (isLoading) return <ul className="min-h-0 flex-1 pb-2">{[0, 1, 2].map((i) => <li key={i} className="mx-3 my-2 h-12 animate-pulse rounded-md bg-muted" />)}</ul>;
  if (conversations.length === 0) {
    const [title, description, action] = searching
      ? ["noResultsTitle", "noResultsDescription", false]
      : tab !== "all"
        ? ["emptyTabTitle", "emptyTabDescription", true]
        : ["noConversationsTitle", "noConversationsDescription", true];
    return (
      <ul className="min-h-0 flex-1 overflow-y-auto pb-2" data-conversation-count={0}>
        <li>
          <EmptyState title={t(title as string)} description={t(description as string)} action={action ? { label: t("newChat"), onClick: () => onNewChat(null) } : undefined} />
        </li>
      </ul>
    );
  }
  return <RailRows conversations={conversations} t={t} {...rows} />;
});

export function ConversationList(props: ConversationListProps & { ownId: string }) {
  const { t } = useTranslation("chat");
  const { conversations, isLoading, selectedId, onSelect, tab, wide, ownId, searching } = props;
  // The page hands new functions at every render; the rows get steady ones.
  const steadySelect = useSteadyCallback(onSelect);
  const steadyNewChat = useSteadyCallback(props.onNewChat);
  if (wide && props.collapsed) return <CollapsedRail conversations={conversations} selectedId={selectedId} onSelect={onSelect} ownId={ownId} onExpand={props.onToggleCollapsed} onNewChat={props.onNewChat} t={t} />;

  const shared = { selectedId, onSelect: steadySelect, onNewChat: steadyNewChat, tab, ownId, t };
  // The search's results come first in the page, ahead of the hidden list.
  const body = (
    <div className="relative flex min-h-0 flex-1 flex-col">
      {searching ? (
        <div className="absolute inset-0 flex flex-col">
          <RailBody conversations={conversations} isLoading={isLoading} searching {...shared} />
        </div>
      ) : null}
      <div className={cn("flex min-h-0 flex-1 flex-col", searching && "[content-visibility:hidden]")}>
        <RailBody conversations={props.unsearched.conversations} isLoading={props.unsearched.isLoading} searching={false} {...shared} />
      </div>
    </div>
  );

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
