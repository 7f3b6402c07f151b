// The rail of conversations: search, kind tabs, one row per conversation
// with its unread badge, and a collapsed form of round buttons.
import { ChevronsLeft, ChevronsRight, Plus } from "lucide-react";
import { format } from "date-fns";
import type { TFunction } from "i18next";
import { useTranslation } from "react-i18next";

import type { Conversation } from "../../api/records/communication";
import { idText } from "../../api/records/identity";
import { chatInitials } from "../../domains/chat/chat-names";
import { CHAT_KIND_TABS, relativeTime, unreadBadge, type ChatKindTab } from "../../domains/chat/chat-rules";
import { conversationKindIcon } from "../../domains/chat/conversation-kind-icons";
import { CONVERSATION_KIND_COLORS, CONVERSATION_KIND_LABELS, isConversationKind } from "../../domains/chat/conversation-kinds";
import { conversationKind } from "../../domains/chat/conversations";
import { conversationDisplayTitle } from "../../domains/chat/message-parts";
import { cn } from "../../lib/cn";
import { dateLocale } from "../../lib/date-locale";
import { EmptyState } from "../../ui/blocks/empty-state";
import { buttonPrimary, field, focusRing, iconButton } from "../../ui/design/recipes";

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

export function timeText(at: string | null | undefined, t: TFunction): string {
  const age = relativeTime(at, Date.now());
  switch (age.unit) {
    case "now":
      return t("chat:timeNow");
    case "m":
      return `${age.count}${t("chat:minShort")}`;
    case "h":
      return `${age.count}${t("chat:hourShort")}`;
    case "d":
      return `${age.count}${t("chat:dayShort")}`;
    case "date":
      return format(age.date, "MMM d", { locale: dateLocale() });
    default:
      return "";
  }
}

const idOf = (c: Conversation) => idText(c._id) || idText(c.id);

type LastMessage = { type?: string; author_name?: string; body_preview?: string };

function Row({ c, selected, onSelect, ownId }: { c: Conversation; selected: boolean; onSelect: () => void; ownId: string }) {
  const { t } = useTranslation("chat");
  const kind = conversationKind(c);
  const Icon = conversationKindIcon(kind);
  const title = conversationDisplayTitle(c, ownId, t);
  const last = (c.last_message && typeof c.last_message === "object" ? c.last_message : null) as LastMessage | null;
  const badge = unreadBadge(c.unread_count);
  return (
    <li>
      <button type="button" aria-current={selected ? "true" : undefined} className={cn(focusRing, "flex w-full items-start gap-3 rounded-md px-3 py-2 text-left hover:bg-muted", selected && "bg-primary/10")} onClick={onSelect}>
        <span className="flex h-9 w-9 shrink-0 items-center justify-center rounded-full bg-muted text-xs font-semibold">{chatInitials(title)}</span>
        <span className="flex min-w-0 flex-1 flex-col gap-0.5">
          <span className="flex items-center gap-1.5">
            <Icon role="img" aria-label={isConversationKind(kind) ? t(CONVERSATION_KIND_LABELS[kind]) : undefined} className={cn("h-3.5 w-3.5 shrink-0", isConversationKind(kind) && CONVERSATION_KIND_COLORS[kind])} />
            <span className={cn("truncate text-sm text-foreground", badge && "font-semibold")}>{title}</span>
            {kind === "ai_team" ? <span className="shrink-0 rounded bg-violet-100 px-1 text-[10px] text-violet-800">{t("aiTeamLabel")}</span> : null}
            <span className="ml-auto shrink-0 text-xs text-muted-foreground">{timeText(c.last_message_at, t)}</span>
          </span>
          <span className="flex items-center gap-1.5 text-xs text-muted-foreground">
            {last?.type === "internal" ? <span className="shrink-0 rounded bg-amber-100 px-1 text-[10px] text-amber-800">{t("internalLabel")}</span> : null}
            <span className="truncate">{last ? `${last.author_name ?? ""}: ${last.body_preview ?? ""}` : "—"}</span>
            {badge ? (
              <span aria-label={t("unreadCount", { count: c.unread_count ?? 0 })} className="ml-auto shrink-0 rounded-full bg-primary px-1.5 text-[10px] font-semibold text-primary-foreground">
                {badge}
              </span>
            ) : null}
          </span>
        </span>
      </button>
    </li>
  );
}

function CollapsedRail({ conversations, selectedId, onSelect, ownId, onExpand, onNewChat }: { conversations: readonly Conversation[]; selectedId: string; onSelect: ConversationListProps["onSelect"]; ownId: string; onExpand: () => void; onNewChat: ConversationListProps["onNewChat"] }) {
  const { t } = useTranslation("chat");
  return (
    <nav aria-label={t("railLabel")} className="flex w-16 shrink-0 flex-col items-center gap-2 overflow-y-auto border-r border-border py-3">
      <button type="button" className={iconButton} aria-label={t("expandRail")} title={t("expandRail")} onClick={onExpand}>
        <ChevronsRight className="h-4 w-4" />
      </button>
      <button type="button" className={cn(buttonPrimary, "h-9 w-9 p-0")} aria-label={t("newChat")} title={t("newChat")} onClick={(e) => onNewChat(e.currentTarget)}>
        <Plus className="h-4 w-4" />
      </button>
      <span className="h-px w-8 bg-border" />
      {conversations.map((c) => {
        const title = conversationDisplayTitle(c, ownId, t);
        const Icon = conversationKindIcon(conversationKind(c));
        return (
          <button key={idOf(c)} type="button" title={title} aria-label={title} aria-current={idOf(c) === selectedId ? "true" : undefined} className={cn(focusRing, "relative flex h-10 w-10 items-center justify-center rounded-full bg-muted text-xs font-semibold", idOf(c) === selectedId && "ring-2 ring-primary")} onClick={() => onSelect(idOf(c), c)}>
            {chatInitials(title)}
            {(c.unread_count ?? 0) > 0 ? <span className="absolute right-0 top-0 h-2.5 w-2.5 rounded-full bg-primary" /> : null}
            <Icon aria-hidden="true" className="absolute -bottom-0.5 -right-0.5 h-3.5 w-3.5 rounded-full bg-card" />
          </button>
        );
      })}
    </nav>
  );
}

export function ConversationList(props: ConversationListProps & { ownId: string }) {
  const { t } = useTranslation("chat");
  const { conversations, isLoading, selectedId, onSelect, tab, wide, ownId } = props;
  if (wide && props.collapsed) return <CollapsedRail conversations={conversations} selectedId={selectedId} onSelect={onSelect} ownId={ownId} onExpand={props.onToggleCollapsed} onNewChat={props.onNewChat} />;

  let body;
  if (isLoading) body = [0, 1, 2].map((i) => <li key={i} className="mx-3 my-2 h-12 animate-pulse rounded-md bg-muted" />);
  else if (conversations.length === 0) {
    const [title, description, action] = props.searching
      ? ["noResultsTitle", "noResultsDescription", false]
      : tab !== "all"
        ? ["emptyTabTitle", "emptyTabDescription", true]
        : ["noConversationsTitle", "noConversationsDescription", true];
    body = (
      <li>
        <EmptyState title={t(title as string)} description={t(description as string)} action={action ? { label: t("newChat"), onClick: () => props.onNewChat(null) } : undefined} />
      </li>
    );
  } else body = conversations.map((c) => <Row key={idOf(c)} c={c} ownId={ownId} selected={idOf(c) === selectedId} onSelect={() => onSelect(idOf(c), c)} />);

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
      <ul className="min-h-0 flex-1 overflow-y-auto pb-2">{body}</ul>
    </nav>
  );
}
