// `monitoring-disclosure`: what the desktop client reads on this computer,
// what it never does and what reaches the workspace, acknowledged with one
// tick. A failed acknowledgement does not hold the person up.
import { Ban } from "lucide-react";
import { useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";

import { employeesApi } from "../../../api/resources/people/organisation";
import { EmphasisedText } from "../../../ui/blocks/emphasised-text";
import { focusRing } from "../../../ui/design/recipes";
import { cn } from "../../../lib/cn";
import { openLegalDocument } from "../../../domains/legal/legal-site";
import type { StepProps } from "../step-props";
import { useAdvanceGate } from "../use-advance-gate";

const NOT_ITEMS = ["screenshots", "audioVideo", "keystrokes", "contents", "browsing", "files"] as const;
const LINKS = [
  ["ai-notice", "aiNotice"],
  ["monitoring-notice", "monitoringNotice"],
  ["privacy", "privacy"],
] as const;

export function MonitoringDisclosureStep({ onNext, setBusy, setCanAdvance }: StepProps) {
  const { t } = useTranslation("onboarding");
  const [understood, setUnderstood] = useState(false);
  useAdvanceGate(setCanAdvance, understood);
  const base = "steps.monitoringDisclosure";

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!understood) return;
    setBusy(true);
    try {
      await employeesApi.acknowledgeMonitoring();
    } catch (error) {
      console.error("[onboarding] monitoring acknowledgement failed:", error);
    }
    setBusy(false);
    onNext();
  };

  return (
    <form id="monitoring-disclosure-form" noValidate onSubmit={(e) => void submit(e)} className="flex flex-col gap-4 text-sm text-foreground">
      <section>
        <h2 className="font-semibold">{t(`${base}.readsTitle`)}</h2>
        <p className="mt-1 text-muted-foreground"><EmphasisedText text={t(`${base}.reads`)} /></p>
        <p className="mt-2 text-muted-foreground"><EmphasisedText text={t(`${base}.onDevice`)} /></p>
      </section>
      <section>
        <h2 className="font-semibold">{t(`${base}.neverTitle`)}</h2>
        <ul className="mt-2 grid gap-1.5 sm:grid-cols-2">
          {NOT_ITEMS.map((item) => (
            <li key={item} className="flex items-start gap-2 text-muted-foreground">
              <Ban aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0 text-destructive" />
              {t(`${base}.notItems.${item}`)}
            </li>
          ))}
        </ul>
      </section>
      <section>
        <h2 className="font-semibold">{t(`${base}.sentTitle`)}</h2>
        <p className="mt-1 text-muted-foreground"><EmphasisedText text={t(`${base}.sent`)} /></p>
      </section>
      <div className="flex flex-wrap gap-x-4 gap-y-1">
        {LINKS.map(([slug, key]) => (
          <button key={slug} type="button" className={cn(focusRing, "text-primary underline underline-offset-2")} onClick={() => openLegalDocument(slug)}>
            {t(`${base}.links.${key}`)}
          </button>
        ))}
      </div>
      <label className="flex items-start gap-2 rounded-md border border-border p-3">
        <input type="checkbox" className="mt-1" checked={understood} onChange={(e) => setUnderstood(e.target.checked)} />
        <span>{t(`${base}.understood`)}</span>
      </label>
    </form>
  );
}
