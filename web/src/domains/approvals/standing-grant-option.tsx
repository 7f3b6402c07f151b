// `StandingGrantOption`: approve a push or merge and let the ticked AI
// employees push to the default branch without asking again.
import { AlertTriangle } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { useAiMergesEnabled, useEligibleStandingGrants } from "../../api/resources/communication/approval-requests";
import type { StandingChoice } from "./dialog-rules";

export type StandingGrantOptionProps = { requestId: string; value: StandingChoice; onChange: (next: StandingChoice) => void };

export function StandingGrantOption({ requestId, value, onChange }: StandingGrantOptionProps) {
  const { t } = useTranslation("approvals");
  const mergesOn = useAiMergesEnabled();
  const eligible = useEligibleStandingGrants(requestId).data ?? [];
  const [touched, setTouched] = useState(false);
  if (eligible.length === 0) return null;
  const ids = eligible.map((e) => String(e.id ?? ""));

  const toggleOn = (on: boolean) => {
    const first = !touched;
    setTouched(true);
    onChange({ ...value, on, aiIds: first && on ? ids : value.aiIds });
  };
  const toggleAi = (id: string, ticked: boolean) =>
    onChange({ ...value, aiIds: ticked ? [...value.aiIds, id] : value.aiIds.filter((x) => x !== id) });

  return (
    <div className="space-y-2 rounded-md border border-border px-3 py-2 text-sm">
      <label className="flex items-start gap-2">
        <input type="checkbox" className="mt-0.5" checked={value.on} onChange={(e) => toggleOn(e.target.checked)} />
        <span>{t("standingOptionLabel")}</span>
      </label>
      {value.on ? (
        <div className="space-y-1.5 pl-6">
          <p className="text-xs text-muted-foreground">{t("standingOptionHelp")}</p>
          {eligible.map((e) => {
            const id = String(e.id ?? "");
            return (
              <label key={id} className="flex items-center gap-2">
                <input type="checkbox" checked={value.aiIds.includes(id)} onChange={(ev) => toggleAi(id, ev.target.checked)} />
                <span>{String((e as { name?: unknown }).name ?? id)}</span>
              </label>
            );
          })}
          {mergesOn ? (
            <>
              <label className="flex items-start gap-2">
                <input type="checkbox" className="mt-0.5" checked={value.allowMerge} onChange={(e) => onChange({ ...value, allowMerge: e.target.checked })} />
                <span>{t("standingAllowMerge")}</span>
              </label>
              {value.allowMerge ? (
                <p className="flex items-center gap-1.5 text-xs text-amber">
                  <AlertTriangle aria-hidden="true" className="h-3.5 w-3.5" />
                  {t("standingMergeWarning")}
                </p>
              ) : null}
            </>
          ) : null}
        </div>
      ) : null}
    </div>
  );
}
