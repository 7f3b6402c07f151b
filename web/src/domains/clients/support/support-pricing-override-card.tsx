// `SupportPricingOverrideCard`: what incidents and change requests cost a
// client without a tier, each price with whether it is the client's own or
// inherited from the workspace, and (with the right to manage clients) the
// editor of the client's own prices. A failed save keeps the editor open
// with what was typed.
import { Settings } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { useUpdateClient } from "../../../api/resources/clients/clients";
import { formatMoney, normalizeCurrency } from "../../../lib/money-format";
import { card } from "../../../ui/design/recipes";
import { EditButton } from "../../../ui/sections/section-widgets";
import { toast } from "../../../ui/toast/toast-store";
import { SupportPricingOverrideEditor } from "./support-pricing-override-editor";
import {
  effectivePricing,
  overrideBody,
  overrideDraftOf,
  overrideProblem,
  type OverrideDraft,
  type ShownPrice,
} from "./support-pricing-override";
import { ToneBadge } from "../../../ui/status/tone-badge";

type Raw = Record<string, unknown>;

export type SupportPricingOverrideCardProps = {
  // The client record with its own support prices (`support_pricing_*`).
  client: Raw;
  companySettingsRecord: Raw | null;
  currency: string;
  readOnly: boolean;
};

const idOf = (client: Raw) => String(client.id ?? client._id ?? "");

export function SupportPricingOverrideCard({ client, companySettingsRecord, currency, readOnly }: SupportPricingOverrideCardProps) {
  const { t } = useTranslation("clients");
  const update = useUpdateClient();
  const [draft, setDraft] = useState<OverrideDraft | null>(null);
  const pricing = effectivePricing(client, companySettingsRecord);
  const code = normalizeCurrency(currency);

  const save = async () => {
    if (!draft || update.isPending) return;
    const problem = overrideProblem(draft);
    if (problem) {
      toast.error(t(problem === "modeRequiresValue" ? "supportPricingOverrideModeRequiresValue" : "supportPricingOverrideInvalidPrice"));
      return;
    }
    try {
      await update.mutateAsync({ id: idOf(client), data: overrideBody(draft) });
      toast.success(t("supportPricingSavedToast"));
      setDraft(null);
    } catch {
      toast.error(t("supportPricingSaveFailedToast"));
    }
  };

  const price = (shown: ShownPrice, unit: string) => {
    if (!shown.stated) return t("finRateNotSet");
    if (shown.amount === 0) return t("supportPricingIncludedValue");
    return `${formatMoney(Number.isFinite(shown.amount) ? shown.amount : 0, code)} / ${unit}`;
  };
  const line = (label: string, value: string, overridden: boolean) => (
    <div className="flex items-center justify-between gap-3 text-sm">
      <span className="text-muted-foreground">{label}</span>
      <span className="flex items-center gap-2">
        <span className="font-medium text-foreground tabular-nums">{value}</span>
        <ToneBadge
          tone={overridden ? "amber" : "slate"}
          size="xs"
          withDot={false}
          label={t(overridden ? "supportPricingOverriddenBadge" : "supportPricingInheritedBadge")}
        />
      </span>
    </div>
  );

  return (
    <section className={`${card} flex flex-col gap-3 p-4`} aria-label={t("incidentChangeBillingTitle")}>
      <header className="flex items-start gap-3">
        <span className="flex h-8 w-8 shrink-0 items-center justify-center rounded-md border border-amber/35 bg-amber/15 text-amber">
          <Settings aria-hidden="true" className="h-4 w-4" />
        </span>
        <div className="min-w-0 flex-1">
          <h3 className="text-sm font-semibold text-foreground">{t("incidentChangeBillingTitle")}</h3>
          <p className="text-xs text-muted-foreground">{t("incidentChangeBillingDesc")}</p>
        </div>
        {!readOnly && !draft ? <EditButton onClick={() => setDraft(overrideDraftOf(client))} /> : null}
      </header>
      {draft ? (
        <SupportPricingOverrideEditor
          draft={draft}
          onChange={setDraft}
          currency={code}
          saving={update.isPending}
          onCancel={() => setDraft(null)}
          onSave={() => void save()}
        />
      ) : (
        <div className="flex flex-col gap-2">
          {line(t("finPerIncidentLabel"), price(pricing.incident, t("supportPricingPerIncidentUnit")), pricing.incident.overridden)}
          {line(
            t("finPerChangeLabel"),
            price(pricing.change, t(pricing.mode === "flat" ? "supportPricingPerChangeUnit" : "supportPricingPerHourUnit")),
            pricing.change.overridden,
          )}
        </div>
      )}
    </section>
  );
}
