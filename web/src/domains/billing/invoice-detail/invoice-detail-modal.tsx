// `InvoiceDetailModal`: one client invoice, read-only, with the actions its
// status allows. The opener owns every action; the modal only says which
// one was chosen and stays open until the opener closes it. An action whose
// callback is left out is not offered.
import { AlertCircle, Ban, Copy, DollarSign, FileText, Pencil, Send, Trash2, type LucideIcon } from "lucide-react";
import { useMemo } from "react";
import { useTranslation } from "react-i18next";

import { useProjects } from "../../../api/resources/work/projects";
import { buttonDanger, buttonSecondary } from "../../../ui/design/recipes";
import { cn } from "../../../lib/cn";
import { AccentBadge, SectionLabel } from "../modal-parts";
import { BillingModalShell } from "../billing-modal-shell";
import { invoiceProjectId, nameMap, type InvoiceView } from "../billing-views";
import { invoiceStatusStyle } from "../vocabulary";
import { detailActionsFor, type DetailActionId } from "./invoice-figures";
import { InvoiceLines } from "./invoice-lines";
import { InvoiceSide } from "./invoice-side";

export type InvoiceStatusChange = "sent" | "overdue" | "cancelled";

export type InvoiceDetailModalProps = {
  open: boolean;
  onClose: () => void;
  invoice: InvoiceView | null | undefined;
  onEdit?: (invoice: InvoiceView) => void;
  onStatusChange?: (id: string, status: InvoiceStatusChange) => void;
  onRecordPayment?: (invoice: InvoiceView) => void;
  onDuplicate?: (invoice: InvoiceView) => void;
  onDelete?: (id: string) => void;
};

type Button = { id: DetailActionId; labelKey: string; icon: LucideIcon; danger: boolean; run: () => void };

export function InvoiceDetailModal(props: InvoiceDetailModalProps) {
  if (!props.open || !props.invoice) return null;
  return <OpenInvoiceDetail {...props} invoice={props.invoice} />;
}

function OpenInvoiceDetail({ onClose, invoice, onEdit, onStatusChange, onRecordPayment, onDuplicate, onDelete }: InvoiceDetailModalProps & { invoice: InvoiceView }) {
  const { t } = useTranslation(["billing", "common"]);
  const projects = useProjects();
  const projectNames = useMemo(() => nameMap((projects.data ?? []) as { id?: unknown; _id?: unknown; name?: unknown }[], ""), [projects.data]);
  const projectId = invoiceProjectId(invoice.project_ids, invoice.lineItems);
  const projectName = projectId ? (projectNames.get(projectId) ?? "") : "";
  const style = invoiceStatusStyle(invoice.status);

  const callbacks: Record<DetailActionId, [string, LucideIcon, (() => void) | undefined]> = {
    edit: ["actionEditInvoice", Pencil, onEdit && (() => onEdit(invoice))],
    markSent: ["actionMarkAsSent", Send, onStatusChange && (() => onStatusChange(invoice.id, "sent"))],
    recordPayment: ["actionRecordPayment", DollarSign, onRecordPayment && (() => onRecordPayment(invoice))],
    markOverdue: ["actionMarkOverdue", AlertCircle, onStatusChange && (() => onStatusChange(invoice.id, "overdue"))],
    cancel: ["actionCancel", Ban, onStatusChange && (() => onStatusChange(invoice.id, "cancelled"))],
    duplicate: ["actionDuplicate", Copy, onDuplicate && (() => onDuplicate(invoice))],
    delete: ["actionDelete", Trash2, onDelete && (() => onDelete(invoice.id))],
  };
  const buttons: Button[] = detailActionsFor(invoice.status).flatMap((id) => {
    const [labelKey, icon, run] = callbacks[id];
    return run ? [{ id, labelKey, icon, run, danger: id === "cancel" || id === "delete" }] : [];
  });

  return (
    <BillingModalShell
      onClose={onClose}
      accent={style.accent}
      icon={FileText}
      number={invoice.number}
      numberMaxWidth={240}
      badge={<AccentBadge accent={style.accent}>{t(style.labelKey)}</AccentBadge>}
      title={`${t("invoiceForPrefix")} ${invoice.client}`}
      className="max-h-[88vh] max-w-[60rem]"
    >
      <div className="flex min-h-0 flex-1 flex-col md:flex-row">
        <div className="min-h-0 min-w-0 flex-1 overflow-y-auto px-5 py-4">
          <InvoiceLines invoice={invoice} />
        </div>
        <aside className="min-h-0 shrink-0 space-y-4 overflow-y-auto border-t border-border bg-muted/20 px-4 py-4 md:w-[260px] md:border-t-0 md:border-l">
          <InvoiceSide invoice={invoice} projectName={projectName} now={new Date()} />
          {buttons.length > 0 ? (
            <section>
              <SectionLabel>{t("sectionActions")}</SectionLabel>
              <div className="flex flex-col gap-2">
                {buttons.map(({ id, labelKey, icon: Icon, danger, run }) => (
                  <button key={id} type="button" className={cn(danger ? buttonDanger : buttonSecondary, "w-full justify-start")} onClick={run}>
                    <Icon aria-hidden="true" className="h-4 w-4" />
                    {t(labelKey)}
                  </button>
                ))}
              </div>
            </section>
          ) : null}
        </aside>
      </div>
    </BillingModalShell>
  );
}
