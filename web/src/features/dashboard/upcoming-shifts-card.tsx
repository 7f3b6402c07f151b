// The signed-in employee's next five shifts within 60 days: the day (today,
// tomorrow or a short date in the interface language) and the times.
import { CalendarClock } from "lucide-react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../api/records/identity";
import { chip, chipText } from "../../ui/design/recipes";
import { BadgeDot } from "../../ui/status/badge-dot";
import { CardNote, DashboardCard } from "./dashboard-card";
import { useMyShifts } from "./my-work";
import { shiftDay, shiftTimes, upcomingShifts } from "./shift-days";

export function UpcomingShiftsCard() {
  const { t, i18n } = useTranslation("dashboard");
  const now = new Date();
  const { shifts, isLoading } = useMyShifts(now);
  const shown = upcomingShifts(shifts, now);
  const dateText = new Intl.DateTimeFormat(i18n.language, { weekday: "short", month: "short", day: "numeric" });

  const dayLabel = (date: unknown) => {
    const day = shiftDay(date, now);
    if (day.kind === "today") return t("shiftToday");
    if (day.kind === "tomorrow") return t("shiftTomorrow");
    return dateText.format(day.date);
  };

  return (
    <DashboardCard title={t("upcomingShifts")} icon={CalendarClock}>
      {isLoading ? (
        <CardNote>{t("loadingShifts")}</CardNote>
      ) : shown.length === 0 ? (
        <CardNote>{t("noUpcomingShifts")}</CardNote>
      ) : (
        <ul className="flex flex-col divide-y divide-border">
          {shown.map((shift, i) => (
            <li key={entityId(shift) || i} className="flex items-center gap-3 py-2 first:pt-0 last:pb-0">
              <div className="min-w-0 flex-1">
                <p className="truncate text-sm font-medium text-foreground">{dayLabel(shift.date)}</p>
                <p className="text-xs text-muted-foreground tabular-nums">{shiftTimes(shift) ?? t("shiftTimeTbd")}</p>
              </div>
              <span className={chip.sm}>
                <BadgeDot color="var(--color-break)" size="sm" />
                <span className={chipText}>{t("shiftRegular")}</span>
              </span>
            </li>
          ))}
        </ul>
      )}
    </DashboardCard>
  );
}
