// Bills a phased project: one invoice per selected phase at what it has
// left to bill (a top-up for a phase repriced after billing), or one
// invoice for the whole project while no phase has been billed.
import { FileText, Layers } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { moneyFormatter } from "../../../domains/projects/budget/budget-reads";
import type { PhaseBillingRow } from "./invoice-figures";
import { toggled } from "../../../lib/toggled";
import { generationRequest, initialPhasedMode, phasedAllowance, type InvoiceMode } from "./invoice-allowances";
import { BilledMark, Dot, HeldBackNote, InvoiceDialogFrame, type InvoiceDialogProps, InvoiceModeOption, InvoiceTotalsStrip, ItemList, ItemRow } from "./invoice-dialog-parts";

export type PhasedInvoiceDialogProps = InvoiceDialogProps & {
  phases?: PhaseBillingRow[];
  perPhaseSupported?: boolean;
};

export function PhasedInvoiceDialog(props: PhasedInvoiceDialogProps) {
  if (!props.open) return null;
  return <OpenPhasedInvoiceDialog key={String(props.projectId)} {...props} />;
}

const NO_PHASES: PhaseBillingRow[] = [];

function OpenPhasedInvoiceDialog({
  open,
  onClose,
  projectId,
  estimatedCost,
  currencySymbol,
  phases = NO_PHASES,
  perPhaseSupported = false,
}: PhasedInvoiceDialogProps) {
  const { t } = useTranslation("projects");
  const money = useMemo(() => moneyFormatter(currencySymbol), [currencySymbol]);
  const base = { estimatedCost, phases, supported: perPhaseSupported };
  const [first] = useState(() => phasedAllowance({ ...base, mode: "phases", ticked: new Set() }));
  const [mode, setMode] = useState<InvoiceMode>(() => initialPhasedMode(first.perItemAllowed));
  const [ticked, setTicked] = useState<ReadonlySet<string>>(() => new Set(first.billable.map((p) => p.id)));
  const a = phasedAllowance({ ...base, mode, ticked });

  const toggle = (id: string) => setTicked((current) => toggled(current, id));

  const phasesDisabledHint = !perPhaseSupported
    ? t("invoiceModePhasesUnsupportedHint")
    : phases.length === 0
      ? t("invoiceModePhasesNoneHint")
      : a.billable.length === 0
        ? t("invoiceModePhasesAllBilledHint")
        : undefined;
  const perItem = mode === "phases";
  const summary =
    perItem && a.selected.length > 0
      ? `${a.selected.length} ${a.selected.length === 1 ? t("phaseSingular") : t("phasesPlural")} • ${money(a.thisBatch)} ${t("thisBatchLabel")}`
      : !perItem && a.singleAllowed
        ? `${money(estimatedCost)} ${t("totalLabel")}`
        : null;

  return (
    <InvoiceDialogFrame
      open={open}
      onClose={onClose}
      description={t("createInvoicePhasedDialogDesc")}
      canCreate={a.canCreate}
      projectId={projectId}
      request={generationRequest(mode, a.selected.map((p) => p.id))}
      summary={summary}
      modes={
        <>
          <InvoiceModeOption
            icon={Layers}
            label={t("invoiceModePhases")}
            hint={t("invoiceModePhasesHint")}
            disabledHint={phasesDisabledHint}
            selected={perItem}
            disabled={!a.perItemAllowed}
            onSelect={() => setMode("phases")}
          />
          <InvoiceModeOption
            icon={FileText}
            label={t("invoiceModeWhole")}
            hint={t("invoiceModeWholeHint")}
            disabledHint={perPhaseSupported ? t("invoiceModeWholeDisabledPhasesHint") : undefined}
            selected={!perItem}
            disabled={!a.singleAllowed}
            onSelect={() => setMode("whole")}
          />
        </>
      }
      totals={
        <InvoiceTotalsStrip
          budget={money(estimatedCost)}
          billed={money(a.billedTotal)}
          third={{ label: t("remainingLabel"), value: money(a.remaining) }}
        />
      }
    >
      {perItem ? (
        <>
          <ItemList heading={t("phasesLabel")} selectedCount={a.selected.length}>
            {a.lines.map((line) => {
              const done = line.toBill <= 0;
              return (
                <ItemRow
                  key={line.id}
                  label={line.title}
                  checked={done || ticked.has(line.id)}
                  locked={done}
                  onToggle={() => toggle(line.id)}
                  trailing={
                    done ? <BilledMark /> : line.isTopUp ? (
                      <>
                        <Dot color="amber" />
                        {t("partialLabel")} + {money(line.toBill)}
                      </>
                    ) : (
                      money(line.toBill)
                    )
                  }
                />
              );
            })}
          </ItemList>
          {a.heldBackCount > 0 && a.heldBack > 0 ? <HeldBackNote amount={money(a.heldBack)}>{t("heldBackPhasesHint", { count: a.heldBackCount })}</HeldBackNote> : null}
        </>
      ) : (
        <p className="text-sm text-muted-foreground">{t("phasedWholeNote")}</p>
      )}
    </InvoiceDialogFrame>
  );
}
