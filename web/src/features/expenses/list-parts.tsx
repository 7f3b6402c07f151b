// Pieces the three expense lists share: the table frame that scrolls
// sideways, a header cell, the row actions, the totals info button and the
// short date of a row.
import { format, isValid, parseISO } from "date-fns";
import { Eye, FileText, Info, Pencil, Trash2 } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { dateLocale } from "../../lib/date-locale";
import { ActionsMenu, type RowAction } from "../../ui/blocks/actions-menu";
import { Tooltip } from "../../ui/blocks/tooltip";
import { buttonSecondary } from "../../ui/design/recipes";
import { readyCount, type ExpenseBillableItem } from "../../domains/expenses/figures";

export function ListTable({ minWidth, dataTour, head, children }: { minWidth: number; dataTour: string; head: readonly ReactNode[]; children: ReactNode }) {
  return (
    <div className="overflow-x-auto rounded-lg border border-border bg-card" data-tour={dataTour}>
      <table className="w-full text-sm" style={{ minWidth }}>
        <thead>
          <tr className="border-b border-border text-left text-[11px] font-semibold tracking-wide text-muted-foreground uppercase">
            {head.map((h, i) => (
              <th key={i} scope="col" className="px-3 py-2">
                {h}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>{children}</tbody>
      </table>
    </div>
  );
}

export const cell = "px-3 py-2 align-middle";
export const rowLook = "border-b border-border last:border-b-0 hover:bg-muted/40";

export function RowActions({ onView, onEdit, onDelete }: { onView: () => void; onEdit?: (() => void) | undefined; onDelete?: (() => void) | undefined }) {
  const { t } = useTranslation("expenses");
  const actions: RowAction[] = [{ label: t("actionViewDetails"), icon: Eye, onClick: onView }];
  if (onEdit) actions.push({ label: t("actionEdit"), icon: Pencil, onClick: onEdit });
  if (onDelete) actions.push({ label: t("actionDelete"), icon: Trash2, onClick: onDelete, variant: "danger" });
  return <ActionsMenu actions={actions} />;
}

export function TotalsInfo({ label, title, lines, maxWidth = 300 }: { label: string; title: string; lines: readonly [string, string][]; maxWidth?: number }) {
  const content = (
    <div className="space-y-1 text-xs">
      <p className="font-semibold">{title}</p>
      {lines.map(([name, value]) => (
        <p key={name} className="flex justify-between gap-3">
          <span className="text-muted-foreground">{name}</span>
          <span>{value}</span>
        </p>
      ))}
    </div>
  );
  return (
    <Tooltip content={content} variant="rich" maxWidth={maxWidth} placement="top">
      <button type="button" aria-label={label} className="ml-1 inline-flex h-5 w-5 items-center justify-center rounded text-muted-foreground hover:text-foreground">
        <Info aria-hidden="true" className="h-3.5 w-3.5" />
      </button>
    </Tooltip>
  );
}

// "MMM dd, yy" in the interface language, "—" without a date.
export function shortDate(day: string): string {
  if (!day) return "—";
  const date = parseISO(day);
  return isValid(date) ? format(date, "MMM dd, yy", { locale: dateLocale() }) : "—";
}

export const contains = (haystack: string, needle: string) => haystack.toLowerCase().includes(needle.toLowerCase());

// The list's "Generate Invoices" action, for those who may edit, while at
// least one listed record is ready for invoicing; its chip counts them.
export function GenerateInvoicesAction({ items, canEdit, onGenerate }: { items: ExpenseBillableItem[]; canEdit: boolean; onGenerate?: ((items: ExpenseBillableItem[]) => void) | undefined }) {
  const { t } = useTranslation("expenses");
  const ready = readyCount(items);
  if (!canEdit || !onGenerate || ready === 0) return null;
  return (
    <button type="button" className={`${buttonSecondary} rounded-full whitespace-nowrap`} onClick={() => onGenerate(items)}>
      <FileText aria-hidden="true" className="h-4 w-4" />
      {t("expenseGenerateInvoicesBtnLabel")}
      <span className="rounded-full bg-primary/15 px-1.5 text-[11px] tabular-nums">{ready}</span>
    </button>
  );
}
