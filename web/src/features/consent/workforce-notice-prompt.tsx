// `WorkforceNoticePrompt`: the first notice the employer requires the user to
// acknowledge, read to its end before the acknowledgement is taken. Once it
// is recorded the pending list is read again and the next notice follows.
import { useTranslation } from "react-i18next";

import type { WorkforceNotice } from "../../api/records/communication";
import { useAcknowledgeWorkforceNotice } from "../../api/resources/communication/workforce-notices";
import { buttonPrimary, buttonSecondary, chip } from "../../ui/design/recipes";
import { Modal } from "../../ui/dialogs/modal";
import { cn } from "../../lib/cn";
import { SafeMarkdown } from "../../ui/markdown/safe-markdown";
import { askTimerWindowToSignOut } from "../../windows/window-event-listeners";
import { toast } from "../../ui/toast/toast-store";

function field(notice: WorkforceNotice, name: string): string {
  const value = notice[name];
  return typeof value === "string" ? value : "";
}

export type WorkforceNoticePromptProps = { notices: readonly WorkforceNotice[] };

export function WorkforceNoticePrompt({ notices }: WorkforceNoticePromptProps) {
  const { t } = useTranslation("legal");
  const acknowledge = useAcknowledgeWorkforceNotice();
  const notice = notices[0];
  if (!notice) return null;
  const body = field(notice, "body_markdown");

  const footer = (atEnd: boolean) => (
    <>
      <span className="mr-auto text-xs text-muted-foreground">
        {!atEnd ? t("scrollToEnd") : notices.length > 1 ? t("notice.toReview", { count: notices.length }) : null}
      </span>
      <button type="button" className={buttonSecondary} onClick={askTimerWindowToSignOut}>
        {t("reaccept.signOut")}
      </button>
      <button
        type="button"
        className={buttonPrimary}
        disabled={!atEnd || acknowledge.isPending}
        onClick={() => acknowledge.mutate(notice.id ?? "", { onError: () => toast.error(t("notice.failed")) })}
      >
        {acknowledge.isPending ? t("recording") : t("acknowledge")}
      </button>
    </>
  );

  return (
    <Modal
      key={notice.id}
      open
      onClose={() => undefined}
      closeOnEscape={false}
      size="xl"
      title={field(notice, "title")}
      description={t("notice.description", { version: field(notice, "version") })}
      footer={footer}
    >
      <div className="flex flex-col gap-3">
        <span className={cn(chip.sm, "self-start")}>{t("notice.badge")}</span>
        {body.trim() !== "" ? <SafeMarkdown markdown={body} /> : <p className="text-sm text-muted-foreground">{t("notice.empty")}</p>}
      </div>
    </Modal>
  );
}
