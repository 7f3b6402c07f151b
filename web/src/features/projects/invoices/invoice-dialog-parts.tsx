// The pieces the three create-invoice dialogs share: the props the card
// hands each of them; the modal frame with its description, the two mode
// cards, the totals strip, the budget note and the footer with summary and
// Create, which asks the service for the invoices; the pre-tax tip; an item row with a
// tick box, its billed mark and the note on what a selection holds back.
import { Loader2, type LucideIcon } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import type { Id } from "../../../api/resources/rest-resource";
import { COLOR_PALETTE_BY_ID } from "../../../lib/palette";
import { InfoTip as SharedInfoTip, type InfoTipProps } from "../../../ui/blocks/info-tip";
import { buttonPrimary, buttonSecondary, focusRing } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { cn } from "../../../lib/cn";
import type { GenerationRequest } from "./invoice-allowances";
import { useInvoiceGeneration } from "./use-invoice-generation";

export const themeColor = (id: keyof typeof COLOR_PALETTE_BY_ID): string => COLOR_PALETTE_BY_ID[id].hex;

// The invoice tips sit beside small labels and totals, so the button is a
// round target a little larger than its icon.
export function InfoTip({ className, ...tip }: InfoTipProps) {
  return <SharedInfoTip {...tip} className={cn("h-4 w-4 items-center justify-center rounded-full", className)} />;
}

export function PreTaxInfoTip() {
  const { t } = useTranslation("projects");
  return <InfoTip title={t("createInvoicePreTaxTooltipTitle")} text={t("createInvoicePreTaxTooltip")} />;
}

export type InvoiceModeOptionProps = {
  icon: LucideIcon;
  label: string;
  hint: string;
  disabledHint?: string;
  selected: boolean;
  disabled: boolean;
  onSelect: () => void;
};

export function InvoiceModeOption({ icon: Icon, label, hint, disabledHint, selected, disabled, onSelect }: InvoiceModeOptionProps) {
  return (
    <button
      type="button"
      role="radio"
      aria-checked={selected}
      aria-disabled={disabled || undefined}
      disabled={disabled}
      onClick={onSelect}
      className={cn(
        focusRing,
        "flex min-w-0 flex-1 flex-col items-start gap-1 rounded-md border p-3 text-left transition-colors",
        selected ? "border-primary ring-1 ring-primary" : "border-border hover:bg-muted/50",
        disabled && "cursor-not-allowed opacity-50 hover:bg-transparent",
      )}
    >
      <span className="flex items-center gap-2 text-sm font-semibold text-foreground">
        <Icon aria-hidden="true" className={cn("h-4 w-4", selected ? "text-primary" : "text-muted-foreground")} />
        {label}
      </span>
      <span className="text-xs text-muted-foreground">{disabled && disabledHint ? disabledHint : hint}</span>
    </button>
  );
}

export type TotalsFigure = { label: ReactNode; value: string };

export type InvoiceTotalsStripProps = { budget: string; billed: string; third: TotalsFigure };

export function InvoiceTotalsStrip({ budget, billed, third }: InvoiceTotalsStripProps) {
  const { t } = useTranslation("projects");
  return (
    <dl className="grid grid-cols-3 gap-2 rounded-md border border-border bg-muted/40 p-3 text-sm" data-testid="invoice-totals">
      <div className="min-w-0">
        <dt className="flex items-center gap-1 text-xs text-muted-foreground">
          {t("budgetLabel")}
          <PreTaxInfoTip />
        </dt>
        <dd className="font-medium text-foreground tabular-nums">{budget}</dd>
      </div>
      <div className="min-w-0">
        <dt className="text-xs text-muted-foreground">{t("billedLabel")}</dt>
        <dd className="font-medium text-foreground tabular-nums">{billed}</dd>
      </div>
      <div className="min-w-0">
        <dt className="text-xs text-muted-foreground">{third.label}</dt>
        <dd className="text-base font-semibold text-primary tabular-nums">{third.value}</dd>
      </div>
    </dl>
  );
}

export type InvoiceDialogProps = {
  open: boolean;
  onClose: () => void;
  projectId: Id;
  estimatedCost: number;
  currencySymbol: string;
};

export type InvoiceDialogFrameProps = {
  open: boolean;
  onClose: () => void;
  projectId: Id;
  description: string;
  modes: ReactNode;
  totals: ReactNode;
  summary: ReactNode;
  canCreate: boolean;
  // What Create asks for with the choices as they stand.
  request: GenerationRequest;
  children?: ReactNode;
};

export function InvoiceDialogFrame({ open, onClose, projectId, description, modes, totals, summary, canCreate, request, children }: InvoiceDialogFrameProps) {
  const { t } = useTranslation(["projects", "common"]);
  const { generate, creating } = useInvoiceGeneration(projectId, onClose);
  return (
    <Modal
      open={open}
      onClose={onClose}
      size="md"
      title={t("projects:createInvoiceDialogTitle")}
      description={description}
      footer={
        <div className="flex w-full flex-wrap items-center justify-between gap-3">
          <span className="min-w-0 text-xs text-muted-foreground" data-testid="invoice-summary">
            {summary}
          </span>
          <span className="flex items-center gap-2">
            <button type="button" className={buttonSecondary} onClick={onClose}>
              {t("common:cancel")}
            </button>
            <button type="button" className={buttonPrimary} disabled={creating || !canCreate} onClick={() => void generate(request)} aria-busy={creating || undefined}>
              {creating ? <Loader2 aria-hidden="true" className="h-4 w-4 animate-spin" /> : null}
              {creating ? t("projects:creatingInvoiceBtn") : t("projects:createInvoicesBtn")}
            </button>
          </span>
        </div>
      }
    >
      <div className="flex flex-col gap-4">
        <div role="radiogroup" className="flex gap-3">
          {modes}
        </div>
        {children}
        {totals}
        <p className="text-xs text-muted-foreground">{t("projects:budgetChangesNote")}</p>
      </div>
    </Modal>
  );
}

export function AmberNote({ children }: { children: ReactNode }) {
  return (
    <p
      role="note"
      className="rounded-md border px-3 py-2 text-xs"
      style={{ borderColor: themeColor("amber"), backgroundColor: `${themeColor("amber")}1f`, color: "inherit" }}
    >
      {children}
    </p>
  );
}

export type ItemRowProps = {
  label: string;
  checked: boolean;
  locked: boolean;
  onToggle: () => void;
  trailing: ReactNode;
};

export function ItemRow({ label, checked, locked, onToggle, trailing }: ItemRowProps) {
  return (
    <li className={cn("flex items-center gap-3 px-3 py-2 text-sm", locked && "opacity-60")}>
      <input
        type="checkbox"
        className="h-4 w-4 accent-primary"
        checked={checked}
        disabled={locked}
        onChange={onToggle}
        aria-label={label}
      />
      <span className="min-w-0 flex-1 truncate text-foreground">{label}</span>
      <span className="flex shrink-0 items-center gap-1.5 text-xs text-muted-foreground tabular-nums">{trailing}</span>
    </li>
  );
}

export function Dot({ color }: { color: keyof typeof COLOR_PALETTE_BY_ID }) {
  return <span aria-hidden="true" className="h-2 w-2 shrink-0 rounded-full" style={{ backgroundColor: themeColor(color) }} />;
}

export type ItemListProps = { heading: string; selectedCount: number; children: ReactNode };

export function ItemList({ heading, selectedCount, children }: ItemListProps) {
  const { t } = useTranslation("projects");
  return (
    <div className="rounded-md border border-border">
      <div className="flex items-center justify-between border-b border-border px-3 py-2 text-xs font-semibold text-muted-foreground">
        <span>{heading}</span>
        <span>
          {selectedCount} {t("selectedLabel")}
        </span>
      </div>
      <ul className="max-h-64 divide-y divide-border overflow-y-auto">{children}</ul>
    </div>
  );
}

export function BilledMark() {
  const { t } = useTranslation("projects");
  return (
    <>
      <Dot color="sage" />
      {t("billedLabel")}
    </>
  );
}

export type HeldBackNoteProps = { amount: string; children: ReactNode };

export function HeldBackNote({ amount, children }: HeldBackNoteProps) {
  return (
    <p className="text-xs text-muted-foreground" data-testid="invoice-held-back">
      <span className="font-medium text-foreground">{amount}</span> {children}
    </p>
  );
}
