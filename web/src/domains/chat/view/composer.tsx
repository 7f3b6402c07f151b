// The composer: client-visible or internal for client-facing chats, Enter
// to send on a desk (Shift+Enter and touch screens make a new line), and
// handle mentions in an AI team thread. A failed send keeps the text.
import { SendHorizontal } from "lucide-react";
import { useState, type KeyboardEvent } from "react";
import { useTranslation } from "react-i18next";

import { isApiError } from "../../../api/api-error";
import { useSendChatMessage } from "../../../api/resources/communication/chat";
import { cn } from "../../../lib/cn";
import { focusRing, iconButton, segmentedActive, segmentedOption, segmentedTrack } from "../../../ui/design/recipes";
import { toast } from "../../../ui/toast/toast-store";
import { MentionSuggestions, useAiMentions } from "../chat-names";
import { isCoarsePointer } from "../conversation-kinds";
import { MESSAGE_MAX_LENGTH } from "../message-edit-box";
import type { MentionCandidate } from "../message-parts";
import { useGrowingTextArea } from "../use-growing-text-area";

export type ComposerProps = {
  conversationId: string;
  kind: string;
  kindKnown: boolean;
  clientFacing: boolean;
  title: string;
  candidates: readonly MentionCandidate[];
  onSent: () => void;
};

export function Composer({ conversationId, kind, kindKnown, clientFacing, title, candidates, onSent }: ComposerProps) {
  const { t } = useTranslation("chat");
  const [text, setText] = useState("");
  const [visibility, setVisibility] = useState<"client" | "internal">("client");
  const ref = useGrowingTextArea(text);
  const { options, pick } = useAiMentions(text, setText, candidates, ref);
  const send = useSendChatMessage();
  const body = text.trim();
  const internal = clientFacing && visibility === "internal";

  const submit = () => {
    if (!body || send.isPending) return;
    onSent();
    send.mutate(
      { conversationId, body, ...(clientFacing ? { visibility } : {}) },
      {
        onSuccess: () => setText(""),
        onError: (error) =>
          void toast.error(isApiError(error) && error.status === 400 && error.message ? error.message : t("sendFailed")),
      },
    );
  };
  const onKeyDown = (event: KeyboardEvent<HTMLTextAreaElement>) => {
    if (event.key !== "Enter" || event.shiftKey || event.nativeEvent.isComposing || isCoarsePointer()) return;
    event.preventDefault();
    if (options[0]) pick(options[0].handle);
    else submit();
  };
  const placeholder =
    kind === "ai"
      ? t("composerPlaceholderAi", { name: title || t("kindAi") })
      : !clientFacing
        ? t("composerPlaceholder")
        : t(internal ? "composerPlaceholderInternal" : "composerPlaceholderClient");

  return (
    <div className="@container/composer border-t border-border p-3">
      {clientFacing && kindKnown ? (
        <div className="mb-2 flex items-center gap-3">
          <div className={segmentedTrack} role="group">
            {(["client", "internal"] as const).map((choice) => (
              <button
                key={choice}
                type="button"
                aria-pressed={visibility === choice}
                className={cn(segmentedOption, visibility === choice && segmentedActive)}
                onClick={() => setVisibility(choice)}
              >
                {t(choice === "client" ? "clientVisibleLabel" : "internalNoteLabel")}
              </button>
            ))}
          </div>
          <span className="hidden text-xs text-muted-foreground @[640px]/composer:inline">
            {t(internal ? "internalHint" : "clientHint")}
          </span>
        </div>
      ) : null}
      <div className="relative flex items-end gap-2">
        <MentionSuggestions options={options} onPick={pick} />
        <textarea
          ref={ref}
          rows={1}
          maxLength={MESSAGE_MAX_LENGTH}
          value={text}
          aria-label={placeholder}
          placeholder={placeholder}
          onChange={(e) => setText(e.target.value)}
          onKeyDown={onKeyDown}
          className={cn(
            focusRing,
            "max-h-[140px] min-w-0 flex-1 resize-none rounded-md border bg-card px-3 py-2 text-sm text-foreground",
            internal ? "border-dashed border-amber-500" : "border-border",
          )}
        />
        <button
          type="button"
          className={cn(iconButton, "h-9 w-9 border-primary bg-primary text-primary-foreground hover:bg-primary/90 hover:text-primary-foreground")}
          title={t("sendLabel")}
          aria-label={t("sendLabel")}
          disabled={!body || send.isPending}
          onClick={submit}
        >
          <SendHorizontal className="h-4 w-4" />
        </button>
      </div>
      <p className="mt-1 hidden text-xs text-muted-foreground @[640px]/composer:block">{t("sendHint")}</p>
    </div>
  );
}
