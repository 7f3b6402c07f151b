// `GenerateSupportInvoicesDialog`: the period's unbilled support work
// bundled into one draft invoice per client, with a preview of each, and
// the run that creates them. It stays mounted while the billing page is
// open, so tickets held after a failed patch are remembered between runs.
import { FileText } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { GenerationDialog, GenerationGroupRow } from "../../../domains/billing/generation/generation-dialog";
import { billedItemsOf, includedCount, isChargeableGroup, supportGroups, type SupportGroup } from "../../../domains/billing/generation/support-generation";
import { fromCents, toCents } from "../../../domains/billing/money";
import type { SupportBillableItem } from "../../../domains/billing/support-items";
import { formatDuration } from "../../../lib/format-duration";
import { formatMoney, normalizeCurrency } from "../../../lib/money-format";
import { SupportInvoicePreview } from "./support-invoice-preview";
import { useSupportGeneration } from "./use-support-generation";

export type GenerateSupportInvoicesDialogProps = {
  open: boolean;
  onClose: () => void;
  supportItems: readonly SupportBillableItem[];
  periodLabel?: string;
  defaultTaxRate?: number;
  defaultCurrency?: string;
};

function GroupRow({ group, currency, onPreview }: { group: SupportGroup; currency: string; onPreview: () => void }) {
  const { t } = useTranslation("billing");
  const included = includedCount(group);
  return (
    <GenerationGroupRow
      client={group.client}
      chargeable={isChargeableGroup(group)}
      included={included}
      counts={[
        group.incidents.length > 0 ? t("generateSupportInvoicesIncidentCount", { count: group.incidents.length }) : null,
        group.changes.length > 0 ? t("generateSupportInvoicesChangeCount", { count: group.changes.length }) : null,
        group.totalHours > 0 ? formatDuration(group.totalHours) : null,
      ]}
      amount={formatMoney(group.subtotal, currency)}
      texts={{
        zeroPill: t("generateSupportInvoicesZeroPill"),
        includedTooltip: t("generateSupportInvoicesIncludedTooltip"),
        includedCount: t("generateSupportInvoicesIncludedCount", { count: included }),
        amountHint: t("generateSupportInvoicesSubtotalHint"),
        preview: t("generateSupportInvoicesPreviewBtn"),
      }}
      onPreview={onPreview}
    />
  );
}

export function GenerateSupportInvoicesDialog({ open, onClose, supportItems, periodLabel, defaultTaxRate = 20, defaultCurrency = "EUR" }: GenerateSupportInvoicesDialogProps) {
  const { t } = useTranslation("billing");
  const shown = normalizeCurrency(defaultCurrency);
  const generation = useSupportGeneration({ taxRate: defaultTaxRate, currency: defaultCurrency });
  const [preview, setPreview] = useState<SupportGroup | null>(null);
  const groups = useMemo(() => supportGroups(supportItems), [supportItems]);
  const chargeable = groups.filter(isChargeableGroup);
  const items = chargeable.reduce((sum, g) => sum + billedItemsOf(g).length, 0);
  const total = fromCents(chargeable.reduce((sum, g) => sum + toCents(g.subtotal), 0));

  return (
    <GenerationDialog
      open={open}
      onClose={onClose}
      emptyIcon={FileText}
      groupCount={groups.length}
      invoices={chargeable.length}
      skipped={groups.length - chargeable.length}
      generation={{ running: generation.running, heldCount: generation.heldCount, run: () => generation.run(groups) }}
      texts={{
        title: t("generateSupportInvoicesTitle"),
        description: periodLabel ? t("generateSupportInvoicesDescWithPeriod", { period: periodLabel }) : t("generateSupportInvoicesDesc"),
        summary:
          chargeable.length > 0
            ? t("generateSupportInvoicesSummary", { total: formatMoney(total, shown), items, clients: chargeable.length })
            : t("generateSupportInvoicesEmpty"),
        cancel: t("cancelLabel"),
        generating: t("generatingLabel"),
        generate: t("generateInvoicesBtn", { count: chargeable.length }),
        emptyTitle: t("generateSupportInvoicesEmptyTitle"),
        emptyHint: t("generateSupportInvoicesEmptyHint"),
        zeroAmountHint: t("generateSupportInvoicesZeroAmountHint", { count: groups.length - chargeable.length }),
        heldHint: t("generateSupportInvoicesHeldHint", { count: generation.heldCount }),
        taxNote: t("generateSupportInvoicesTaxNote", { rate: defaultTaxRate }),
      }}
      aside={<SupportInvoicePreview group={preview} onClose={() => setPreview(null)} taxRate={defaultTaxRate} currency={shown} />}
    >
      {groups.map((group) => (
        <GroupRow key={group.clientId} group={group} currency={shown} onPreview={() => setPreview(group)} />
      ))}
    </GenerationDialog>
  );
}
