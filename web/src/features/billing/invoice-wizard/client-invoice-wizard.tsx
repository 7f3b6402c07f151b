// `ClientInvoiceWizard`: one draft invoice gathered from what a client still
// owes (billable bills, expenses and assets, unbilled support tickets) in
// three steps. It stays mounted with the billing page: after an invoice was
// made but some records could not be marked billed, closing keeps the
// wizard where it was, so reopening it offers only the retry of those marks.
import { FileText, Loader2 } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { useClients } from "../../../api/resources/clients/clients";
import { useChangeRequests, useIncidents } from "../../../api/resources/clients/support";
import { useCompanyAssets, useOperatingExpenses, useVendorBills } from "../../../api/resources/company/finance";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import {
  checkedEntries,
  clientBillables,
  entryCurrencies,
  groupEntries,
  selectionTotals,
  wizardBlock,
  wizardDefaultTaxRate,
  wizardTaxRate,
  type ClientBillables,
  type WizardLists,
} from "../../../domains/billing/generation/client-invoice";
import { defaultDueDate, utcToday } from "../../../domains/billing/invoice-draft";
import type { SupportBillableItem } from "../../../domains/billing/support-items";
import { formatCurrencyTotals, formatMoney, normalizeCurrency } from "../../../lib/money-format";
import { totalsByCurrency } from "../../../domains/billing/money";
import { ReviewCreateStep } from "./review-create-step";
import { SelectItemsStep, type SectionId } from "./select-items-step";
import { useWizardCreation } from "./use-wizard-creation";
import { SelectClientStep, StepIndicator, type WizardStep } from "./wizard-steps";

export type ClientInvoiceWizardProps = {
  open: boolean;
  onClose: () => void;
  defaultCurrency: string;
  lists: WizardLists;
  tickets: readonly SupportBillableItem[];
  clientName: (clientId: string) => string | undefined;
  companyTaxRate: unknown;
};

const ALL_SECTIONS: readonly SectionId[] = ["bills", "expenses", "assets", "tickets"];

export function ClientInvoiceWizard({ open, onClose, defaultCurrency, lists, tickets, clientName, companyTaxRate }: ClientInvoiceWizardProps) {
  const { t } = useTranslation(["billing", "common"]);
  const loading = [useClients(), useVendorBills(), useOperatingExpenses(), useIncidents(), useChangeRequests(), useCompanyAssets()].some((q) => q.isLoading);
  const creation = useWizardCreation();
  const [step, setStep] = useState<WizardStep>(1);
  const [clientId, setClientId] = useState<string | null>(null);
  const [selected, setSelected] = useState<ReadonlySet<string>>(new Set());
  const [dueDate, setDueDate] = useState(() => defaultDueDate());
  const [typedTax, setTypedTax] = useState<string | null>(null);
  const [notes, setNotes] = useState("");
  const [expanded, setExpanded] = useState<ReadonlySet<SectionId>>(new Set(ALL_SECTIONS));

  const texts = useMemo(() => ({ expensePrefix: t("expensePrefix"), assetPrefix: t("assetPrefix") }), [t]);
  const groups = useMemo(() => clientBillables(lists, tickets, clientName), [lists, tickets, clientName]);
  const group = groups.find((g) => g.id === clientId) ?? null;
  const entries = useMemo(() => (group ? groupEntries(group, texts) : []), [group, texts]);
  const pending = creation.pending;
  const checked = pending ? pending.entries : checkedEntries(entries, selected);
  const taxText = typedTax ?? String(wizardDefaultTaxRate(companyTaxRate));
  const taxRate = wizardTaxRate(taxText);
  const totals = selectionTotals(checked, taxRate ?? 0);
  const currency = entryCurrencies(checked)[0] ?? normalizeCurrency(defaultCurrency);
  const block = pending ? null : wizardBlock(checked, taxRate, dueDate);
  const allChecked = entries.length > 0 && entries.every((e) => selected.has(e.key));

  const reset = () => {
    setStep(1);
    setClientId(null);
    setSelected(new Set());
    setDueDate(defaultDueDate());
    setNotes("");
    setExpanded(new Set(ALL_SECTIONS));
  };
  const close = () => {
    if (!pending && !creation.submitting) reset();
    onClose();
  };
  const choose = (chosen: ClientBillables) => {
    setClientId(chosen.id);
    setSelected(new Set(groupEntries(chosen, texts).map((e) => e.key)));
    setStep(2);
  };
  const flip = (key: string) =>
    setSelected((s) => {
      const next = new Set(s);
      if (next.has(key)) next.delete(key);
      else next.add(key);
      return next;
    });
  const create = async () => {
    if (!group && !pending) return;
    if (block) return;
    const done = await creation.submit(checked, { clientId: clientId ?? "", issueDate: utcToday(), dueDate, taxRate: taxRate ?? 0, taxLabel: t("actionVat"), currency, notes }, checked.length);
    if (done) {
      reset();
      onClose();
    }
  };

  const subtitle =
    step === 1 ? t("wizStep1Desc") : step === 2 && group ? t("wizStep2Desc", { name: group.name, count: group.totalCount }) : t("wizStep3Desc");
  const subtotalText = formatCurrencyTotals(totalsByCurrency(checked, (e) => e.amount, (e) => e.currency));
  const footer =
    step === 1 ? null : (
      <div className="flex w-full items-center gap-3">
        <button type="button" className={buttonSecondary} disabled={pending !== null || creation.submitting} onClick={() => setStep(step === 3 ? 2 : 1)}>
          {t("backBtn")}
        </button>
        <span className="flex-1" />
        {step === 2 ? (
          <>
            <span className="text-xs text-muted-foreground" data-testid="wizard-selection">
              {`${checked.length} ${t("itemsSelected")}`}
              {checked.length > 0 ? ` · ${t("subtotalText")} ${subtotalText || formatMoney(0, currency)}` : ""}
            </span>
            <button type="button" className={buttonPrimary} disabled={checked.length === 0} onClick={() => setStep(3)}>
              {t("nextBtn")}
            </button>
          </>
        ) : (
          <button type="button" className={buttonPrimary} disabled={creation.submitting || checked.length === 0 || block !== null} onClick={() => void create()}>
            {creation.submitting ? <Loader2 aria-hidden="true" className="h-4 w-4 animate-spin" /> : <FileText aria-hidden="true" className="h-4 w-4" />}
            {pending ? t("wizRetryMarkBilled") : t("createDraftInvoice")}
          </button>
        )}
      </div>
    );

  return (
    <Modal
      open={open}
      onClose={close}
      closeOnEscape={false}
      size="xl"
      title={t("wizardGenerateClientInvoice")}
      description={subtitle}
      headerBelow={<StepIndicator step={step} />}
      footer={footer}
    >
      {loading ? (
        <LoadingState message={t("loadingBillableItems")} />
      ) : step === 1 || (!group && !pending) ? (
        <SelectClientStep groups={groups} texts={texts} onSelect={choose} />
      ) : step === 2 && group ? (
        <SelectItemsStep
          group={group}
          selected={selected}
          onToggle={flip}
          allChecked={allChecked}
          onToggleAll={() => setSelected(allChecked ? new Set() : new Set(entries.map((e) => e.key)))}
          expanded={expanded}
          onToggleSection={(id) => setExpanded((s) => { const next = new Set(s); if (next.has(id)) next.delete(id); else next.add(id); return next; })}
        />
      ) : (
        <ReviewCreateStep
          entries={checked}
          currency={currency}
          totals={totals}
          block={block}
          dueDate={dueDate}
          onDueDate={setDueDate}
          taxText={taxText}
          taxRate={taxRate}
          onTaxText={setTypedTax}
          notes={notes}
          onNotes={setNotes}
          pending={pending}
        />
      )}
    </Modal>
  );
}
