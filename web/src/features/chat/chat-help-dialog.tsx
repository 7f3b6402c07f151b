// How the kinds of conversation differ, with an example of each.
import { useTranslation } from "react-i18next";

import type { ConversationKind } from "../../api/records/communication";
import { conversationKindIcon } from "../../domains/chat/conversation-kind-icons";
import { CONVERSATION_KIND_COLORS, CONVERSATION_KIND_LABELS } from "../../domains/chat/conversation-kinds";
import { cn } from "../../lib/cn";
import { Modal } from "../../ui/dialogs/modal";

const BLOCKS: readonly [ConversationKind, string, string][] = [
  ["client", "helpClientBody", "helpClientExample"],
  ["group", "helpGroupBody", "helpGroupExample"],
  ["internal", "helpInternalBody", "helpInternalExample"],
  ["dm", "helpDmBody", "helpDmExample"],
  ["ai_team", "helpAiTeamBody", "helpAiTeamExample"],
];

export function ChatHelpDialog({ open, onClose }: { open: boolean; onClose: () => void }) {
  const { t } = useTranslation("chat");
  return (
    <Modal open={open} onClose={onClose} size="md" title={t("helpTitle")} description={t("helpSubtitle")}>
      <div className="flex flex-col gap-4">
        {BLOCKS.map(([kind, body, example]) => {
          const Icon = conversationKindIcon(kind);
          return (
            <section key={kind} className="flex gap-3">
              <Icon aria-hidden="true" className={cn("mt-0.5 h-5 w-5 shrink-0", CONVERSATION_KIND_COLORS[kind])} />
              <div className="flex flex-col gap-1 text-sm">
                <h3 className="font-semibold">{t(CONVERSATION_KIND_LABELS[kind])}</h3>
                <p className="text-muted-foreground">{t(body)}</p>
                <p className="text-xs text-muted-foreground">
                  <span className="font-medium text-foreground">{t("helpExampleLabel")}:</span> {t(example)}
                </p>
              </div>
            </section>
          );
        })}
        <section className="text-sm">
          <h3 className="font-semibold">{t("helpMessagesTitle")}</h3>
          <ul className="mt-1 list-disc pl-5 text-muted-foreground">
            <li>{t("helpMessagesEdit")}</li>
            <li>{t("helpMessagesModeration")}</li>
            <li>{t("helpMessagesReactions")}</li>
          </ul>
        </section>
      </div>
    </Modal>
  );
}
