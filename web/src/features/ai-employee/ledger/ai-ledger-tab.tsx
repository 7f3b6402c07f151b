// `AiLedgerTab`, the page's "Ledger" tab: one month's hours, running cost
// against today's cap and usage by model. The month starts at the current
// one each time the tab opens; a month that fails to load reads as zeros.
import { format } from "date-fns";
import { Loader2 } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import type { AiEmployee } from "../../../api/records/ai-employees";
import { useAiEmployeeLedger } from "../../../api/resources/people/ai-employees";
import { AiRaiseCapDialog } from "../../../domains/ai-employees/ledger/ai-raise-cap-dialog";
import { ActiveHoursSection, SpendingCapSection, UsageByModelSection } from "../../../domains/ai-employees/ledger/ai-ledger-sections";
import { ledgerFigures, ledgerTotals, monthChoices, monthKey } from "../../../domains/ai-employees/ledger/ledger-rules";
import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import { buttonSecondary } from "../../../ui/design/recipes";
import { Select } from "../../../ui/selects/select";

export type AiLedgerTabProps = { employeeId: string; employee: AiEmployee; canManage: boolean };

export function AiLedgerTab({ employeeId, employee, canManage }: AiLedgerTabProps) {
  const { t } = useTranslation("team");
  const months = monthChoices(new Date()).map((day) => ({ value: monthKey(day), label: format(day, "LLLL yyyy", { locale: dateLocale() }) }));
  const [month, setMonth] = useState(() => months[0]?.value ?? monthKey(new Date()));
  const [raising, setRaising] = useState(false);
  const ledger = useAiEmployeeLedger(employeeId, month);
  const totals = ledgerTotals(ledger.isError ? undefined : ledger.data);
  const figures = ledgerFigures(totals, employee);
  const raise =
    canManage && figures.capVisible ? (
      <button type="button" className={cn(buttonSecondary, "px-3 py-1.5")} onClick={() => setRaising(true)}>
        {t("aiDetailRaiseCap")}
      </button>
    ) : null;

  return (
    <div className="space-y-4">
      <div className="flex items-center gap-3">
        <span className="text-sm font-medium text-foreground">{t("aiDetailLedgerMonth")}</span>
        <Select value={month} onChange={setMonth} options={months} aria-label={t("aiDetailLedgerMonth")} className="w-52" />
        {ledger.isFetching ? <Loader2 aria-hidden="true" className="h-4 w-4 animate-spin text-muted-foreground" /> : null}
      </div>
      <div className="grid items-start gap-4 lg:grid-cols-2">
        <ActiveHoursSection figures={figures} />
        <SpendingCapSection figures={figures} action={raise} />
        <div className="lg:col-span-2">
          <UsageByModelSection totals={totals} />
        </div>
      </div>
      {raising ? <AiRaiseCapDialog employeeId={employeeId} name={employee.name ?? ""} currentCents={figures.capCents} onClose={() => setRaising(false)} /> : null}
    </div>
  );
}
