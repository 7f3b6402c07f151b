// `terms-acceptance`: the owner agrees to the terms and states the authority
// to bind the organisation to the data processing agreement. An acceptance on
// file with nothing new to accept lets the step move on without ticking.
import { useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";

import type { TermsStatus } from "../../../api/records/replies";
import { useAcceptTerms, useTermsStatus } from "../../../api/resources/communication/legal";
import { buttonSecondary, focusRing } from "../../../ui/design/recipes";
import { TermsChangesList } from "../../../domains/legal/terms-changes-list";
import { cn } from "../../../lib/cn";
import { errorMessage } from "../../../api/api-error";
import { LegalDocLink } from "../../../domains/legal/legal-doc-link";
import { openLegalDocument } from "../../../domains/legal/legal-site";
import { termsChanges } from "../../../domains/legal/terms-changes";
import { toast } from "../../../ui/toast/toast-store";
import type { StepProps } from "../step-props";
import { useAdvanceGate } from "../use-advance-gate";

export function alreadyAccepted(status: TermsStatus | undefined): boolean {
  return status !== undefined && status.requires_reacceptance !== true && Boolean(status.last_accepted_at);
}

// The document links take the focus ring and stand a little off their underline.
const DOC_LINK = cn(focusRing, "underline-offset-2");

export function TermsAcceptanceStep({ onNext, setBusy, setCanAdvance }: StepProps) {
  const { t } = useTranslation("onboarding");
  const status = useTermsStatus();
  const accept = useAcceptTerms();
  const [tos, setTos] = useState(false);
  const [dpa, setDpa] = useState(false);
  const accepted = alreadyAccepted(status.data);
  const allowed = accepted || (tos && dpa);
  useAdvanceGate(setCanAdvance, allowed);
  // Only someone who accepted before has anything "changed since" then.
  const changes = status.data?.requires_reacceptance && status.data.last_accepted_at ? termsChanges(status.data) : [];

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!allowed) return;
    if (accepted) return onNext();
    setBusy(true);
    try {
      await accept.mutateAsync({ body: { tos_accepted: true, dpa_accepted: true }, status: status.data ?? null });
      toast.success(t("steps.termsAcceptance.recorded"));
      onNext();
    } catch (error) {
      toast.error(errorMessage(error, t("steps.termsAcceptance.failed")));
    } finally {
      setBusy(false);
    }
  };

  return (
    <form id="terms-acceptance-form" noValidate onSubmit={(e) => void submit(e)} className="flex flex-col gap-4 text-sm">
      {accepted ? (
        <p className="rounded-md border border-emerald-500/30 bg-emerald-500/5 p-3 text-foreground">{t("steps.termsAcceptance.alreadyAccepted")}</p>
      ) : (
        <>
          {changes.length > 0 ? (
            <section>
              <h2 className="mb-2 font-semibold text-foreground">{t("steps.termsAcceptance.whatChanged")}</h2>
              <TermsChangesList changes={changes} effective={(date) => t("steps.termsAcceptance.effective", { date })} />
            </section>
          ) : null}
          <label className="flex items-start gap-2">
            <input type="checkbox" className="mt-1" checked={tos} onChange={(e) => setTos(e.target.checked)} />
            <span>
              {t("steps.termsAcceptance.tosBefore")} <LegalDocLink slug="terms" className={DOC_LINK}>{t("steps.termsAcceptance.tos")}</LegalDocLink>{" "}
              {t("steps.termsAcceptance.tosMiddle")} <LegalDocLink slug="privacy" className={DOC_LINK}>{t("steps.termsAcceptance.privacy")}</LegalDocLink>{" "}
              {t("steps.termsAcceptance.and")} <LegalDocLink slug="aup" className={DOC_LINK}>{t("steps.termsAcceptance.aup")}</LegalDocLink>.
            </span>
          </label>
          <label className="flex items-start gap-2">
            <input type="checkbox" className="mt-1" checked={dpa} onChange={(e) => setDpa(e.target.checked)} />
            <span>
              {t("steps.termsAcceptance.dpaBefore")} <LegalDocLink slug="dpa" className={DOC_LINK}>{t("steps.termsAcceptance.dpa")}</LegalDocLink>{" "}
              {t("steps.termsAcceptance.and")} <LegalDocLink slug="monitoring-notice" className={DOC_LINK}>{t("steps.termsAcceptance.monitoringNotice")}</LegalDocLink>.
            </span>
          </label>
        </>
      )}
      <div className="flex flex-wrap gap-2">
        {(["terms", "privacy", "dpa"] as const).map((slug) => (
          <button key={slug} type="button" className={buttonSecondary} onClick={() => openLegalDocument(slug)}>
            {t(`steps.termsAcceptance.open.${slug}`)}
          </button>
        ))}
      </div>
    </form>
  );
}
