// The company's holidays of one year, by month, with the year stepper, the
// populate button, the dialog that adds and edits one and the confirmation
// before a delete. Every page of holidays is read; the year is picked here.
import { CalendarDays, ChevronLeft, ChevronRight, Loader2, RefreshCw } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { usePopulateHolidays } from "../../../../api/resources/company/company-settings";
import { useCompanyHolidays, useCreateCompanyHoliday, useDeleteCompanyHoliday, useUpdateCompanyHoliday } from "../../../../api/resources/time/company-holidays";
import {
  holidayCategoryLabelKey,
  holidayDayLabel,
  holidayDraft,
  holidaysOfYear,
  MONTH_NAME_KEYS,
  type HolidayDraft,
  type HolidayRecord,
} from "../../../../domains/company/holidays/holiday-rules";
import { asList } from "../../../../domains/company/settings/settings-records";
import { buttonSecondary, iconButton } from "../../../../ui/design/recipes";
import { AutoBadge } from "../../../../ui/settings-blocks/settings-controls";
import { SettingsSection } from "../../../../ui/settings-blocks/settings-section";
import { toast } from "../../../../ui/toast/toast-store";
import { RowActions, useMayEditSettings } from "../policy-parts";
import { RecordDeleteConfirm, useRecordListEditing } from "../record-list-editing";
import { AddRecordButton, RecordListBody } from "../record-list-section";
import { HolidayDialog } from "./holiday-dialog";

export function HolidaysSection() {
  const { t } = useTranslation("organization");
  const k = (key: string, options?: Record<string, unknown>) => t(`holidaySettings.${key}`, options);
  const mayEdit = useMayEditSettings();
  const [year, setYear] = useState(() => new Date().getFullYear());
  const query = useCompanyHolidays();
  const create = useCreateCompanyHoliday();
  const update = useUpdateCompanyHoliday();
  const remove = useDeleteCompanyHoliday();
  const populate = usePopulateHolidays();
  const list = useRecordListEditing<HolidayRecord, HolidayDraft>({
    draftOf: holidayDraft,
    create,
    update,
    remove,
    toasts: {
      created: [k("holidayCreatedToast"), k("createdToastTitle")],
      updated: [k("holidayUpdatedToast"), k("savedToastTitle")],
      deleted: [k("holidayDeletedToast"), k("deletedToastTitle")],
      createFailed: [k("failedToCreateHolidayToast"), k("errorToastTitle")],
      updateFailed: [k("failedToUpdateHolidayToast"), k("errorToastTitle")],
      deleteFailed: [k("failedToDeleteHolidayToast"), k("errorToastTitle")],
    },
  });
  const months = holidaysOfYear(asList<HolidayRecord>(query.data), year);

  const runPopulate = () => {
    const asked = year;
    populate.mutate(asked, {
      onSuccess: (answer) => {
        const count = typeof answer?.count === "number" ? answer.count : 0;
        toast.success(k("holidaysPopulatedToast", { count, year: asked }), k("holidaysPopulatedToastTitle"));
      },
      onError: () => toast.error(k("failedToPopulateHolidaysToast"), k("errorToastTitle")),
    });
  };

  const actions = (
    <>
      <div className="flex items-center gap-1">
        <button type="button" className={`${iconButton} h-7 w-7`} aria-label={k("previousYear")} onClick={() => setYear((y) => y - 1)}>
          <ChevronLeft aria-hidden="true" className="h-4 w-4" />
        </button>
        <span className="min-w-[3rem] text-center text-sm font-semibold tabular-nums" aria-live="polite">
          {year}
        </span>
        <button type="button" className={`${iconButton} h-7 w-7`} aria-label={k("nextYear")} onClick={() => setYear((y) => y + 1)}>
          <ChevronRight aria-hidden="true" className="h-4 w-4" />
        </button>
      </div>
      {mayEdit ? (
        <>
          <button type="button" className={`${buttonSecondary} h-7 px-2.5 text-xs`} disabled={populate.isPending} onClick={runPopulate}>
            {populate.isPending ? <Loader2 aria-hidden="true" className="h-3.5 w-3.5 animate-spin" /> : <RefreshCw aria-hidden="true" className="h-3.5 w-3.5" />}
            {k("populateYear", { year })}
          </button>
          <AddRecordButton tour="org-holiday-create" onClick={() => list.open(null)} />
        </>
      ) : null}
    </>
  );

  return (
    <div data-tour="org-holidays">
      <SettingsSection title={k("companyHolidays")} icon={CalendarDays} flush actions={actions}>
        <RecordListBody query={query} skeletonRows={5} loadFailed={k("failedToLoadHolidays")} isEmpty={months.length === 0} empty={k("noHolidaysForYearInline", { year })}>
          {months.map((month) => (
            <div key={month.month} role="group" aria-label={k(MONTH_NAME_KEYS[month.month - 1] ?? "")}>
              <h4 className="border-b border-border bg-muted/30 px-4 py-1.5 text-xs font-semibold text-muted-foreground">{k(MONTH_NAME_KEYS[month.month - 1] ?? "")}</h4>
              <ul className="divide-y divide-border">
                {month.holidays.map(({ holiday, day }) => {
                  const category = typeof holiday.category === "string" ? holiday.category : "";
                  const known = holidayCategoryLabelKey(category);
                  const name = typeof holiday.name === "string" ? holiday.name : "";
                  return (
                    <li key={holiday.id} className="flex items-center gap-3 px-4 py-2">
                      <span className="w-14 shrink-0 font-mono text-xs text-muted-foreground">{holidayDayLabel(day)}</span>
                      <span className="min-w-0 flex-1 truncate text-sm text-foreground">{name}</span>
                      {holiday.is_automatic === true ? <AutoBadge /> : null}
                      {category ? (
                        <span className="rounded-full border border-border px-2 py-0.5 text-[11px] text-muted-foreground">
                          {known ? k(known.key, { defaultValue: known.label }) : category}
                        </span>
                      ) : null}
                      {mayEdit ? <RowActions name={name} onEdit={() => list.open(holiday)} onDelete={() => list.askDelete(holiday.id)} /> : null}
                    </li>
                  );
                })}
              </ul>
            </div>
          ))}
        </RecordListBody>
      </SettingsSection>
      {list.editing ? (
        <HolidayDialog editing={Boolean(list.editing.record)} initial={list.editing.draft} saving={list.saving} onClose={list.close} onSave={list.save} />
      ) : null}
      <RecordDeleteConfirm list={list} title={k("deleteHoliday")} description={k("deleteHolidayConfirm")} />
    </div>
  );
}
