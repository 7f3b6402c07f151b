// The dialog that creates a payroll run for a month and generates its
// payslips, showing how many are stored while it works.
import { format } from "date-fns";
import { useTranslation } from "react-i18next";

import { monthBounds, localDateOf } from "../../../domains/payroll/dates";
import { dateLocale } from "../../../lib/date-locale";
import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { SelectField } from "../../../ui/selects/select-field";
import type { Progress } from "./use-run-actions";

export type CreateRunDialogProps = {
  open: boolean;
  month: number;
  year: number;
  onMonth: (month: number) => void;
  onYear: (year: number) => void;
  eligibleCount: number;
  progress: Progress;
  busy: boolean;
  confirmLabel: string;
  onConfirm: () => void;
  onClose: () => void;
};

export function CreateRunDialog(props: CreateRunDialogProps) {
  const { t } = useTranslation("payroll");
  const locale = dateLocale();
  const thisYear = new Date().getFullYear();
  const { start, end } = monthBounds(props.year, props.month);
  const first = localDateOf(start)!;
  const last = localDateOf(end)!;
  const generating = props.progress !== null;
  const close = () => {
    if (!generating) props.onClose();
  };
  return (
    <Modal
      open={props.open}
      onClose={close}
      size="sm"
      title={t("createPayrollRun")}
      description={t("selectMonthDesc")}
      closeOnEscape={!generating}
      footer={
        <div className="flex justify-end gap-2">
          <button type="button" className={buttonSecondary} onClick={close} disabled={generating}>
            {t("cancelBtn")}
          </button>
          <button type="button" className={buttonPrimary} onClick={props.onConfirm} disabled={props.busy} data-testid="create-run-confirm">
            {props.confirmLabel}
          </button>
        </div>
      }
    >
      <div className="space-y-3">
        <div className="grid grid-cols-2 gap-3">
          <SelectField
            label={t("monthLabel")}
            value={String(props.month)}
            onChange={(v) => props.onMonth(Number(v))}
            options={Array.from({ length: 12 }, (_, m) => ({ value: String(m), label: format(new Date(2000, m, 1), "LLLL", { locale }) }))}
            disabled={generating}
            aria-label={t("monthLabel")}
          />
          <SelectField
            label={t("yearLabel")}
            value={String(props.year)}
            onChange={(v) => props.onYear(Number(v))}
            options={[thisYear, thisYear - 1, thisYear - 2].map((y) => ({ value: String(y), label: String(y) }))}
            disabled={generating}
            aria-label={t("yearLabel")}
          />
        </div>
        <dl className="space-y-1 rounded-md border border-border bg-muted/40 p-3 text-sm">
          <div className="flex justify-between gap-4">
            <dt className="text-muted-foreground">{t("periodLabel")}</dt>
            <dd>
              {format(first, "MMM dd", { locale })} – {format(last, "MMM dd, yyyy", { locale })}
            </dd>
          </div>
          <div className="flex justify-between gap-4">
            <dt className="text-muted-foreground">{t("activeEmployeesBtn")}</dt>
            <dd>{props.eligibleCount}</dd>
          </div>
          <div className="flex justify-between gap-4">
            <dt className="text-muted-foreground">{t("runNameBtn")}</dt>
            <dd>{t("payrollRunName", { month: format(first, "MMMM yyyy", { locale }) })}</dd>
          </div>
        </dl>
        {props.progress ? (
          <div role="status" className="space-y-1 text-sm" data-testid="generation-progress">
            <p>{t("generationProgress", { done: props.progress.done, total: props.progress.total })}</p>
            <div className="h-1.5 overflow-hidden rounded bg-muted">
              <div className="h-full bg-primary transition-all" style={{ width: `${props.progress.total ? (props.progress.done / props.progress.total) * 100 : 0}%` }} />
            </div>
          </div>
        ) : null}
      </div>
    </Modal>
  );
}
