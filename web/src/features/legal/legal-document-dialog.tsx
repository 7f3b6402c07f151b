// `LegalDocumentDialog`: one legal document or notice read inside the
// application. The text is given, or fetched by its slug when the dialog
// opens. With `onAcknowledge` the reader confirms having read it, which the
// button allows only once the text has loaded and was scrolled to its end.
import { useQuery } from "@tanstack/react-query";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { legalApi } from "../../api/resources/communication/legal";
import { LoadingState } from "../../ui/blocks/loading-state";
import { buttonPrimary, buttonSecondary } from "../../ui/design/recipes";
import { Modal } from "../../ui/dialogs/modal";
import { SafeMarkdown } from "../../ui/markdown/safe-markdown";

export type LegalDocumentDialogProps = {
  open: boolean;
  onClose: () => void;
  title: string;
  slug?: string;
  markdown?: string;
  version?: string;
  footer?: ReactNode;
  onAcknowledge?: () => void;
  acknowledgeLabel?: string;
  acknowledgePending?: boolean;
};

function markdownOf(reply: unknown): string {
  const text = typeof reply === "object" && reply !== null ? (reply as { markdown?: unknown }).markdown : undefined;
  return typeof text === "string" ? text : "";
}

function useDocumentText(open: boolean, slug: string | undefined, given: string | undefined) {
  const fetched = useQuery({
    queryKey: ["legal", "document", slug],
    queryFn: async () => markdownOf(await legalApi.getContent(slug ?? "")),
    enabled: open && given === undefined && slug !== undefined,
  });
  if (given !== undefined) return { text: given, loading: false, failed: false };
  if (slug === undefined) return { text: "", loading: false, failed: false };
  return { text: fetched.data ?? null, loading: fetched.isPending, failed: fetched.isError };
}

// Whether the acknowledgement may be given: the text is there and was read to its end.
export function canAcknowledge(loaded: boolean, atEnd: boolean, pending: boolean): boolean {
  return loaded && atEnd && !pending;
}

export function LegalDocumentDialog({
  open,
  onClose,
  title,
  slug,
  markdown,
  version,
  footer,
  onAcknowledge,
  acknowledgeLabel,
  acknowledgePending = false,
}: LegalDocumentDialogProps) {
  const { t } = useTranslation("legal");
  const { text, loading, failed } = useDocumentText(open, slug, markdown);
  const loaded = !loading && !failed && text !== null;

  const acknowledgeFooter = (atEnd: boolean) => {
    const allowed = canAcknowledge(loaded, atEnd, acknowledgePending);
    return (
      <>
        {!allowed && !acknowledgePending ? <p className="mr-auto text-xs text-muted-foreground">{t("scrollToEnd")}</p> : null}
        <button type="button" className={buttonSecondary} onClick={onClose}>
          {t("common:close")}
        </button>
        <button type="button" className={buttonPrimary} disabled={!allowed} onClick={onAcknowledge}>
          {acknowledgePending ? t("recording") : (acknowledgeLabel ?? t("acknowledge"))}
        </button>
      </>
    );
  };

  return (
    <Modal
      open={open}
      onClose={onClose}
      title={title}
      description={version ? t("versionLine", { version }) : undefined}
      size="lg"
      footer={onAcknowledge ? acknowledgeFooter : footer}
    >
      {/* One lasting wrapper, so the end-of-text watch sees the text arrive. */}
      <div>
        {loading ? <LoadingState message={t("loadingDocument")} /> : null}
        {failed ? (
          <p role="alert" className="text-sm text-destructive">
            {t("loadFailed")}
          </p>
        ) : null}
        {loaded ? <SafeMarkdown markdown={text ?? ""} /> : null}
      </div>
    </Modal>
  );
}
