// Bills a simple or detailed project: one invoice for the whole project, or
// one per selected milestone, each at an even share of what is left of the
// budget.
import { FileText, Flag } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { moneyFormatter } from "../../../domains/projects/budget/budget-reads";
import { toggled } from "../../../lib/toggled";
import { generationRequest, initialMilestoneMode, milestoneAllowance, type InvoiceMilestone, type InvoiceMode } from "./invoice-allowances";
import { AmberNote, BilledMark, HeldBackNote, InvoiceDialogFrame, type InvoiceDialogProps, InvoiceModeOption, InvoiceTotalsStrip, ItemList, ItemRow } from "./invoice-dialog-parts";

export type MilestoneInvoiceDialogProps = InvoiceDialogProps & {
  alreadyBilledSubtotal?: number;
  milestones?: InvoiceMilestone[];
  perMilestoneSupported?: boolean;
};

export function MilestoneInvoiceDialog(props: MilestoneInvoiceDialogProps) {
  if (!props.open) return null;
  return <OpenMilestoneInvoiceDialog key={String(props.projectId)} {...props} />;
}

const NO_MILESTONES: InvoiceMilestone[] = [];

function OpenMilestoneInvoiceDialog({
  open,
  onClose,
  projectId,
  estimatedCost,
  currencySymbol,
  alreadyBilledSubtotal = 0,
  milestones = NO_MILESTONES,
  perMilestoneSupported = false,
}: MilestoneInvoiceDialogProps) {
  const { t } = useTranslation("projects");
  const money = useMemo(() => moneyFormatter(currencySymbol), [currencySymbol]);
  const base = { estimatedCost, alreadyBilledSubtotal, milestones, supported: perMilestoneSupported };
  const [mode, setMode] = useState<InvoiceMode>(() => initialMilestoneMode(milestoneAllowance({ ...base, mode: "whole", ticked: new Set() }).singleAllowed));
  const [ticked, setTicked] = useState<ReadonlySet<string>>(() => new Set(milestones.filter((m) => !m.isBilled).map((m) => m.id)));
  const a = milestoneAllowance({ ...base, mode, ticked });

  const toggle = (id: string) => setTicked((current) => toggled(current, id));

  const allBilled = milestones.length > 0 && a.unbilled.length === 0;
  const milestonesDisabledHint = !perMilestoneSupported
    ? t("invoiceModeMilestonesUnsupportedHint")
    : milestones.length === 0
      ? t("invoiceModeMilestonesNoneHint")
      : allBilled
        ? t("invoiceModeMilestonesAllBilledHint")
        : undefined;

  const perItem = mode === "milestones";
  const summary =
    perItem && a.selected.length > 0
      ? `${a.selected.length} ${a.selected.length === 1 ? t("milestoneSingular") : t("milestonesPlural")} • ${money(a.share)} ${t("eachLabel")} • ${money(a.thisBatch)} ${t("thisBatchLabel")}`
      : !perItem && a.singleAllowed
        ? `${money(a.remaining)} ${t("totalLabel")}`
        : null;

  return (
    <InvoiceDialogFrame
      open={open}
      onClose={onClose}
      description={t("createInvoiceDialogDesc")}
      canCreate={a.canCreate}
      projectId={projectId}
      request={generationRequest(mode, a.selected.map((m) => m.id))}
      summary={summary}
      modes={
        <>
          <InvoiceModeOption
            icon={FileText}
            label={t("invoiceModeWhole")}
            hint={t("invoiceModeWholeHint")}
            disabledHint={perMilestoneSupported ? t("invoiceModeWholeDisabledHint") : undefined}
            selected={mode === "whole"}
            disabled={!a.singleAllowed}
            onSelect={() => setMode("whole")}
          />
          <InvoiceModeOption
            icon={Flag}
            label={t("invoiceModeMilestones")}
            hint={t("invoiceModeMilestonesHint")}
            disabledHint={milestonesDisabledHint}
            selected={perItem}
            disabled={!a.perItemAllowed}
            onSelect={() => setMode("milestones")}
          />
        </>
      }
      totals={
        <InvoiceTotalsStrip
          budget={money(estimatedCost)}
          billed={money(alreadyBilledSubtotal)}
          third={{ label: t("remainingLabel"), value: money(a.remaining) }}
        />
      }
    >
      {perItem ? (
        <>
          {a.budgetExhausted ? <AmberNote>{t("budgetExhaustedDialogHint", { symbol: currencySymbol })}</AmberNote> : null}
          {milestones.length > 0 ? (
            <ItemList heading={t("milestonesLabel")} selectedCount={a.selected.length}>
              {milestones.map((m) => (
                <ItemRow
                  key={m.id}
                  label={m.title}
                  checked={m.isBilled || ticked.has(m.id)}
                  locked={m.isBilled}
                  onToggle={() => toggle(m.id)}
                  trailing={
                    m.isBilled ? <BilledMark /> : ticked.has(m.id) && a.share > 0 ? (
                      `≈ ${money(a.share)}`
                    ) : null
                  }
                />
              ))}
            </ItemList>
          ) : null}
          {a.heldBackCount > 0 && a.share > 0 ? <HeldBackNote amount={money(a.heldBack)}>{t("heldBackHint", { count: a.heldBackCount })}</HeldBackNote> : null}
        </>
      ) : null}
    </InvoiceDialogFrame>
  );
}
