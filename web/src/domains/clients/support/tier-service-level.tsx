// The promise of a client's tier in its support tab: the tier strip (support
// hours, incidents, change rates, lead time), the response and resolution
// times per priority, and the operations tiles.
import { useTranslation } from "react-i18next";

import { formatMoney } from "../../../lib/money-format";
import { card } from "../../../ui/design/recipes";
import { SectionRule } from "../../../ui/sections/section-rule";
import { priorityTone, type SlaRow, type SupportPlan } from "./support-plan";

const DAY_KEYS: Record<string, string> = { Mon: "dayMon", Tue: "dayTue", Wed: "dayWed", Thu: "dayThu", Fri: "dayFri", Sat: "daySat", Sun: "daySun" };
const TONE_DOT: Record<string, string> = { terracotta: "bg-terracotta", amber: "bg-amber", dusty: "bg-dusty" };

function Tile({ label, value, sub }: { label: string; value: string; sub?: string }) {
  return (
    <div className={`${card} flex min-w-0 flex-col gap-0.5 px-3 py-2.5`}>
      <span className="truncate text-[11px] font-semibold tracking-wide text-muted-foreground uppercase">{label}</span>
      <span className="truncate text-sm font-semibold text-foreground tabular-nums">{value}</span>
      {sub ? <span className="truncate text-xs text-muted-foreground">{sub}</span> : null}
    </div>
  );
}

export type OperationsTileProps = { label: string; value: string; sub?: string };
export const OperationsTile = Tile;

export function TierStrip({ plan, tierName }: { plan: SupportPlan; tierName: string }) {
  const { t } = useTranslation("clients");
  const money = (n: number) => formatMoney(n, plan.currency);
  return (
    <section className="flex min-w-0 flex-col gap-2" aria-label={t("tierStripLabel", { tier: tierName })}>
      <SectionRule label={t("tierStripLabel", { tier: tierName })} />
      <div className="grid grid-cols-2 gap-2">
        <Tile label={t("tierStripSupport")} value={plan.supportHours} />
        <Tile label={t("tierStripIncidents")} value={t("tierStripIncidentsValue", { count: plan.incidentsIncluded, rate: money(plan.overageRate) })} />
        <Tile label={t("tierStripChanges")} value={t("tierStripChangesValue", { rate: money(plan.changeRate), mult: plan.emergencyMultiplier })} />
        <Tile
          label={t("tierStripLead")}
          value={t("tierStripLeadValue", { days: plan.leadDays, approval: t(plan.approvalRequired ? "approvalReq" : "approvalNotReq") })}
        />
      </div>
    </section>
  );
}

export function SlaTable({ rows, tierName }: { rows: readonly SlaRow[]; tierName: string }) {
  const { t } = useTranslation("clients");
  const minutes = (n: number | null) => {
    if (n === null) return "";
    return n < 60 ? t("minutesShort", { count: n }) : t("hoursShort", { count: Math.round((n / 60) * 10) / 10 });
  };
  const hours = (n: number | null) => (n === null ? "" : t("hoursShort", { count: n }));
  return (
    <section className="flex flex-col gap-2" aria-label={t("slaTierLabelStrip", { tier: tierName })}>
      <SectionRule label={t("slaTierLabelStrip", { tier: tierName })} />
      <div className={`${card} overflow-x-auto`}>
        <table className="w-full min-w-[420px] text-sm">
          <thead className="text-xs text-muted-foreground">
            <tr>
              <th className="px-3 py-2 text-left font-medium">{t("colPriority")}</th>
              <th className="px-3 py-2 text-left font-medium">{t("colResponse")}</th>
              <th className="px-3 py-2 text-left font-medium">{t("colResolution")}</th>
            </tr>
          </thead>
          <tbody>
            {rows.map((row) => (
              <tr key={row.priority} className="border-t border-border">
                <td className="px-3 py-2 text-foreground">
                  <span className="inline-flex items-center gap-2">
                    <span aria-hidden="true" className={`h-2 w-2 rounded-full ${TONE_DOT[priorityTone(row.priority)] ?? "bg-dusty"}`} />
                    <span className="font-mono text-xs font-semibold">{row.priority}</span>
                    <span className="text-muted-foreground">— {t(row.labelKey)}</span>
                  </span>
                </td>
                <td className="px-3 py-2 text-foreground tabular-nums">{minutes(row.responseMinutes)}</td>
                <td className="px-3 py-2 text-foreground tabular-nums">{hours(row.resolutionHours)}</td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
    </section>
  );
}

export function OperationsTiles({ plan }: { plan: SupportPlan }) {
  const { t } = useTranslation("clients");
  const days = plan.supportDays.map((d) => t(`common:${DAY_KEYS[d] ?? "dayMon"}`)).join(", ");
  return (
    <section className="flex flex-col gap-2" aria-label={t("operationsLabel")}>
      <SectionRule label={t("operationsLabel")} />
      <div className="grid grid-cols-2 gap-2 lg:grid-cols-4">
        <OperationsTile label={t("opSupportHoursLabel")} value={plan.supportHours} sub={days} />
        <OperationsTile label={t("opUptimeLabel")} value={plan.uptime} />
        <OperationsTile label={t("opChangeLeadTimeLabel")} value={t("opChangeLeadDays", { days: plan.leadDays })} />
        <OperationsTile label={t("opChangeApprovalLabel")} value={t(plan.approvalRequired ? "opApprovalRequired" : "opApprovalNotRequired")} />
      </div>
    </section>
  );
}
