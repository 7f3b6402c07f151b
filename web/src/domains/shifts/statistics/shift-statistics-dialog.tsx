// `ShiftStatisticsDialog`: one employee's planned hours of a week, month,
// quarter or year against the company standard and the hours the timer
// tracked, with the team's overview and the working-time policy.
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { Modal } from "../../../ui/dialogs/modal";
import { ShiftEmployeeSelect } from "../shift-employee-select";
import type { ShiftView } from "../shift-views";
import { InitialsAvatar } from "../shift-widgets";
import { useShiftsPageContext } from "../shifts-page-context";
import { EmployeeCards, HoursComparison, PolicySummary, TeamCards } from "./statistics-cards";
import { StatisticsPeriodBar } from "./statistics-period-bar";
import { statisticsPeriod, summarizeShifts, type PeriodKind } from "./summarize-shifts";
import { useTrackedHours } from "./use-tracked-hours";

export type ShiftStatisticsDialogProps = {
  onClose: () => void;
  allShifts: readonly ShiftView[];
  initialEmpId?: string;
  canViewOthers?: boolean;
};

export function ShiftStatisticsDialog({ onClose, allShifts, initialEmpId, canViewOthers = false }: ShiftStatisticsDialogProps) {
  const { t } = useTranslation("shifts");
  const { currentUserId, currentUserName, allEmployees, companyPolicy } = useShiftsPageContext();
  const [kind, setKind] = useState<PeriodKind>("week");
  const [anchor, setAnchor] = useState(() => new Date());
  const [chosen, setChosen] = useState(() => (canViewOthers && initialEmpId ? initialEmpId : currentUserId));
  const employeeId = canViewOthers ? chosen || currentUserId : currentUserId;
  const name = allEmployees.find((e) => e.id === employeeId)?.name || currentUserName;

  const period = useMemo(() => statisticsPeriod(kind, anchor), [kind, anchor]);
  const own = useMemo(() => summarizeShifts(allShifts.filter((s) => s.employee_id === employeeId), period, companyPolicy), [allShifts, employeeId, period, companyPolicy]);
  const team = useMemo(() => summarizeShifts(allShifts, period, companyPolicy), [allShifts, period, companyPolicy]);
  const tracked = useTrackedHours(employeeId, kind, anchor);

  return (
    <Modal open size="xl" onClose={onClose} title={t("shiftStatisticsTitle")}>
      <div className="flex flex-col gap-5" data-testid="shift-statistics" data-employee={employeeId}>
        <StatisticsPeriodBar kind={kind} anchor={anchor} onKind={setKind} onAnchor={setAnchor} />
        {canViewOthers ? (
          <ShiftEmployeeSelect label={t("viewStatsFor")} value={employeeId} onChange={setChosen} className="max-w-sm" />
        ) : (
          <p className="text-sm text-muted-foreground">
            {t("viewStatsFor")} · {t("forLabel")} <span className="font-medium text-foreground">{name}</span>
          </p>
        )}
        <div className="flex items-center gap-2">
          <InitialsAvatar name={name} />
          <h3 className="text-base font-semibold text-foreground">{employeeId === currentUserId ? t("myStatistics") : t("employeeStatistics", { name })}</h3>
        </div>
        <EmployeeCards summary={own} tracked={tracked} policy={companyPolicy} />
        <HoursComparison standard={own.standard_hours} scheduled={own.scheduled_hours} tracked={tracked} />
        <TeamCards summary={team} />
        <PolicySummary policy={companyPolicy} />
      </div>
    </Modal>
  );
}
