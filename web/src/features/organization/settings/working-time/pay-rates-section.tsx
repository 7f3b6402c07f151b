// The labour-law pay rates, one block per country as the service lists
// them (every page read), with the dialog that adds and edits one and the
// confirmation before a delete.
import { Scale } from "lucide-react";
import { useTranslation } from "react-i18next";

import { useCreateLaborLawPayRate, useDeleteLaborLawPayRate, useLaborLawPayRates, useUpdateLaborLawPayRate } from "../../../../api/resources/company/labor-law-pay-rates";
import { hoursNumberText, nightDiffPercent, payRateDraft, weekendText, type PayRateDraft, type PayRateRecord } from "../../../../domains/company/pay-rates/pay-rate-rules";
import { asList } from "../../../../domains/company/settings/settings-records";
import { formatHours } from "../../../../lib/format-duration";
import { AutoBadge } from "../../../../ui/settings-blocks/settings-controls";
import { SettingsSection } from "../../../../ui/settings-blocks/settings-section";
import { GridItem, RowActions, useMayEditSettings } from "../policy-parts";
import { RecordDeleteConfirm, useRecordListEditing } from "../record-list-editing";
import { AddRecordButton, RecordListBody } from "../record-list-section";
import { PayRateDialog } from "./pay-rate-dialog";

export function PayRatesSection({ companyCountry }: { companyCountry: string }) {
  const { t } = useTranslation("organization");
  const k = (key: string) => t(`workingTime.${key}`);
  const mayEdit = useMayEditSettings();
  const query = useLaborLawPayRates();
  const create = useCreateLaborLawPayRate();
  const update = useUpdateLaborLawPayRate();
  const remove = useDeleteLaborLawPayRate();
  const list = useRecordListEditing<PayRateRecord, PayRateDraft>({
    draftOf: (record) => payRateDraft(record, companyCountry),
    create,
    update,
    remove,
    toasts: {
      created: [k("laborLawRateCreatedToast"), k("createdToastTitle")],
      updated: [k("laborLawRateUpdatedToast"), k("savedToastTitle")],
      deleted: [k("laborLawRateDeletedToast"), k("deletedToastTitle")],
      createFailed: [k("failedToCreateRateToast"), k("errorToastTitle")],
      updateFailed: [k("failedToUpdateRateToast"), k("errorToastTitle")],
      deleteFailed: [k("failedToDeleteRateToast"), k("errorToastTitle")],
    },
  });
  const rates = asList<PayRateRecord>(query.data);
  const addButton = mayEdit ? <AddRecordButton tour="org-labor-law-create" onClick={() => list.open(null)} /> : null;

  return (
    <div data-tour="org-labor-law">
      <SettingsSection title={k("laborLawPayRates")} icon={Scale} flush actions={addButton}>
        <RecordListBody query={query} skeletonRows={4} loadFailed={k("failedToLoadRates")} isEmpty={rates.length === 0} empty={k("noRatesConfigured")}>
          <ul className="divide-y divide-border">
            {rates.map((rate) => (
              <PayRateBlock key={rate.id} rate={rate} mayEdit={mayEdit} onEdit={() => list.open(rate)} onDelete={() => list.askDelete(rate.id)} />
            ))}
          </ul>
        </RecordListBody>
      </SettingsSection>
      {list.editing ? (
        <PayRateDialog editing={Boolean(list.editing.record)} initial={list.editing.draft} saving={list.saving} onClose={list.close} onSave={list.save} />
      ) : null}
      <RecordDeleteConfirm list={list} title={k("deleteLaborLawRate")} description={k("deleteRateConfirm")} />
    </div>
  );
}

type BlockProps = { rate: PayRateRecord; mayEdit: boolean; onEdit: () => void; onDelete: () => void };

function PayRateBlock({ rate, mayEdit, onEdit, onDelete }: BlockProps) {
  const { t } = useTranslation("organization");
  const k = (key: string) => t(`workingTime.${key}`);
  const text = (value: unknown) => (typeof value === "string" ? value : "");
  const times = (value: unknown) => `${typeof value === "number" ? value : 0}x`;
  const caps: Array<[string, unknown]> = [
    ["otCapWeek", rate.max_overtime_hours_per_week],
    ["otCapMonth", rate.max_overtime_hours_per_month],
    ["otCapYear", rate.max_overtime_hours_per_year],
  ];
  const name = text(rate.country_name) || text(rate.country_code);
  return (
    <li className="flex flex-col gap-2 px-4 py-3">
      <div className="flex items-center gap-2">
        <span className="text-sm font-semibold text-foreground">{text(rate.country_name)}</span>
        <span className="font-mono text-xs text-muted-foreground">({text(rate.country_code)})</span>
        {rate.is_automatic === true ? <AutoBadge /> : null}
        <span className="flex-1" />
        {mayEdit ? <RowActions name={name} onEdit={onEdit} onDelete={onDelete} /> : null}
      </div>
      <div className="grid grid-cols-2 gap-x-4 gap-y-1 lg:grid-cols-4">
        <GridItem label={k("otRegular")} value={times(rate.overtime_rate_regular)} />
        <GridItem label={k("otWeekend")} value={times(rate.overtime_rate_weekend)} />
        <GridItem label={k("otHoliday")} value={times(rate.overtime_rate_holiday)} />
        <GridItem label={k("otHolidayOT")} value={times(rate.overtime_rate_holiday_overtime)} />
        <GridItem label={k("nightDiff")} value={`${nightDiffPercent(rate.night_differential_rate)}%`} />
        <GridItem label={k("night")} value={`${text(rate.night_start_time)} - ${text(rate.night_end_time)}`} />
        <GridItem label={k("weekend")} value={weekendText(rate.weekend_days, k)} />
        <GridItem
          label={k("stdHours")}
          value={`${hoursNumberText(rate.standard_daily_hours)}${k("hPerDay")}, ${hoursNumberText(rate.standard_weekly_hours)}${k("hPerWeek")}`}
        />
        {caps.map(([key, value]) => (typeof value === "number" ? <GridItem key={key} label={k(key)} value={formatHours(value)} /> : null))}
      </div>
      {text(rate.legal_reference) || text(rate.notes) ? (
        <div className="border-t border-border pt-2 text-xs text-muted-foreground">
          {text(rate.legal_reference) ? <p>{`${k("legalRef")}: ${text(rate.legal_reference)}`}</p> : null}
          {text(rate.notes) ? <p>{`${k("notesLabel")}: ${text(rate.notes)}`}</p> : null}
        </div>
      ) : null}
    </li>
  );
}
