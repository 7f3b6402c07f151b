// Bills a resource project: the hours logged per role since the last
// time-and-materials invoice, or one invoice for the full estimate.
import { Clock, FileText } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { formatHours } from "../../../lib/format-duration";
import { moneyFormatter } from "../../../domains/projects/budget/budget-reads";
import { EMPTY_RESOURCE_TM, type ResourceTM } from "./invoice-figures";
import { generationRequest, initialResourceMode, resourceAllowance, type InvoiceMode } from "./invoice-allowances";
import { AmberNote, InvoiceDialogFrame, type InvoiceDialogProps, InvoiceModeOption, InvoiceTotalsStrip, PreTaxInfoTip } from "./invoice-dialog-parts";

export type ResourceInvoiceDialogProps = InvoiceDialogProps & {
  resourceTM?: ResourceTM;
  hasResourceWholeInvoice?: boolean;
  hasResourceTMInvoice?: boolean;
};

export function ResourceInvoiceDialog(props: ResourceInvoiceDialogProps) {
  if (!props.open) return null;
  return <OpenResourceInvoiceDialog key={String(props.projectId)} {...props} />;
}

function OpenResourceInvoiceDialog({
  open,
  onClose,
  projectId,
  estimatedCost,
  currencySymbol,
  resourceTM = EMPTY_RESOURCE_TM,
  hasResourceWholeInvoice = false,
  hasResourceTMInvoice = false,
}: ResourceInvoiceDialogProps) {
  const { t } = useTranslation(["projects", "common"]);
  const money = useMemo(() => moneyFormatter(currencySymbol), [currencySymbol]);
  const base = { resourceTM, hasWholeInvoice: hasResourceWholeInvoice, hasTMInvoice: hasResourceTMInvoice, estimatedCost };
  const [mode, setMode] = useState<InvoiceMode>(() => {
    const first = resourceAllowance({ ...base, mode: "tm_actuals" });
    return initialResourceMode(first.tmAllowed, first.singleAllowed);
  });
  const a = resourceAllowance({ ...base, mode });
  const tmMode = mode === "tm_actuals";
  const hoursUnit = t("common:hoursAbbrev");
  const billedTotal = resourceTM.rows.reduce((sum, r) => sum + r.billedHours, 0);
  const loggedTotal = resourceTM.rows.reduce((sum, r) => sum + r.actualHours, 0);

  const summary =
    tmMode && a.somethingToBill
      ? `${a.toBill.length} ${a.toBill.length === 1 ? t("roleSingular") : t("rolesPlural")} • ${money(resourceTM.totalBillableNow)} ${t("thisInvoiceLabel")}`
      : !tmMode && a.singleAllowed
        ? `${money(estimatedCost)} ${t("totalLabel")}`
        : null;

  return (
    <InvoiceDialogFrame
      open={open}
      onClose={onClose}
      description={t("createInvoiceResourceDialogDesc")}
      canCreate={a.canCreate}
      projectId={projectId}
      request={generationRequest(mode, [])}
      summary={summary}
      modes={
        <>
          <InvoiceModeOption
            icon={Clock}
            label={t("invoiceModeTMActuals")}
            hint={t("invoiceModeTMActualsHint")}
            disabledHint={hasResourceWholeInvoice ? t("invoiceModeTMActualsWholeHint") : t("invoiceModeTMActualsNothingHint")}
            selected={tmMode}
            disabled={!a.tmAllowed}
            onSelect={() => setMode("tm_actuals")}
          />
          <InvoiceModeOption
            icon={FileText}
            label={t("invoiceModeFixedEstimate")}
            hint={t("invoiceModeFixedEstimateHint")}
            disabledHint={hasResourceTMInvoice ? t("invoiceModeFixedEstimateTMHint") : t("invoiceModeFixedEstimateExistsHint")}
            selected={!tmMode}
            disabled={!a.singleAllowed}
            onSelect={() => setMode("whole")}
          />
        </>
      }
      totals={
        <InvoiceTotalsStrip
          budget={money(estimatedCost)}
          billed={money(resourceTM.totalBilledSubtotal)}
          third={{ label: t("billableNowLabel"), value: money(resourceTM.totalBillableNow) }}
        />
      }
    >
      {tmMode && resourceTM.rows.length === 0 ? <AmberNote>{t("tmNoRolesHint")}</AmberNote> : null}
      {tmMode && resourceTM.rows.length > 0 ? (
        <div className="rounded-md border border-border">
          <div className="flex items-center justify-between gap-2 border-b border-border px-3 py-2 text-xs">
            <span className="font-semibold text-muted-foreground">{t("tmBreakdownLabel")}</span>
            <span className="text-muted-foreground tabular-nums">
              {formatHours(billedTotal)} {t("billedSoFarLabel")} / {formatHours(loggedTotal)} {t("loggedSoFarLabel")}
            </span>
          </div>
          <table className="w-full text-sm">
            <thead>
              <tr className="text-left text-xs text-muted-foreground">
                <th className="px-3 py-1.5 font-medium">{t("colRole")}</th>
                <th className="px-3 py-1.5 text-right font-medium">{t("colRate")}</th>
                <th className="px-3 py-1.5 text-right font-medium">{t("colBilledHrs")}</th>
                <th className="px-3 py-1.5 text-right font-medium">{t("colHoursToBill")}</th>
                <th className="px-3 py-1.5 text-right font-medium">{t("colAmount")}</th>
              </tr>
            </thead>
            <tbody>
              {resourceTM.rows.map((row, index) => (
                <tr key={`${row.role}-${index}`} className={cn("border-t border-border tabular-nums", row.deltaHours <= 0 && "opacity-50")}>
                  <td className="px-3 py-1.5 text-foreground">{row.role || "—"}</td>
                  <td className="px-3 py-1.5 text-right">
                    {currencySymbol}
                    {row.rate.toFixed(2)}/{hoursUnit}
                  </td>
                  <td className="px-3 py-1.5 text-right">{formatHours(row.billedHours)}</td>
                  <td className="px-3 py-1.5 text-right">{row.deltaHours > 0 ? formatHours(row.deltaHours) : "—"}</td>
                  <td className="px-3 py-1.5 text-right">{row.deltaHours > 0 && row.billableNow > 0 ? money(row.billableNow) : "—"}</td>
                </tr>
              ))}
            </tbody>
            <tfoot>
              <tr className="border-t border-border font-semibold">
                <td className="px-3 py-1.5" colSpan={4}>
                  <span className="inline-flex items-center gap-1">
                    {t("totalLabel")}
                    <PreTaxInfoTip />
                  </span>
                </td>
                <td className="px-3 py-1.5 text-right tabular-nums">{money(resourceTM.totalBillableNow)}</td>
              </tr>
            </tfoot>
          </table>
        </div>
      ) : null}
      {!tmMode ? <p className="text-sm text-muted-foreground">{t("resourceWholeNote")}</p> : null}
    </InvoiceDialogFrame>
  );
}
