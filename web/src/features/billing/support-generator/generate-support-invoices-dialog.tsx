// `GenerateSupportInvoicesDialog`: the period's unbilled support work
// bundled into one draft invoice per client, with a preview of each, and
// the run that creates them. It stays mounted while the billing page is
// open, so tickets held after a failed patch are remembered between runs.
import { AlertTriangle, Eye, FileText, Loader2 } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { EmptyState } from "../../../ui/blocks/empty-state";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { buttonPrimary, buttonSecondary, iconButton } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { billedItemsOf, includedCount, isChargeableGroup, supportGroups, type SupportGroup } from "../../../domains/billing/generation/support-generation";
import { fromCents, toCents } from "../../../domains/billing/money";
import type { SupportBillableItem } from "../../../domains/billing/support-items";
import { useBillingReadiness } from "../../../domains/billing/use-billing-readiness";
import { cn } from "../../../lib/cn";
import { formatDuration } from "../../../lib/format-duration";
import { formatMoney, normalizeCurrency } from "../../../lib/money-format";
import { BillingReadinessBanner } from "../../../domains/billing/readiness-banner";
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
  const chargeable = isChargeableGroup(group);
  const included = includedCount(group);
  const counts = [
    group.incidents.length > 0 ? t("generateSupportInvoicesIncidentCount", { count: group.incidents.length }) : null,
    group.changes.length > 0 ? t("generateSupportInvoicesChangeCount", { count: group.changes.length }) : null,
    group.totalHours > 0 ? formatDuration(group.totalHours) : null,
  ].filter(Boolean);
  return (
    <li className={cn("flex items-center gap-3 rounded-md border border-border px-3 py-2", !chargeable && "opacity-55")}>
      <div className="flex min-w-0 flex-1 flex-col gap-0.5">
        <span className="flex flex-wrap items-center gap-1.5 text-sm font-medium">
          {group.client}
          {!chargeable ? <span className="rounded-full bg-amber-500/15 px-2 text-[11px] text-amber-700 dark:text-amber-300">{t("generateSupportInvoicesZeroPill")}</span> : null}
          {chargeable && included > 0 ? (
            <Tooltip content={t("generateSupportInvoicesIncludedTooltip")}>
              <span className="rounded-full bg-teal/15 px-2 text-[11px]">{t("generateSupportInvoicesIncludedCount", { count: included })}</span>
            </Tooltip>
          ) : null}
        </span>
        <span className="text-xs text-muted-foreground">{counts.join(" · ")}</span>
      </div>
      <div className="flex flex-col items-end">
        <span className="text-sm font-semibold tabular-nums">{formatMoney(group.subtotal, currency)}</span>
        <span className="text-[11px] text-muted-foreground">{t("generateSupportInvoicesSubtotalHint")}</span>
      </div>
      {chargeable ? (
        <Tooltip content={t("generateSupportInvoicesPreviewBtn")}>
          <button type="button" className={iconButton} aria-label={`${t("generateSupportInvoicesPreviewBtn")}: ${group.client}`} onClick={onPreview}>
            <Eye aria-hidden="true" className="h-4 w-4" />
          </button>
        </Tooltip>
      ) : null}
    </li>
  );
}

export function GenerateSupportInvoicesDialog({ open, onClose, supportItems, periodLabel, defaultTaxRate = 20, defaultCurrency = "EUR" }: GenerateSupportInvoicesDialogProps) {
  const { t } = useTranslation("billing");
  const readiness = useBillingReadiness();
  const shown = normalizeCurrency(defaultCurrency);
  const generation = useSupportGeneration({ taxRate: defaultTaxRate, currency: defaultCurrency });
  const [preview, setPreview] = useState<SupportGroup | null>(null);
  const groups = useMemo(() => supportGroups(supportItems), [supportItems]);
  const chargeable = groups.filter(isChargeableGroup);
  const skipped = groups.length - chargeable.length;
  const items = chargeable.reduce((sum, g) => sum + billedItemsOf(g).length, 0);
  const total = fromCents(chargeable.reduce((sum, g) => sum + toCents(g.subtotal), 0));
  const ready = readiness.isReady;
  const close = () => {
    if (!generation.running) onClose();
  };
  const generate = async () => {
    if (chargeable.length === 0 || !ready) return;
    if (await generation.run(groups)) onClose();
  };

  return (
    <>
      <Modal
        open={open}
        onClose={close}
        size="md"
        title={t("generateSupportInvoicesTitle")}
        description={periodLabel ? t("generateSupportInvoicesDescWithPeriod", { period: periodLabel }) : t("generateSupportInvoicesDesc")}
        footer={
          <div className="flex w-full items-center gap-3">
            <span className="flex-1 text-xs text-muted-foreground">
              {chargeable.length > 0
                ? t("generateSupportInvoicesSummary", { total: formatMoney(total, shown), items, clients: chargeable.length })
                : t("generateSupportInvoicesEmpty")}
            </span>
            <button type="button" className={buttonSecondary} disabled={generation.running} onClick={close}>
              {t("cancelLabel")}
            </button>
            <button type="button" className={buttonPrimary} disabled={chargeable.length === 0 || generation.running || !ready} onClick={() => void generate()}>
              {generation.running ? <Loader2 aria-hidden="true" className="h-4 w-4 animate-spin" /> : <FileText aria-hidden="true" className="h-4 w-4" />}
              {generation.running ? t("generatingLabel") : t("generateInvoicesBtn", { count: chargeable.length })}
            </button>
          </div>
        }
      >
        <div className="flex flex-col gap-3">
          {!readiness.isLoading && !ready ? <BillingReadinessBanner readiness={readiness} /> : null}
          {groups.length === 0 ? (
            <EmptyState icon={FileText} title={t("generateSupportInvoicesEmptyTitle")} description={t("generateSupportInvoicesEmptyHint")} />
          ) : (
            <>
              {skipped > 0 ? (
                <p className="flex items-center gap-2 text-xs text-amber-700 dark:text-amber-300">
                  <AlertTriangle aria-hidden="true" className="h-3.5 w-3.5" />
                  {t("generateSupportInvoicesZeroAmountHint", { count: skipped })}
                </p>
              ) : null}
              {generation.heldCount > 0 ? (
                <p role="status" className="rounded-md border border-amber-500/40 bg-amber-500/10 px-3 py-2 text-xs">
                  {t("generateSupportInvoicesHeldHint", { count: generation.heldCount })}
                </p>
              ) : null}
              <ul className="flex max-h-[45vh] flex-col gap-2 overflow-auto">
                {groups.map((group) => (
                  <GroupRow key={group.clientId} group={group} currency={shown} onPreview={() => setPreview(group)} />
                ))}
              </ul>
              <p className="text-xs text-muted-foreground">{t("generateSupportInvoicesTaxNote", { rate: defaultTaxRate })}</p>
            </>
          )}
        </div>
      </Modal>
      <SupportInvoicePreview group={preview} onClose={() => setPreview(null)} taxRate={defaultTaxRate} currency={shown} />
    </>
  );
}
