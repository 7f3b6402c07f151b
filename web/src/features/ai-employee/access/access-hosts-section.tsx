// "Websites": the hosts the AI employee's machine may open. A manager edits
// the list here and saves it whole; hosts its projects add show beside it,
// and a QA tester gets the website designer's CDNs suggested.
import { X } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import type { AiEmployee } from "../../../api/records/ai-employees";
import { effectiveHostsOf, firewallErrorOf, savedHostsOf } from "../../../domains/ai-employees/access/access-record";
import {
  AI_HOST_EXAMPLE,
  cdnOverflow,
  projectHosts,
  readCdnHintHidden,
  storeCdnHintHidden,
  suggestedCdnHosts,
} from "../../../domains/ai-employees/access/hosts";
import { QA_TESTER_TEMPLATE } from "../../../domains/ai-employees/templates";
import { CodeChip } from "../../../ui/blocks/labeled-value";
import { buttonPrimary, buttonSecondary, focusRing } from "../../../ui/design/recipes";
import { FIELD_INPUT_CLASS, SectionCard } from "../../../ui/sections/section-widgets";
import { useHostEdits } from "./use-host-edits";

const storage = () => (typeof window === "undefined" ? undefined : window.localStorage);

export type AccessHostsSectionProps = { employeeId: string; employee: AiEmployee; canManage: boolean };

export function AccessHostsSection({ employeeId, employee, canManage }: AccessHostsSectionProps) {
  const { t } = useTranslation("team");
  const saved = savedHostsOf(employee);
  const edits = useHostEdits(employeeId, saved);
  const [hiddenFor, setHiddenFor] = useState<Record<string, boolean>>({});
  const hidden = hiddenFor[employeeId] ?? readCdnHintHidden(storage(), employeeId);
  const suggested = suggestedCdnHosts(
    { canManage, templateKey: employee.ai?.template_key, unsaved: edits.unsaved, hidden, saved },
    QA_TESTER_TEMPLATE,
  );
  const overflow = cdnOverflow(saved, suggested);
  const derived = projectHosts(effectiveHostsOf(employee), saved);
  const firewallError = firewallErrorOf(employee);
  const hide = () => {
    storeCdnHintHidden(storage(), employeeId);
    setHiddenFor((all) => ({ ...all, [employeeId]: true }));
  };

  return (
    <SectionCard title={t("aiDetailSectionHosts")}>
      <div className="space-y-3 text-sm">
        <p className="text-muted-foreground">{t("aiDetailHostsHelp")}</p>
        {edits.shown.length === 0 ? (
          <p className="text-muted-foreground">{t("aiDetailNoHosts")}</p>
        ) : (
          <ul className="flex flex-wrap gap-1.5" aria-label={t("aiDetailSectionHosts")}>
            {edits.shown.map((host) => (
              <li key={host}>
                {canManage ? (
                  <span className="inline-flex items-center gap-1 rounded bg-muted py-0.5 pr-0.5 pl-1.5 font-mono text-[11px] text-foreground">
                    {host}
                    <button
                      type="button"
                      className={`${focusRing} rounded p-0.5 hover:bg-background disabled:opacity-40`}
                      aria-label={t("aiDetailHostRemove", { host })}
                      disabled={edits.shown.length <= 1}
                      onClick={() => edits.remove(host)}
                    >
                      <X aria-hidden="true" className="h-3 w-3" />
                    </button>
                  </span>
                ) : (
                  <CodeChip>{host}</CodeChip>
                )}
              </li>
            ))}
          </ul>
        )}
        {canManage && edits.shown.length === 1 ? <p className="text-xs text-muted-foreground">{t("aiDetailHostKeepOne")}</p> : null}
        {derived.length > 0 ? (
          <div className="space-y-1">
            <ul className="flex flex-wrap gap-1.5">
              {derived.map((host) => (
                <li key={host} className="inline-flex items-center gap-1">
                  <CodeChip>{host}</CodeChip>
                  <span className="text-[10px] text-muted-foreground">{t("aiDetailHostDerived")}</span>
                </li>
              ))}
            </ul>
            <p className="text-xs text-muted-foreground">{t("aiDetailHostsDerivedHelp")}</p>
          </div>
        ) : null}
        {suggested.length > 0 ? (
          <div className="flex items-start gap-2 rounded-md border border-primary/30 bg-primary/5 p-2.5" data-testid="ai-cdn-suggestion">
            <div className="min-w-0 flex-1 space-y-2">
              <p className="text-xs text-foreground">
                {overflow > 0
                  ? t("aiDetailHostsCdnNoRoom", { hosts: suggested.join(", "), count: overflow })
                  : t("aiDetailHostsCdnSuggest", { hosts: suggested.join(", ") })}
              </p>
              {overflow > 0 ? null : (
                <button type="button" className={`${buttonSecondary} h-8 px-3 text-xs`} disabled={edits.saving} onClick={edits.addCdn}>
                  {t("aiDetailHostsCdnAdd")}
                </button>
              )}
            </div>
            <button type="button" className={`${focusRing} rounded p-1 hover:bg-muted`} aria-label={t("aiDetailHostsCdnDismiss")} onClick={hide}>
              <X aria-hidden="true" className="h-3.5 w-3.5" />
            </button>
          </div>
        ) : null}
        {firewallError ? <p className="text-xs text-amber-700 dark:text-amber-400">{t("aiDetailFirewallError", { error: firewallError })}</p> : null}
        {canManage ? (
          <div className="space-y-1">
            <div className="flex flex-wrap gap-2">
              <input
                className={`${FIELD_INPUT_CLASS} min-w-48 flex-1 font-mono`}
                value={edits.typed}
                placeholder={AI_HOST_EXAMPLE}
                aria-label={t("aiDetailSectionHosts")}
                onChange={(event) => edits.type(event.target.value)}
                onKeyDown={(event) => {
                  if (event.key !== "Enter") return;
                  event.preventDefault();
                  edits.add();
                }}
              />
              <button type="button" className={`${buttonSecondary} h-9 px-3`} disabled={!edits.typed.trim()} onClick={edits.add}>
                {t("aiDetailHostAdd")}
              </button>
              <button
                type="button"
                className={`${buttonPrimary} h-9 px-3`}
                disabled={edits.saving || (!edits.unsaved && !edits.typed.trim())}
                onClick={edits.save}
              >
                {t("aiDetailHostsSave")}
              </button>
            </div>
            {edits.error ? <p className="text-xs text-destructive" role="alert">{edits.error}</p> : null}
          </div>
        ) : null}
      </div>
    </SectionCard>
  );
}
