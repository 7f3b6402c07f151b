// The client's support: who is its primary support contact and its change
// authority, what its tier promises (hours, incidents, change rates, SLA
// times), and the change-freeze periods with their editor.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { formatMoney } from "../../../lib/money-format";
import { buttonSecondary, card } from "../../../ui/design/recipes";
import { Select } from "../../../ui/selects/select";
import type { ClientPatch } from "./client-view";
import { FreezePeriodsDialog } from "./freeze-periods-dialog";
import {
  DEFAULT_CHANGE_LEAD_DAYS,
  hasSla,
  slaRows,
  supportDaysOf,
  supportHoursText,
  tierBilling,
  uptimeOf,
  type TierConfig,
} from "./tier-config";
import type { useClientDetailData } from "./use-client-detail-data";

type Data = ReturnType<typeof useClientDetailData>;
const NONE = "__none__";
const NO_TIER_CONSEQUENCES = ["noSlaCommitments", "incidentsNotBilled", "freezeNotEnforced", "noUptimeGuarantee"] as const;
const DAY_KEYS = ["daySun", "dayMon", "dayTue", "dayWed", "dayThu", "dayFri", "daySat"] as const;

export type ClientSupportTabProps = { data: Data; tier: TierConfig | undefined; editable: boolean; patch: ClientPatch };

export function ClientSupportTab({ data, tier, editable, patch }: ClientSupportTabProps) {
  const { t } = useTranslation("clients");
  const { client } = data;
  const [managing, setManaging] = useState(false);
  const contactOptions = [{ value: NONE, label: t("noneOption") }, ...data.contacts.map((c) => ({ value: c.id, label: c.name }))];
  const contactName = (id: string) => data.contacts.find((c) => c.id === id && id !== "")?.name;

  const chooser = (field: "primary_support_contact_id" | "change_authority_contact_id", label: string, emptyKey: string) => {
    const current = client[field];
    return (
      <div className="flex flex-col gap-1 text-sm">
        <span className="font-medium text-foreground">{label}</span>
        {editable ? (
          <Select
            aria-label={label}
            value={current || NONE}
            options={contactOptions}
            onChange={(value) => void patch({ [field]: value === NONE ? null : value }, "clientUpdatedToast", "failedToUpdateClientToast")}
          />
        ) : (
          <span className="text-muted-foreground">{contactName(current) ?? t(emptyKey)}</span>
        )}
        {editable && !contactName(current) ? <span className="text-xs text-muted-foreground">{t(emptyKey)}</span> : null}
      </div>
    );
  };

  return (
    <div className="flex flex-col gap-4">
      <section className={`${card} flex flex-col gap-3 p-4`} aria-label={t("supportContacts")}>
        <h3 className="text-sm font-semibold text-foreground">{t("supportContacts")}</h3>
        <div className="grid gap-3 sm:grid-cols-2">
          {chooser("primary_support_contact_id", t("primarySupportContact"), "noContactAssigned")}
          {chooser("change_authority_contact_id", t("changeAuthorityLabel"), "noAuthorityAssigned")}
        </div>
      </section>
      {tier ? <TierSummary tier={tier} currency={client.billing_overrides.currency || tier.contract_currency || "EUR"} /> : <NoTier />}
      <section className={`${card} flex flex-col gap-2 p-4`} aria-label={t("changeFreezePeriodsTitle")}>
        <div className="flex items-center justify-between gap-2">
          <h3 className="text-sm font-semibold text-foreground">{t("changeFreezePeriodsTitle")}</h3>
          {editable ? (
            <button type="button" className={buttonSecondary} onClick={() => setManaging(true)}>
              {t("manageBtn")}
            </button>
          ) : null}
        </div>
        {client.change_freeze_windows.length === 0 ? (
          <p className="text-sm text-muted-foreground">{t("changesAllowedNoFreeze")}</p>
        ) : (
          <ul className="flex flex-col gap-1.5 text-sm">
            {client.change_freeze_windows.map((w, i) => (
              <li key={`${w.start_date}-${i}`} className="flex flex-wrap gap-x-3">
                <span className="font-medium text-foreground">{w.name}</span>
                <span className="text-muted-foreground tabular-nums">
                  {w.start_date} — {w.end_date}
                </span>
                {w.reason ? <span className="text-muted-foreground">{w.reason}</span> : null}
              </li>
            ))}
          </ul>
        )}
      </section>
      <FreezePeriodsDialog
        open={managing}
        onClose={() => setManaging(false)}
        existingWindows={client.change_freeze_windows}
        onSave={(windows) =>
          void patch(
            { change_freeze_windows: windows.map(({ name, start_date, end_date, reason }) => ({ name, start_date, end_date, reason })) },
            "freezePeriodsUpdatedToast",
            "failedToUpdateFreezePeriodsToast",
          )
        }
      />
    </div>
  );
}

function NoTier() {
  const { t } = useTranslation("clients");
  return (
    <section className={`${card} flex flex-col gap-2 p-4`} aria-label={t("noSupportTierAssigned")}>
      <h3 className="text-sm font-semibold text-foreground">{t("noSupportTierAssigned")}</h3>
      <p className="text-sm text-muted-foreground">{t("clientNotOnTieredPlan")}</p>
      <ul className="list-disc pl-5 text-sm text-muted-foreground">
        {NO_TIER_CONSEQUENCES.map((k) => (
          <li key={k}>{t(k)}</li>
        ))}
      </ul>
    </section>
  );
}

function TierSummary({ tier, currency }: { tier: TierConfig; currency: string }) {
  const { t } = useTranslation("clients");
  const rates = tierBilling(tier);
  const lead = tier.change_lead_time_days ?? DEFAULT_CHANGE_LEAD_DAYS;
  const approval = tier.requires_change_approval ? t("yes") : t("no");
  const days = supportDaysOf(tier).map((d) => t(`common:${DAY_KEYS[d] ?? "daySun"}`)).join(", ");
  const uptime = uptimeOf(tier);
  const minutes = (value: number | undefined) => (value === undefined ? "--" : t("minutesShort", { count: value }));
  const hours = (value: number | undefined) => (value === undefined ? "--" : t("hoursShort", { count: value }));
  const line = (label: string, value: string) => (
    <div className="flex justify-between gap-2 text-sm">
      <dt className="text-muted-foreground">{label}</dt>
      <dd className="text-foreground">{value}</dd>
    </div>
  );
  return (
    <section className={`${card} flex flex-col gap-3 p-4`} aria-label={t("tierSummaryTitle", { name: tier.name ?? "" })}>
      <h3 className="text-sm font-semibold text-foreground">{t("tierSummaryTitle", { name: tier.name ?? "" })}</h3>
      <dl className="grid gap-x-6 gap-y-1.5 sm:grid-cols-2">
        {line(t("supportHours"), supportHoursText(tier))}
        {line(t("incidentsPerMonth"), `${rates.incidentsIncluded} · ${formatMoney(rates.overageRate, currency)} ${t("perIncident")}`)}
        {line(t("changeRate"), `${formatMoney(rates.changeRate, currency)} ${t("perHour")} · ×${rates.emergencyMultiplier}`)}
        {line(t("changeLeadTime"), t("daysCount", { count: lead }))}
        {line(t("changeApproval"), approval)}
      </dl>
      {hasSla(tier) ? (
        <table className="w-full text-sm">
          <thead className="text-xs text-muted-foreground">
            <tr>
              <th className="py-1 text-left font-medium">{t("colPriority")}</th>
              <th className="py-1 text-right font-medium">{t("colResponse")}</th>
              <th className="py-1 text-right font-medium">{t("colResolution")}</th>
            </tr>
          </thead>
          <tbody>
            {slaRows(tier).map((row) => (
              <tr key={row.priority} className="border-t border-border">
                <td className="py-1 font-medium text-foreground">{row.priority}</td>
                <td className="py-1 text-right text-foreground tabular-nums">{minutes(row.responseMinutes)}</td>
                <td className="py-1 text-right text-foreground tabular-nums">{hours(row.resolutionHours)}</td>
              </tr>
            ))}
          </tbody>
          <tfoot className="text-xs text-muted-foreground">
            <tr>
              <td colSpan={3} className="pt-2">
                {supportHoursText(tier)}
                {days ? ` · ${days}` : ""}
                {uptime !== undefined ? ` · ${t("uptimeLabel")} ${uptime}%` : ""}
                {` · ${t("changeLeadTime")} ${t("daysCount", { count: lead })} · ${t("changeApproval")} ${approval}`}
              </td>
            </tr>
          </tfoot>
        </table>
      ) : null}
    </section>
  );
}
