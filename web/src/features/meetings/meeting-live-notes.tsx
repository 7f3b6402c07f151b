// `MeetingLiveNotes`: the conversation of a meeting session. Its messages
// live in the chat's cache of the conversation, so those arriving over the
// realtime channel join at once; while the session is live a composer writes
// to it, with AI employees offered after "@".
import { MessagesSquare } from "lucide-react";
import { useLayoutEffect, useRef } from "react";
import { useTranslation } from "react-i18next";

import { flattenMessagePages } from "../../api/resources/communication/chat";
import { useMeetingMessages, useSendMeetingMessage } from "../../api/resources/communication/meetings";
import { LoadingState } from "../../ui/blocks/loading-state";
import { ComposerBox } from "../../domains/chat/composer-box";
import { MessageRow } from "../../domains/chat/message-row";
import { buttonSecondary, card } from "../../ui/design/recipes";
import { messageLines, type MentionCandidate } from "../../domains/chat/message-parts";
import { cn } from "../../lib/cn";
import { useAuthStore } from "../../stores/auth-store";
import { toast } from "../../ui/toast/toast-store";

export type MeetingLiveNotesProps = {
  session: { id: string; conversation_id?: unknown; status?: string };
  candidates: readonly MentionCandidate[];
};

const FOLLOW_PX = 80;
const noop = () => {};

export function MeetingLiveNotes({ session, candidates }: MeetingLiveNotesProps) {
  const { t } = useTranslation("meetings");
  const me = useAuthStore((s) => s.employee)?.id ?? "";
  const conversationId = session.conversation_id ? String(session.conversation_id) : null;
  const messages = useMeetingMessages(session.id, conversationId);
  const list = flattenMessagePages(messages.data?.pages);
  const lines = messageLines(list, me);
  const live = session.status === "live";

  const scroller = useRef<HTMLDivElement | null>(null);
  const follow = useRef(true);
  const newest = list.at(-1)?._id;
  useLayoutEffect(() => {
    const el = scroller.current;
    if (el && follow.current) el.scrollTop = el.scrollHeight;
  }, [newest]);
  const onScroll = () => {
    const el = scroller.current;
    if (el) follow.current = el.scrollHeight - el.scrollTop - el.clientHeight <= FOLLOW_PX;
  };

  let body;
  if (messages.isLoading) body = <LoadingState />;
  else if (list.length === 0)
    body = (
      <div className="flex flex-1 flex-col items-center justify-center gap-2 text-sm text-muted-foreground">
        <MessagesSquare aria-hidden="true" className="h-8 w-8" />
        {t("noMessages")}
      </div>
    );
  else
    body = (
      <>
        {messages.hasNextPage ? (
          <button type="button" className={cn(buttonSecondary, "self-center")} disabled={messages.isFetchingNextPage} onClick={() => void messages.fetchNextPage()}>
            {t("loadEarlier")}
          </button>
        ) : null}
        {lines.map(({ message, isOwn, showAuthor }) => (
          <MessageRow
            key={message._id}
            m={message}
            isOwn={isOwn}
            showAuthor={showAuthor}
            canModerate={false}
            myUserId={me}
            isEditing={false}
            editPending={false}
            onStartEdit={noop}
            onCancelEdit={noop}
            onSaveEdit={noop}
            onDelete={noop}
            onReact={noop}
            readOnly
          />
        ))}
      </>
    );

  return (
    <section aria-label={t("liveNotes")} className={cn(card, "flex h-[60vh] min-h-[360px] flex-col overflow-hidden")}>
      <div ref={scroller} onScroll={onScroll} role="log" className="@container/chat flex flex-1 flex-col gap-3 overflow-y-auto p-4">
        {body}
      </div>
      {live ? (
        <MeetingComposer sessionId={session.id} conversationId={conversationId} candidates={candidates} onSent={() => (follow.current = true)} />
      ) : (
        <p className="border-t border-border px-4 py-3 text-sm text-muted-foreground">{t("endedComposer")}</p>
      )}
    </section>
  );
}

function MeetingComposer({ sessionId, conversationId, candidates, onSent }: { sessionId: string; conversationId: string | null; candidates: readonly MentionCandidate[]; onSent: () => void }) {
  const { t } = useTranslation("meetings");
  const send = useSendMeetingMessage();

  const submit = (body: string, clear: () => void) => {
    onSent();
    send.mutate(
      { sessionId, conversationId, body },
      {
        onSuccess: clear,
        onError: () => void toast.error(t("sendFailed")),
      },
    );
  };

  return (
    <ComposerBox
      candidates={candidates}
      sending={send.isPending}
      onSend={submit}
      label={t("composerLabel")}
      placeholder={t(candidates.length > 0 ? "composerPlaceholderAi" : "composerPlaceholder")}
      sendLabel={t("send")}
      className="border-t border-border p-3"
    />
  );
}
