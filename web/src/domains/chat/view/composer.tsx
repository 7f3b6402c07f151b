// The composer: client-visible or internal for client-facing chats, Enter
// to send on a desk (Shift+Enter and touch screens make a new line), and
// handle mentions in an AI team thread. A failed send keeps the text.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { serviceErrorMessage } from "../../../api/api-error";
import { useSendChatMessage } from "../../../api/resources/communication/chat";
import { cn } from "../../../lib/cn";
import { segmentedActive, segmentedOption, segmentedTrack } from "../../../ui/design/recipes";
import { toast } from "../../../ui/toast/toast-store";
import { ComposerBox } from "../composer-box";
import type { MentionCandidate } from "../message-parts";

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
  const [visibility, setVisibility] = useState<"client" | "internal">("client");
  const send = useSendChatMessage();
  const internal = clientFacing && visibility === "internal";

  const submit = (body: string, clear: () => void) => {
    onSent();
    send.mutate(
      { conversationId, body, ...(clientFacing ? { visibility } : {}) },
      {
        onSuccess: clear,
        onError: (error) =>
          void toast.error(serviceErrorMessage(error, t("sendFailed"), 400)),
      },
    );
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
      <ComposerBox
        candidates={candidates}
        sending={send.isPending}
        onSend={submit}
        label={placeholder}
        placeholder={placeholder}
        sendLabel={t("sendLabel")}
        fieldClassName={cn("max-h-[140px]", internal && "border-dashed border-amber-500")}
      />
      <p className="mt-1 hidden text-xs text-muted-foreground @[640px]/composer:block">{t("sendHint")}</p>
    </div>
  );
}
