// The leave type of a request: a button showing the chosen type and a
// floating list of the offered ones.
import { useTranslation } from "react-i18next";

import { LineChoice } from "../../../ui/selects/line-choice";
import { DEFAULT_LEAVE_COLOR } from "../page-records";
import { leaveLabelOf, type OfferedLeaveType } from "./time-off-rules";

export type LeaveTypeChoiceProps = { offered: readonly OfferedLeaveType[]; chosen: OfferedLeaveType | undefined; onChoose: (code: string) => void };

function TypeLine({ type }: { type: OfferedLeaveType }) {
  const { t } = useTranslation("shifts");
  return (
    <>
      <span aria-hidden="true" className="h-2.5 w-2.5 shrink-0 rounded-full" style={{ backgroundColor: type.color || DEFAULT_LEAVE_COLOR }} />
      <span className="truncate font-medium">{leaveLabelOf(type)}</span>
      <span className="ml-auto shrink-0 text-xs text-muted-foreground">
        {type.isPaid ? t("paidBadge") : t("unpaidBadge")}
        {type.daysPerYear ? ` · ${t("daysPerYear", { days: type.daysPerYear })}` : ""}
      </span>
    </>
  );
}

export function LeaveTypeChoice({ offered, chosen, onChoose }: LeaveTypeChoiceProps) {
  const { t } = useTranslation("shifts");
  if (offered.length === 0) return <p className="rounded-md border border-dashed border-border px-3 py-2 text-sm text-muted-foreground">{t("noLeaveTypesConfigured")}</p>;
  return (
    <LineChoice
      offered={offered}
      chosen={chosen}
      keyOf={(type) => type.code}
      onChoose={onChoose}
      renderLine={(type) => <TypeLine type={type} />}
      placeholder={t("selectLeaveType")}
      listLabel={t("leaveTypeLabel")}
      testId="leave-type-choice"
    />
  );
}
