// `LegalReacceptancePrompt`: the legal documents changed since the user
// accepted them. The user reviews what changed and accepts again, or signs
// out (which the timer window carries out). The accepted status replaces the
// cached one, and that ends the prompt.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import type { TermsStatus } from "../../api/records/replies";
import { useAcceptTerms } from "../../api/resources/communication/legal";
import { buttonPrimary, buttonSecondary } from "../../ui/design/recipes";
import { Modal } from "../../ui/dialogs/modal";
import { TermsChangesList } from "../../domains/legal/terms-changes-list";
import { errorMessage } from "../../api/api-error";
import { LegalDocLink } from "../../domains/legal/legal-doc-link";
import { termsChanges } from "../../domains/legal/terms-changes";
import { askTimerWindowToSignOut } from "../../windows/window-event-listeners";
import { toast } from "../../ui/toast/toast-store";

export function LegalReacceptancePrompt({ status }: { status: TermsStatus }) {
  const { t } = useTranslation("legal");
  const accept = useAcceptTerms();
  const [tos, setTos] = useState(false);
  const [dpa, setDpa] = useState(false);
  const changes = termsChanges(status);

  const submit = () =>
    accept.mutate(
      { body: { tos_accepted: true, dpa_accepted: true }, status },
      {
        onSuccess: () => toast.success(t("reaccept.recorded")),
        onError: (error) => toast.error(errorMessage(error, t("reaccept.failed"))),
      },
    );

  return (
    <Modal
      open
      onClose={() => undefined}
      closeOnEscape={false}
      title={t("reaccept.title")}
      description={t("reaccept.description")}
      size="lg"
      footer={
        <>
          <button type="button" className={buttonSecondary} onClick={askTimerWindowToSignOut}>
            {t("reaccept.signOut")}
          </button>
          <button type="button" className={buttonPrimary} disabled={!tos || !dpa || accept.isPending} onClick={submit}>
            {accept.isPending ? t("recording") : t("reaccept.accept")}
          </button>
        </>
      }
    >
      <div className="flex flex-col gap-4 text-sm">
        {changes.length > 0 ? (
          <section>
            <h3 className="mb-2 font-semibold text-foreground">{t("reaccept.whatChanged")}</h3>
            <TermsChangesList changes={changes} effective={(date) => t("reaccept.effective", { date })} />
          </section>
        ) : null}
        <label className="flex items-start gap-2">
          <input type="checkbox" className="mt-1" checked={tos} onChange={(e) => setTos(e.target.checked)} />
          <span>
            {t("reaccept.tosBefore")} <LegalDocLink slug="terms">{t("reaccept.tosLink")}</LegalDocLink> {t("reaccept.tosMiddle")}{" "}
            <LegalDocLink slug="privacy">{t("reaccept.privacyLink")}</LegalDocLink>
          </span>
        </label>
        <label className="flex items-start gap-2">
          <input type="checkbox" className="mt-1" checked={dpa} onChange={(e) => setDpa(e.target.checked)} />
          <span>
            {t("reaccept.dpaBefore")} <LegalDocLink slug="dpa">{t("reaccept.dpaLink")}</LegalDocLink>
          </span>
        </label>
      </div>
    </Modal>
  );
}
