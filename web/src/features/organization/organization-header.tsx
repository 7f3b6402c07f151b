// The organization page's header: the company's snapshot (departments and
// people, and on the settings tab a chip once the setup is complete), the
// period's date and length on the tabs that report on a period, and the
// export entry when the shown tab has something to export.
import { Building2, Calendar, CalendarClock, CalendarDays, CalendarRange, Check, Download, Users } from "lucide-react";
import { useTranslation } from "react-i18next";

import { canStepForward, PERIOD_OPTIONS, periodLabel, stepForward, stepPeriod, type OrgPeriod } from "../../domains/organization/page/org-period";
import { dateLocale } from "../../lib/date-locale";
import { PageHeader } from "../../ui/frame/page-header";
import { PastPeriodNavigator } from "../../ui/pickers/past-period-navigator";
import { RadioSegments } from "../../ui/widgets/radio-segments";

const PERIOD_ICONS = { day: Calendar, week: CalendarDays, month: CalendarRange, year: CalendarClock } as const;

export type OrganizationHeaderProps = {
  departmentCount: number;
  employeeCount: number;
  setupCompleteChip: boolean;
  showPeriod: boolean;
  period: OrgPeriod;
  date: Date;
  onPeriodChange: (period: OrgPeriod) => void;
  onDateChange: (date: Date) => void;
  onExport: (() => void) | null;
};

export function OrganizationHeader(props: OrganizationHeaderProps) {
  const { t } = useTranslation(["organization", "common"]);
  const { period, date, onDateChange } = props;
  const subtitle = (
    <span data-tour="org-stats" className="inline-flex flex-wrap items-center gap-2">
      <span className="inline-flex items-center gap-1">
        <Building2 aria-hidden="true" className="h-3.5 w-3.5" />
        {t("departmentCount", { count: props.departmentCount })}
      </span>
      <span aria-hidden="true">|</span>
      <span className="inline-flex items-center gap-1">
        <Users aria-hidden="true" className="h-3.5 w-3.5" />
        {t("employeeCount", { count: props.employeeCount })}
      </span>
      {props.setupCompleteChip ? (
        <>
          <span aria-hidden="true">|</span>
          <span className="inline-flex items-center gap-1 rounded-full bg-[var(--color-productive)]/15 px-2 py-0.5 text-xs font-medium text-[var(--color-productive)]">
            <Check aria-hidden="true" className="h-3 w-3" />
            {t("setupChecklistCompleteChip")}
          </span>
        </>
      ) : null}
    </span>
  );
  const actions = props.showPeriod ? (
    <div className="flex flex-wrap items-center gap-2">
      <PastPeriodNavigator
        unit={period}
        date={date}
        onChange={onDateChange}
        previousLabel={t("previousPeriod")}
        nextLabel={t("nextPeriod")}
        onPrevious={() => onDateChange(stepPeriod(date, period, -1))}
        onNext={() => onDateChange(stepForward(date, period))}
        nextDisabled={!canStepForward(date)}
        label={periodLabel(date, period, dateLocale())}
        minWidthClass="min-w-[180px]"
        data-tour="org-date-nav"
      />
      <RadioSegments
        options={PERIOD_OPTIONS.map((option) => ({ value: option.value, label: t(option.labelKey), icon: PERIOD_ICONS[option.value] }))}
        value={period}
        onChange={props.onPeriodChange}
        ariaLabel={t("periodToggleLabel")}
        optionClassName="inline-flex items-center gap-1.5"
        data-tour="org-period"
      />
    </div>
  ) : undefined;
  const onExport = props.onExport;
  return (
    <PageHeader
      title={t("pageTitle")}
      subtitle={subtitle}
      actions={actions}
      overflowItems={onExport ? [{ key: "export", label: t("common:export"), icon: Download, onClick: onExport }] : []}
    />
  );
}
