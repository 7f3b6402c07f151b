// The wizard's second step: the chosen client's records in up to four
// sections, each with a check box per record and its checked total. Every
// amount stands in its record's own currency.
import { format, isValid, parseISO } from "date-fns";
import { ChevronDown, FileText, Headphones, Package, Wallet, type LucideIcon } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { translateSystemLabel } from "../../../api/records/system-labels";
import { selectionKey, type ClientBillables } from "../../../domains/billing/generation/client-invoice";
import { totalsByCurrency } from "../../../domains/billing/money";
import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import { formatCurrencyTotals, formatMoney } from "../../../lib/money-format";

export type SectionId = "bills" | "expenses" | "assets" | "tickets";

const dayText = (day: string) => {
  const date = day ? parseISO(day) : null;
  return date && isValid(date) ? format(date, "dd MMM yyyy", { locale: dateLocale() }) : "—";
};

type Column = { label: string; right?: boolean };

function WizardSection(props: {
  id: SectionId; icon: LucideIcon; title: string; count: number; expanded: boolean; onToggle: (id: SectionId) => void;
  columns: readonly Column[]; total: string; children: ReactNode;
}) {
  const { t } = useTranslation("billing");
  const Icon = props.icon;
  return (
    <section className="rounded-lg border border-border">
      <button type="button" aria-expanded={props.expanded} className="flex w-full items-center gap-2 px-3 py-2 text-left text-sm font-semibold" onClick={() => props.onToggle(props.id)}>
        <Icon aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
        <span className="flex-1">{`${props.title} (${props.count})`}</span>
        <ChevronDown aria-hidden="true" className={cn("h-4 w-4 transition-transform", !props.expanded && "-rotate-90")} />
      </button>
      {props.expanded ? (
        <div className="overflow-x-auto border-t border-border">
          <table className="w-full text-sm">
            <thead>
              <tr className="text-left text-[11px] font-semibold text-muted-foreground uppercase">
                <th className="w-8 px-3 py-1.5" />
                {props.columns.map((c) => (
                  <th key={c.label} scope="col" className={cn("px-3 py-1.5", c.right && "text-right")}>{c.label}</th>
                ))}
              </tr>
            </thead>
            <tbody>{props.children}</tbody>
          </table>
          <p className="border-t border-border px-3 py-1.5 text-right text-xs">
            <span className="text-muted-foreground">{t("sectionTotal")}</span> <span className="font-semibold tabular-nums">{props.total}</span>
          </p>
        </div>
      ) : null}
    </section>
  );
}

export type SelectItemsStepProps = {
  group: ClientBillables;
  selected: ReadonlySet<string>;
  onToggle: (key: string) => void;
  onToggleAll: () => void;
  allChecked: boolean;
  expanded: ReadonlySet<SectionId>;
  onToggleSection: (id: SectionId) => void;
};

export function SelectItemsStep({ group, selected, onToggle, onToggleAll, allChecked, expanded, onToggleSection }: SelectItemsStepProps) {
  const { t } = useTranslation(["billing", "systemLabels"]);
  const cellR = "px-3 py-1.5 text-right tabular-nums";
  const cell = "px-3 py-1.5";
  const check = (key: string, label: string) => (
    <td className={cell}>
      <input type="checkbox" aria-label={label} checked={selected.has(key)} onChange={() => onToggle(key)} />
    </td>
  );
  const sum = <T,>(items: readonly T[], key: (i: T) => string, amount: (i: T) => number, currency: (i: T) => string) =>
    formatCurrencyTotals(totalsByCurrency(items.filter((i) => selected.has(key(i))), amount, currency)) || "—";
  const section = (id: SectionId) => ({ id, expanded: expanded.has(id), onToggle: onToggleSection });

  return (
    <div className="flex flex-col gap-3">
      <div className="flex items-center justify-between">
        <p className="text-xs font-semibold text-muted-foreground uppercase">{t("step2Of3MdashSelectItemsHelp")}</p>
        <button type="button" className="text-xs font-medium text-primary hover:underline" onClick={onToggleAll}>{allChecked ? t("deselectAll") : t("selectAll")}</button>
      </div>
      {group.bills.length > 0 ? (
        <WizardSection {...section("bills")} icon={FileText} title={t("sectionVendorBills")} count={group.bills.length}
          columns={[{ label: t("billNumberCol") }, { label: t("vendorCol") }, { label: t("netCol"), right: true }, { label: t("vatCol"), right: true }, { label: t("totalCol"), right: true }, { label: t("dueCol") }]}
          total={sum(group.bills, (b) => selectionKey("vendor_bill", b.id), (b) => b.amount, (b) => b.currency)}>
          {group.bills.map((b) => (
            <tr key={b.id} className="border-t border-border">
              {check(selectionKey("vendor_bill", b.id), `${b.billNumber || b.vendorName}`)}
              <td className={cn(cell, "font-mono text-xs")}>{b.billNumber || "—"}</td>
              <td className={cell}>{b.vendorName}</td>
              <td className={cellR}>{formatMoney(b.amount, b.currency)}</td>
              <td className={cellR}>{formatMoney(b.vatAmount, b.currency)}</td>
              <td className={cellR}>{formatMoney(b.amount + b.vatAmount, b.currency)}</td>
              <td className={cell}>{dayText(b.dueDate)}</td>
            </tr>
          ))}
        </WizardSection>
      ) : null}
      {group.expenses.length > 0 ? (
        <WizardSection {...section("expenses")} icon={Wallet} title={t("sectionOperatingExpenses")} count={group.expenses.length}
          columns={[{ label: t("descriptionCol") }, { label: t("amountCol"), right: true }, { label: t("dateCol") }]}
          total={sum(group.expenses, (e) => selectionKey("operating_expense", e.id), (e) => e.amount, (e) => e.currency)}>
          {group.expenses.map((e) => (
            <tr key={e.id} className="border-t border-border">
              {check(selectionKey("operating_expense", e.id), e.description)}
              <td className={cell}>{e.description}</td>
              <td className={cellR}>{formatMoney(e.amount, e.currency)}</td>
              <td className={cell}>{dayText(e.date)}</td>
            </tr>
          ))}
        </WizardSection>
      ) : null}
      {group.assets.length > 0 ? (
        <WizardSection {...section("assets")} icon={Package} title={t("sectionAssetsEquipment")} count={group.assets.length}
          columns={[{ label: t("descriptionCol") }, { label: t("typeCol") }, { label: t("purchasePrice"), right: true }]}
          total={sum(group.assets, (a) => selectionKey("asset", a.id), (a) => a.purchasePrice, (a) => a.currency)}>
          {group.assets.map((a) => (
            <tr key={a.id} className="border-t border-border">
              {check(selectionKey("asset", a.id), a.description)}
              <td className={cell}>{a.description}</td>
              <td className={cell}>{translateSystemLabel(a.assetType, "entityType") || a.assetType}</td>
              <td className={cellR}>{formatMoney(a.purchasePrice, a.currency)}</td>
            </tr>
          ))}
        </WizardSection>
      ) : null}
      {group.tickets.length > 0 ? (
        <WizardSection {...section("tickets")} icon={Headphones} title={t("sectionSupportTickets")} count={group.tickets.length}
          columns={[{ label: t("ticketNumberCol") }, { label: t("typeCol") }, { label: t("titleCol") }, { label: t("hoursCol"), right: true }, { label: t("rateCol"), right: true }, { label: t("amountCol"), right: true }]}
          total={sum(group.tickets, (k) => selectionKey(k.type, k.id), (k) => k.amount, (k) => k.currency)}>
          {group.tickets.map((k) => {
            const incident = k.type === "incident";
            return (
              <tr key={k.id} className="border-t border-border">
                {check(selectionKey(k.type, k.id), k.ticketNumber || k.title)}
                <td className={cn(cell, "font-mono text-xs")}>{k.ticketNumber || "—"}</td>
                <td className={cell}>
                  <span className="rounded-full px-2 py-0.5 text-[11px] font-semibold" style={{ color: incident ? "#D32F2F" : "#2196F3", backgroundColor: incident ? "#D32F2F1a" : "#2196F31a" }}>
                    {t(incident ? "ticketTypeIncident" : "ticketTypeChange")}
                  </span>
                </td>
                <td className={cn(cell, "max-w-[200px] truncate")} title={k.title}>{k.title}</td>
                <td className={cellR}>{k.hours.toFixed(1)}</td>
                <td className={cellR}>{t("perHourSuffix", { rate: formatMoney(k.rate, k.currency) })}</td>
                <td className={cellR}>{formatMoney(k.amount, k.currency)}</td>
              </tr>
            );
          })}
        </WizardSection>
      ) : null}
    </div>
  );
}
