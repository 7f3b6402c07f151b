// `ConversationView`: one conversation with its header, its messages paged
// from the newest and its composer. New and changed messages reach it only
// through the cached pages, which the frame keeps current.
import { useQueryClient } from "@tanstack/react-query";
import { MessageSquareOff } from "lucide-react";
import { useMemo, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import type { Conversation } from "../../../api/records/communication";
import { idText } from "../../../api/records/identity";
import { flattenMessagePages, useChatMessages, useConversation } from "../../../api/resources/communication/chat";
import { useAuthStore } from "../../../stores/auth-store";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import { ParticipantsDialog } from "../participants/participants-dialog";
import { isPrivateKind, mayDeleteConversation, mayModerate, mayRename, readMark } from "../chat-rules";
import { conversationDisplayTitle } from "../message-parts";
import { Composer } from "./composer";
import { ConversationHeader } from "./conversation-header";
import { MessageList } from "./message-list";
import { useAiIndicators } from "./use-ai-indicators";
import { useConversationChanges } from "./use-conversation-changes";
import { useReadMark } from "./use-read-mark";

export type ConversationViewProps = {
  conversationId: string;
  fallbackTitle?: string;
  fallbackKind?: string;
  onBack: () => void;
  // The back button shows where the list is not beside the conversation.
  showBack?: boolean;
};

function Placeholders() {
  return (
    <div className="flex flex-1 flex-col gap-3 p-4" aria-busy="true">
      {[0, 1, 2].map((i) => (
        <div key={i} className={`h-12 w-2/3 animate-pulse rounded-lg bg-muted ${i === 1 ? "self-end" : ""}`} />
      ))}
    </div>
  );
}

export function ConversationView({ conversationId, fallbackTitle, fallbackKind, onBack, showBack = true }: ConversationViewProps) {
  const { t } = useTranslation("chat");
  const me = useAuthStore((s) => s.employee);
  const ownId = me?.id ?? "";
  const conversation = useConversation(conversationId);
  const pages = useChatMessages(conversationId);
  const messages = useMemo(() => flattenMessagePages(pages.data?.pages), [pages.data]);
  const detail: Conversation | undefined = conversation.data;
  const kind = detail?.kind || fallbackKind || "client";
  const kindKnown = Boolean(detail) || Boolean(fallbackKind);
  const title = detail ? conversationDisplayTitle(detail, ownId, t) : (fallbackTitle ?? "");
  const currentTitle = detail?.title ?? "";
  const unavailable = conversation.isError || pages.isError;
  const staff = (detail?.participants ?? []).filter((p) => p.kind === "employee");
  const contacts = (detail?.participants ?? []).filter((p) => p.kind === "contact");
  const myUserId =
    (me?.platform_user_id ? String(me.platform_user_id) : "") ||
    idText(messages.find((m) => m.author_kind === "employee" && idText(m.author_employee_id) === ownId)?.author_id);
  const [participantsOpen, setParticipantsOpen] = useState(false);
  const stick = useRef(true);
  const changes = useConversationChanges(conversationId, currentTitle, onBack);
  const indicators = useAiIndicators(kind, detail, messages, ownId, title, t("kindAi"));

  const queryClient = useQueryClient();
  const presence = useMemo(() => {
    const cached = queryClient.getQueryData<Array<{ id?: string; _id?: string; activity_status?: string }>>(["employees", undefined]);
    return new Map((cached ?? []).map((e) => [idText(e.id) || idText(e._id), e.activity_status ?? "offline"]));
  }, [queryClient, detail]);

  useReadMark(conversationId, pages.isSuccess ? readMark(conversationId, messages) : null);

  const candidates =
    kind === "ai_team"
      ? (detail?.participants ?? []).flatMap((p) => (p.ai?.handle && p.ai.is_active !== false ? [{ name: p.name ?? "", handle: p.ai.handle }] : []))
      : [];
  const defaultTitle = detail ? conversationDisplayTitle({ ...detail, title: "" }, ownId, t) : "";

  let body;
  if (unavailable)
    body = (
      <EmptyState
        icon={MessageSquareOff}
        title={t("notFoundTitle")}
        description={t("notFoundDescription")}
        action={{ label: t("backToList"), onClick: onBack }}
        className="m-auto"
      />
    );
  else if (pages.isLoading) body = <Placeholders />;
  else if (messages.length === 0)
    body = (
      <EmptyState
        title={t("noMessagesTitle")}
        description={t(isPrivateKind(kind) ? "noMessagesDescriptionPrivate" : "noMessagesDescription")}
        className="m-auto"
      />
    );
  else
    body = (
      <MessageList
        messages={messages}
        ownEmployeeId={ownId}
        hasEarlier={Boolean(pages.hasNextPage)}
        loadingEarlier={pages.isFetchingNextPage}
        onLoadEarlier={() => pages.fetchNextPage()}
        indicators={indicators}
        stick={stick}
        actions={{
          editingId: changes.editingId,
          editPending: changes.editPending,
          canModerate: mayModerate(kindKnown ? kind : null, Number(me?.access_level)),
          myUserId,
          onStartEdit: changes.startEdit,
          onCancelEdit: changes.cancelEdit,
          onSaveEdit: changes.saveEdit,
          onDelete: changes.askDelete,
          onReact: changes.toggleReaction,
        }}
      />
    );

  return (
    <section aria-label={title || t("conversationLabel")} className="flex h-full min-h-0 flex-1 flex-col bg-card">
      <ConversationHeader
        kind={kind}
        title={title}
        staff={staff}
        contacts={contacts}
        presence={presence}
        loaded={Boolean(detail)}
        canRename={mayRename(kind, Boolean(detail))}
        canDelete={!unavailable && kindKnown && mayDeleteConversation(kind)}
        currentTitle={currentTitle}
        renamePlaceholder={defaultTitle || t("renamePlaceholder")}
        renaming={changes.renaming}
        onStartRename={changes.startRename}
        onRename={changes.saveName}
        onCancelRename={changes.cancelRename}
        renamePending={changes.renamePending}
        onBack={onBack}
        showBack={showBack}
        onParticipants={() => setParticipantsOpen(true)}
        onDeleteConversation={changes.askDeleteConversation}
      />
      {kind === "ai_team" && !unavailable ? <p className="border-b border-border bg-violet-50 px-4 py-2 text-xs text-violet-900 dark:bg-violet-950 dark:text-violet-100">{t("aiTeamHint")}</p> : null}
      {body}
      {unavailable ? null : (
        <Composer
          conversationId={conversationId}
          kind={kind}
          kindKnown={kindKnown}
          clientFacing={!isPrivateKind(kind)}
          title={title}
          candidates={candidates}
          onSent={() => (stick.current = true)}
        />
      )}
      <ConfirmDialog
        open={changes.deleting !== null}
        onClose={changes.cancelDelete}
        onConfirm={changes.confirmDeleteMessage}
        title={t("deleteMessageConfirmTitle")}
        description={t("deleteMessageConfirmDescription")}
        confirmLabel={t("deleteMessageAction")}
        variant="danger"
        disabled={changes.deletePending}
        closeOnConfirm={false}
        error={changes.deleteError}
      />
      <ConfirmDialog
        open={changes.confirmDelete}
        onClose={changes.cancelDeleteConversation}
        onConfirm={changes.deleteConversation}
        title={t("deleteConversationConfirmTitle")}
        description={t("deleteConversationConfirmDescription")}
        confirmLabel={t("deleteConversationAction")}
        variant="danger"
        disabled={changes.deleteConversationPending}
        closeOnConfirm={false}
        error={changes.deleteError}
      />
      {participantsOpen && detail ? <ParticipantsDialog detail={detail} onClose={() => setParticipantsOpen(false)} onLeft={onBack} /> : null}
    </section>
  );
}
