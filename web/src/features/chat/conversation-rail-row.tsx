// One conversation in the rail: its initials, kind, title, time, the last
// message's line and the unread badge; and its round button in the collapsed
// rail. Both are drawn again only when their conversation, selection or
// language changes, so typing a search or scrolling the rail redraws little;
// they are handed the rail's own `t`, so a row coming into view subscribes to
// nothing.
import { format } from "date-fns";
import type { TFunction } from "i18next";
import { memo } from "react";

import type { Conversation } from "../../api/records/communication";
import { chatInitials } from "../../domains/chat/chat-names";
import { railPreview, relativeTime, unreadBadge } from "../../domains/chat/chat-rules";
import { conversationKindIcon } from "../../domains/chat/conversation-kind-icons";
import { CONVERSATION_KIND_COLORS, CONVERSATION_KIND_LABELS, isConversationKind } from "../../domains/chat/conversation-kinds";
import { conversationKind } from "../../domains/chat/conversations";
import { conversationDisplayTitle } from "../../domains/chat/message-parts";
import { cn } from "../../lib/cn";
import { dateLocale } from "../../lib/date-locale";
import { focusRing } from "../../ui/design/recipes";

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

export type RailRowProps = {
  c: Conversation;
  id: string;
  selected: boolean;
  ownId: string;
  onChoose: (id: string, c: Conversation) => void;
  t: TFunction;
};

export const RailRow = memo(function RailRow({ c, id, selected, ownId, onChoose, t }: RailRowProps) {
  const kind = conversationKind(c);
  const Icon = conversationKindIcon(kind);
  const title = conversationDisplayTitle(c, ownId, t);
  const preview = railPreview(c);
  const badge = unreadBadge(c.unread_count);
  return (
    <button type="button" aria-current={selected ? "true" : undefined} className={cn(focusRing, "flex w-full items-start gap-3 rounded-md px-3 py-2 text-left hover:bg-muted", selected && "bg-primary/10")} onClick={() => onChoose(id, c)}>
      <span className="flex h-9 w-9 shrink-0 items-center justify-center rounded-full bg-muted text-xs font-semibold">{chatInitials(title)}</span>
      <span className="flex min-w-0 flex-1 flex-col gap-0.5">
        <span className="flex items-center gap-1.5">
          <Icon role="img" aria-label={isConversationKind(kind) ? t(CONVERSATION_KIND_LABELS[kind]) : undefined} className={cn("h-3.5 w-3.5 shrink-0", isConversationKind(kind) && CONVERSATION_KIND_COLORS[kind])} />
          <span className={cn("truncate text-sm text-foreground", badge && "font-semibold")}>{title}</span>
          {kind === "ai_team" ? <span className="shrink-0 rounded bg-violet-100 px-1 text-[10px] text-violet-800">{t("aiTeamLabel")}</span> : null}
          <span className="ml-auto shrink-0 text-xs text-muted-foreground">{timeText(c.last_message_at, t)}</span>
        </span>
        <span className="flex items-center gap-1.5 text-xs text-muted-foreground">
          {preview?.internal ? <span className="shrink-0 rounded bg-amber-100 px-1 text-[10px] text-amber-800">{t("internalLabel")}</span> : null}
          <span className="truncate">{preview ? preview.text : "—"}</span>
          {badge ? (
            <span aria-label={t("unreadCount", { count: c.unread_count ?? 0 })} className="ml-auto shrink-0 rounded-full bg-primary px-1.5 text-[10px] font-semibold text-primary-foreground">
              {badge}
            </span>
          ) : null}
        </span>
      </span>
    </button>
  );
});

export const RailButton = memo(function RailButton({ c, id, selected, ownId, onChoose, t }: RailRowProps) {
  const title = conversationDisplayTitle(c, ownId, t);
  const Icon = conversationKindIcon(conversationKind(c));
  return (
    <button type="button" title={title} aria-label={title} aria-current={selected ? "true" : undefined} className={cn(focusRing, "relative flex h-10 w-10 items-center justify-center rounded-full bg-muted text-xs font-semibold", selected && "ring-2 ring-primary")} onClick={() => onChoose(id, c)}>
      {chatInitials(title)}
      {(c.unread_count ?? 0) > 0 ? <span className="absolute right-0 top-0 h-2.5 w-2.5 rounded-full bg-primary" /> : null}
      <Icon aria-hidden="true" className="absolute -bottom-0.5 -right-0.5 h-3.5 w-3.5 rounded-full bg-card" />
    </button>
  );
});
