// The SLA reference guide: the targets the company promises per client tier
// and priority, with the hours the clock runs, and what each incident status
// means for the clock. The tiers are read only while the guide is open.
import { ArrowUp, CheckCircle2, Clock, Pause } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { useClientTiers } from "../../api/resources/clients/client-tiers";
import { CloseFooter } from "../../ui/dialogs/close-footer";
import { Modal } from "../../ui/dialogs/modal";
import { Tabs } from "../../ui/frame/tabs";
import { HoverNote, InfoTip } from "./hover-note";
import { recordsOf } from "./incident-record";
import { LIST_INCIDENT_STATUS_BADGES, LIST_PRIORITY_BADGES, tintStyle } from "./list-vocabulary";
import { guideTierRows, INCIDENT_STATUS_GUIDE, PRIORITIES, translatedDays, type TierRow } from "./sla-tiers";

const TABS = [
  { id: "targets", key: "slaTargetsByTier" },
  { id: "workflow", key: "statusWorkflow" },
] as const;

export function SlaReferenceGuide({ open, onClose }: { open: boolean; onClose: () => void }) {
  const { t } = useTranslation("support");
  const [tab, setTab] = useState<"targets" | "workflow">("targets");
  return (
    <Modal
      open={open}
      onClose={onClose}
      size="xl"
      header={
        <span className="flex items-center gap-2 text-base font-semibold">
          <Clock aria-hidden="true" className="h-4 w-4 text-primary" />
          {t("slaReferenceGuide")}
        </span>
      }
      title={t("slaReferenceGuide")}
      headerBelow={<Tabs tabs={TABS.map((x) => ({ id: x.id, label: t(x.key) }))} activeTab={tab} onTabChange={(id) => setTab(id as typeof tab)} />}
      footer={<CloseFooter label={t("closeBtn")} onClose={onClose} />}
    >
      {open ? tab === "targets" ? <TargetsTab /> : <WorkflowTab /> : null}
    </Modal>
  );
}

function TargetsTab() {
  const { t } = useTranslation("support");
  const tiers = useClientTiers();
  const units = { min: t("slaMinUnit"), hrs: t("slaHrsUnit"), days: t("slaDaysUnit") };
  const rows = guideTierRows(recordsOf(tiers.data), units);
  return (
    <div className="flex flex-col gap-4 text-sm">
      <p className="flex items-center gap-2 rounded-md bg-primary/5 px-3 py-2 text-xs whitespace-pre">
        <span aria-hidden="true" className="h-1.5 w-1.5 rounded-full bg-primary" />
        {t("slaInfoBanner")}
      </p>
      <div className="flex flex-wrap gap-2">
        {PRIORITIES.map((p) => (
          <span key={p} className="inline-flex items-center gap-1.5 rounded-md border border-border px-2 py-1 text-xs">
            <span className="rounded-sm border px-1 font-semibold" style={tintStyle(LIST_PRIORITY_BADGES[p]!.color)}>
              {LIST_PRIORITY_BADGES[p]!.short}
            </span>
            {t(LIST_PRIORITY_BADGES[p]!.labelKey)}
          </span>
        ))}
      </div>
      <div className="overflow-x-auto">
        <table className="w-full min-w-[640px] border-collapse text-left">
          <thead>
            <tr className="border-b border-border text-xs text-muted-foreground">
              <th className="py-2 pr-2 font-semibold">
                <span className="inline-flex items-center gap-1">
                  {t("clientTierHeader")} <InfoTip text={t("clientTierTooltip")} />
                </span>
              </th>
              {PRIORITIES.map((p) => {
                const color = LIST_PRIORITY_BADGES[p]!.color;
                return (
                  <th key={p} className="px-2 py-2 text-center">
                    <span className="rounded px-2 py-0.5 text-[11px] font-semibold text-white" style={{ backgroundColor: color, border: `1px solid ${color}66` }}>
                      {LIST_PRIORITY_BADGES[p]!.short}
                    </span>
                  </th>
                );
              })}
              <th className="py-2 pl-2 font-semibold">
                <span className="inline-flex items-center gap-1">
                  {t("supportHeader")} <InfoTip text={t("supportHeaderTooltip")} />
                </span>
              </th>
            </tr>
          </thead>
          <tbody>
            {rows.map((row) => (
              <TierLine key={row.key} row={row} />
            ))}
          </tbody>
        </table>
      </div>
      <div className="rounded-md border border-border p-3 text-xs">
        <div className="mb-1 font-semibold">{t("notesLabel")}</div>
        <ul className="list-disc pl-4 text-muted-foreground">
          <li>{t("slaNote1")}</li>
          <li>{t("slaNote2")}</li>
          <li>{t("slaNote3")}</li>
        </ul>
      </div>
    </div>
  );
}

function TierLine({ row }: { row: TierRow }) {
  const { t } = useTranslation("support");
  const days = translatedDays(row.days, t);
  const note = row.days ? t("slaHoursTooltip", { support: row.hours, days: row.days }) : t("sla247Tooltip");
  return (
    <tr className="border-b border-border/60 align-top" data-tier={row.name}>
      <td className="py-2 pr-2">
        <span className="flex items-start gap-2">
          <span aria-hidden="true" className="mt-1 h-2.5 w-2.5 shrink-0 rounded-full" style={{ backgroundColor: row.color }} />
          <span className="flex flex-col">
            <span className="font-medium">{row.name}</span>
            <span className="text-xs text-muted-foreground">{row.subtitleIsKey ? t(row.subtitle) : row.subtitle}</span>
          </span>
        </span>
      </td>
      {PRIORITIES.map((p) => (
        <td key={p} className="px-2 py-2 text-xs">
          <span className="flex flex-col items-center gap-1">
            <HoverNote text={`Max time to first meaningful response: ${row.targets[p].response}. Clock starts when the incident is created.`}>
              <span className="inline-flex items-center gap-1 whitespace-nowrap">
                <ArrowUp aria-hidden="true" className="h-3 w-3 text-primary" />
                {row.targets[p].response}
              </span>
            </HoverNote>
            <HoverNote text={`Max time to full resolution: ${row.targets[p].resolution}. Pauses when waiting on customer, vendor, or on hold.`}>
              <span className="inline-flex items-center gap-1 whitespace-nowrap">
                <CheckCircle2 aria-hidden="true" className="h-3 w-3 text-[var(--color-sage)]" />
                {row.targets[p].resolution}
              </span>
            </HoverNote>
          </span>
        </td>
      ))}
      <td className="py-2 pl-2 text-xs">
        <HoverNote text={note}>
          <span className="flex flex-col">
            <span>{row.hours}</span>
            {days ? <span className="text-muted-foreground">{days}</span> : null}
          </span>
        </HoverNote>
      </td>
    </tr>
  );
}

function WorkflowTab() {
  const { t } = useTranslation("support");
  return (
    <div className="flex flex-col gap-2 text-sm">
      <h3 className="flex items-center gap-1 font-semibold">
        {t("incidentStatusesTitle")} <InfoTip text={t("incidentStatusesTooltip")} />
      </h3>
      {INCIDENT_STATUS_GUIDE.map((entry) => (
        <div key={entry.status} className="flex items-center gap-3 rounded-md border border-border px-3 py-2">
          <span className="min-w-[100px] rounded px-2 py-0.5 text-center text-xs font-semibold text-white" style={{ backgroundColor: entry.color, border: `1px solid ${entry.color}66` }}>
            {t(LIST_INCIDENT_STATUS_BADGES[entry.status]!.labelKey)}
          </span>
          <span className="flex-1 text-xs text-muted-foreground">{t(entry.descKey)}</span>
          <InfoTip text={t(entry.noteKey)} />
          {entry.pauses ? (
            <HoverNote text={t("slaClockPauses")}>
              <span className="flex h-5 w-5 items-center justify-center rounded border border-border bg-muted" aria-label={t("slaClockPauses")}>
                <Pause aria-hidden="true" className="h-3 w-3" />
              </span>
            </HoverNote>
          ) : null}
        </div>
      ))}
    </div>
  );
}
