// The chat page: the rail of conversations beside the selected one (one at a
// time on a narrow page), the New chat menu with its dialogs, and the help.
import { HelpCircle, MessageSquare, Plus } from "lucide-react";
import { memo, useMemo, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import type { Conversation } from "../../api/records/communication";
import { idText } from "../../api/records/identity";
import { useConversations } from "../../api/resources/communication/chat";
import { useEmployees } from "../../api/resources/people/organisation";
import type { ChatKindTab } from "../../domains/chat/chat-rules";
import { conversationKind } from "../../domains/chat/conversations";
import { conversationDisplayTitle } from "../../domains/chat/message-parts";
import { ConversationView } from "../../domains/chat/view/conversation-view";
import { visibleAiEmployees } from "../../domains/people/selects/org-hierarchy";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import { cn } from "../../lib/cn";
import { useDebouncedValue } from "../../lib/use-debounced-value";
import { useAuthStore } from "../../stores/auth-store";
import { EmptyState } from "../../ui/blocks/empty-state";
import { buttonPrimary, buttonSecondary } from "../../ui/design/recipes";
import { ChatHelpDialog } from "./chat-help-dialog";
import { ConversationList } from "./conversation-list";
import { NewChatMenu, type NewChatKind } from "./new-chat-menu";
import { NewConversationDialog } from "./new-conversation-dialogs";
import { useChatAddress } from "./use-chat-address";
import { useIsWide, useRailCollapsed } from "./use-chat-page-state";
import { useSteadyCallback } from "./use-steady-callback";

// Typing in the rail's search draws the page again; the conversation beside
// it is drawn again only when its own props change.
const ShownConversation = memo(ConversationView);

// The rail asks the service once the typing has paused this long.
const SEARCH_PAUSE_MS = 300;

function useOfferAi(ownId: string) {
  const permissions = usePermissions();
  const mayViewAll = permissions.hasViewAny("ai_employees.view") || permissions.hasViewAny("ai_employees.manage");
  const employees = useEmployees(undefined, { enabled: !mayViewAll });
  // Worked out once per list of employees, not at every key typed in the rail's search.
  const seesAi = useMemo(() => visibleAiEmployees(ownId, (employees.data ?? []).map((e) => ({ ...e, id: idText(e.id) || idText(e._id), _id: undefined }))).length > 0, [ownId, employees.data]);
  const offer = mayViewAll || seesAi;
  return { offer, mayViewAll };
}

export function ChatPage() {
  const { t } = useTranslation("chat");
  const ownId = useAuthStore((s) => s.employee)?.id ?? "";
  const { selected, select, back } = useChatAddress();
  const onBack = useSteadyCallback(back);
  const [search, setSearch] = useState("");
  const debounced = useDebouncedValue(search.trim(), SEARCH_PAUSE_MS);
  const [tab, setTab] = useState<ChatKindTab>("all");
  const rail = useRailCollapsed();
  const { ref, wide } = useIsWide<HTMLDivElement>();
  const headerButton = useRef<HTMLButtonElement | null>(null);
  const [menuAnchor, setMenuAnchor] = useState<HTMLElement | null>(null);
  const [dialog, setDialog] = useState<NewChatKind | null>(null);
  const [helpOpen, setHelpOpen] = useState(false);
  const ai = useOfferAi(ownId);

  // The list without the search stays read while a search is shown (from
  // the cache: nothing is asked again), so the rail keeps it drawn.
  const unsearched = useConversations(useMemo(() => ({ kind: tab }), [tab]));
  const found = useConversations(useMemo(() => ({ kind: tab, search: debounced }), [tab, debounced]), { enabled: debounced !== "" });
  const list = debounced ? found : unsearched;
  const conversations: Conversation[] = list.data ?? [];
  const resting = useMemo(() => ({ conversations: unsearched.data ?? [], isLoading: unsearched.isLoading }), [unsearched.data, unsearched.isLoading]);
  const current = conversations.find((c) => (idText(c._id) || idText(c.id)) === selected);
  const showRail = wide || !selected;
  const showHeader = wide || !selected;
  const openMenu = (anchor: HTMLElement | null) => setMenuAnchor(anchor ?? headerButton.current);

  return (
    <div ref={ref} className="@container/page flex h-full min-h-0 flex-col">
      {showHeader ? (
        <header className="flex items-center gap-3 border-b border-border px-4 py-3">
          <div className="min-w-0 flex-1">
            <h1 className="text-xl font-semibold text-foreground">{t("pageTitle")}</h1>
            <p className="hidden text-sm text-muted-foreground @[640px]/page:block">{t("pageSubtitle")}</p>
          </div>
          <button type="button" className={buttonSecondary} aria-label={t("helpButtonLabel")} onClick={() => setHelpOpen(true)}>
            <HelpCircle className="h-4 w-4" />
            <span className="hidden @[640px]/page:inline">{t("helpButtonLabel")}</span>
          </button>
          <button ref={headerButton} type="button" className={buttonPrimary} onClick={(e) => openMenu(e.currentTarget)}>
            <Plus className="h-4 w-4" />
            {t("newChat")}
          </button>
        </header>
      ) : null}
      <div className="flex min-h-0 flex-1">
        {showRail ? (
          <ConversationList
            conversations={conversations}
            isLoading={list.isLoading}
            unsearched={resting}
            selectedId={selected}
            onSelect={(id) => select(id)}
            search={search}
            onSearch={setSearch}
            searching={debounced !== ""}
            tab={tab}
            onTab={setTab}
            wide={wide}
            collapsed={rail.collapsed}
            onToggleCollapsed={rail.toggle}
            onNewChat={openMenu}
            ownId={ownId}
          />
        ) : null}
        {selected ? (
          <div className={cn("flex min-h-0 min-w-0 flex-1")}>
            <ShownConversation
              key={selected}
              conversationId={selected}
              fallbackTitle={current ? conversationDisplayTitle(current, ownId, t) : undefined}
              fallbackKind={current ? conversationKind(current) : undefined}
              onBack={onBack}
              showBack={!wide}
            />
          </div>
        ) : wide ? (
          <div className="flex flex-1 items-center justify-center">
            <EmptyState icon={MessageSquare} title={t("selectConversationTitle")} description={t("selectConversationDescription")} />
          </div>
        ) : null}
      </div>
      {menuAnchor ? <NewChatMenu anchor={menuAnchor} offerAi={ai.offer} onPick={setDialog} onClose={() => setMenuAnchor(null)} /> : null}
      {dialog ? (
        <NewConversationDialog
          kind={dialog}
          mayViewAllAi={ai.mayViewAll}
          onClose={() => setDialog(null)}
          onCreated={(id) => {
            setDialog(null);
            select(id);
          }}
        />
      ) : null}
      {/* Its texts are gathered only while it is open, not at every key typed in the search. */}
      {helpOpen ? <ChatHelpDialog open onClose={() => setHelpOpen(false)} /> : null}
    </div>
  );
}
