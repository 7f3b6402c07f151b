// The company's termination settings: one record shown in two columns, with
// the dialog that edits it. Lists the user emptied stay empty; defaults
// stand in only for what the record lacks.
import { Briefcase } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { useTerminationSettings, useUpdateTerminationSettings } from "../../../../api/resources/company/termination-settings";
import { withId } from "../../../../domains/company/settings/settings-records";
import {
  noticeOptionsOf,
  payoutTypesOf,
  terminationDraft,
  terminationNumber,
  type TerminationDraft,
  type TerminationRecord,
} from "../../../../domains/company/termination/termination-rules";
import { SettingsError, SettingsSkeleton } from "../../../../ui/settings-blocks/settings-controls";
import { SettingsRow, SettingsSection } from "../../../../ui/settings-blocks/settings-section";
import { saveAndClose, useMayEditSettings } from "../policy-parts";
import { TerminationDialog } from "./termination-dialog";

export function TerminationSection() {
  const { t } = useTranslation("organization");
  const { t: tc } = useTranslation("common");
  const k = (key: string) => t(`terminationSettings.${key}`);
  const mayEdit = useMayEditSettings();
  const query = useTerminationSettings();
  const update = useUpdateTerminationSettings();
  const [draft, setDraft] = useState<TerminationDraft | null>(null);
  const record = query.data && typeof query.data === "object" ? (withId(query.data) as TerminationRecord) : null;
  const yesNo = (value: unknown, fallback: boolean) => ((typeof value === "boolean" ? value : fallback) ? tc("yes") : tc("no"));
  const days = (n: number | string) => `${n} ${k("days")}`;

  const save = (body: Record<string, unknown>) =>
    saveAndClose(() => update.mutateAsync(body), () => setDraft(null), {
      success: [k("terminationSettingsUpdatedToast"), k("savedToastTitle")],
      failure: [k("failedToUpdateTerminationToast"), k("errorToastTitle")],
    });

  let body;
  if (query.isPending) body = <SettingsSkeleton rows={6} />;
  else if (query.isError) body = <SettingsError message={k("failedToLoadTermination")} onRetry={() => void query.refetch()} />;
  else if (!record) body = <SettingsError message={k("noTerminationSettingsFound")} />;
  else {
    const payout = payoutTypesOf(record);
    const options = noticeOptionsOf(record);
    body = (
      <div className="grid gap-x-8 md:grid-cols-2">
        <div>
          <SettingsRow label={k("defaultNoticePeriod")} value={days(terminationNumber(record, "default_notice_period_days"))} />
          <SettingsRow label={k("probationNotice")} value={days(terminationNumber(record, "probation_notice_period_days"))} />
          <SettingsRow label={k("seniorRoleNotice")} value={days(terminationNumber(record, "senior_role_notice_period_days"))} />
          <SettingsRow label={k("noticeOptions")} value={options.length > 0 ? days(options.join(", ")) : "—"} />
        </div>
        <div>
          <SettingsRow label={k("leavePayoutTypes")} value={payout.length > 0 ? payout.join(", ") : "—"} />
          <SettingsRow label={k("maxPayoutDays")} value={terminationNumber(record, "max_leave_payout_days")} />
          <SettingsRow label={k("dailyRatePayout")} value={yesNo(record.calculate_leave_payout_at_daily_rate, true)} />
          <SettingsRow label={k("proRateOnTermination")} value={yesNo(record.pro_rate_leave_on_termination, true)} />
          <SettingsRow label={k("requireReason")} value={yesNo(record.require_termination_reason, true)} />
          <SettingsRow label={k("allowImmediate")} value={yesNo(record.allow_immediate_termination, false)} />
        </div>
      </div>
    );
  }

  return (
    <div data-tour="org-termination">
      <SettingsSection title={k("terminationSettings")} icon={Briefcase} onEdit={mayEdit && record ? () => setDraft(terminationDraft(record)) : undefined}>
        {body}
      </SettingsSection>
      {draft ? <TerminationDialog initial={draft} saving={update.isPending} onClose={() => setDraft(null)} onSave={save} /> : null}
    </div>
  );
}
