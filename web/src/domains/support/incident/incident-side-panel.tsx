// The side panel of the incident detail: the lifecycle actions, the status,
// priority, impact and urgency (menus where the user may change them), the
// SLA clocks, the assignment and the dates.
import { ArrowRight, Pause, Users } from "lucide-react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import { formatDuration } from "../../../lib/format-duration";
import { AiEmployeeChip } from "../../../ui/status/ai-chips";
import { LifecycleActionBar, SidePanelBlock, type LifecycleAction } from "../detail/lifecycle-action-bar";
import { formatIncidentDateTime, formatRelativeTime, slaClockState } from "../incident-format";
import { INCIDENT_IMPACTS, INCIDENT_PRIORITIES, INCIDENT_STATUSES, INCIDENT_URGENCIES, vocabularyLabel, type VocabularyEntry } from "../incident-vocabulary";
import { ColorDotChip, InitialsAvatar, InlineOptionMenu } from "../incident-widgets";
import type { DetailFlags, DetailIncident } from "./detail-record";

type Person = { id?: string; _id?: string; name?: string; first_name?: string; last_name?: string; email?: string; kind?: string };

export type IncidentSidePanelProps = {
  shown: DetailIncident;
  flags: DetailFlags;
  canEdit: boolean;
  actions: readonly LifecycleAction[];
  statusOptions: readonly string[];
  employees: readonly Person[];
  onStatus: (status: string) => void;
  onLevel: (which: "impact" | "urgency", value: string) => void;
};

const LEVELS = ["critical", "high", "medium", "low"];

function VocabularyChip({ table, value }: { table: readonly VocabularyEntry[]; value: string }) {
  const { t } = useTranslation("support");
  const { label, color } = vocabularyLabel(table, value, t);
  return <ColorDotChip color={color}>{label}</ColorDotChip>;
}

function personName(person: Person | undefined): string {
  if (!person) return "";
  return person.name || `${person.first_name ?? ""} ${person.last_name ?? ""}`.trim() || person.email || "";
}

function LevelBlock({ which, shown, editable, onLevel }: { which: "impact" | "urgency"; shown: DetailIncident; editable: boolean; onLevel: IncidentSidePanelProps["onLevel"] }) {
  const { t } = useTranslation("support");
  const table = which === "impact" ? INCIDENT_IMPACTS : INCIDENT_URGENCIES;
  const chip = <VocabularyChip table={table} value={shown[which]} />;
  return (
    <SidePanelBlock label={t(which === "impact" ? "sectionImpact" : "sectionUrgency")}>
      {editable ? (
        <InlineOptionMenu trigger={chip} options={LEVELS} value={shown[which]} onSelect={(v) => onLevel(which, v)} renderOption={(v) => <VocabularyChip table={table} value={v} />} />
      ) : (
        <div>{chip}</div>
      )}
    </SidePanelBlock>
  );
}

function SlaRow({ label, clock, due }: { label: string; clock: { label: string; color: string }; due: string | null }) {
  const { t } = useTranslation("support");
  return (
    <div className="flex flex-col gap-0.5 text-sm">
      <div className="flex items-center justify-between gap-2">
        <span className="text-muted-foreground">{label}</span>
        <span className="font-semibold" style={{ color: clock.color }}>
          {clock.label}
        </span>
      </div>
      {due ? (
        <span className="text-xs text-muted-foreground">
          {t("dueLabel")} {formatIncidentDateTime(due)}
        </span>
      ) : null}
    </div>
  );
}

function DateRow({ label, at, accent }: { label: string; at: string; accent?: boolean }) {
  return (
    <div className="flex flex-col text-sm">
      <div className="flex justify-between gap-2">
        <span className="text-muted-foreground">{label}</span>
        <span className={accent ? "text-sage" : undefined}>{formatRelativeTime(at)}</span>
      </div>
      <span className="text-xs text-muted-foreground">{formatIncidentDateTime(at)}</span>
    </div>
  );
}

export function IncidentSidePanel({ shown, flags, canEdit, actions, statusOptions, employees, onStatus, onLevel }: IncidentSidePanelProps) {
  const { t } = useTranslation("support");
  const statusChip = <VocabularyChip table={INCIDENT_STATUSES} value={shown.status} />;
  const assignee = employees.find((e) => entityId(e) === shown.assigned_to_id);
  const escalatedTo = shown.escalated_to_id ? employees.find((e) => entityId(e) === shown.escalated_to_id || e.id === shown.escalated_to_id) : undefined;
  const levelsEditable = canEdit && !flags.finished;
  return (
    <>
      {canEdit && actions.length > 0 ? (
        <SidePanelBlock label={t("sectionActions")}>
          <LifecycleActionBar actions={actions} />
        </SidePanelBlock>
      ) : null}
      <SidePanelBlock label={t("sectionStatus")}>
        {statusOptions.length > 0 ? (
          <InlineOptionMenu
            trigger={statusChip}
            options={statusOptions}
            value={null}
            onSelect={onStatus}
            renderOption={(s) => {
              const { label, color } = vocabularyLabel(INCIDENT_STATUSES, s, t);
              return (
                <span className="flex items-center gap-2">
                  <span aria-hidden="true" className="h-2.5 w-2.5 rounded-full" style={{ backgroundColor: color }} />
                  {label}
                </span>
              );
            }}
          />
        ) : (
          <div>{statusChip}</div>
        )}
        {shown.status.startsWith("pending") && shown.pending_reason ? <p className="text-xs italic text-muted-foreground">{shown.pending_reason}</p> : null}
      </SidePanelBlock>
      <SidePanelBlock label={t("sectionPriority")}>
        <div>
          <VocabularyChip table={INCIDENT_PRIORITIES} value={shown.priority} />
        </div>
      </SidePanelBlock>
      <div className="grid grid-cols-2 gap-3">
        <LevelBlock which="impact" shown={shown} editable={levelsEditable} onLevel={onLevel} />
        <LevelBlock which="urgency" shown={shown} editable={levelsEditable} onLevel={onLevel} />
      </div>
      <SidePanelBlock label={t("sectionSla")}>
        <SlaRow label={t("responseText")} clock={slaClockState(shown, "response", t)} due={shown.sla_response_due} />
        <SlaRow label={t("resolutionText")} clock={slaClockState(shown, "resolution", t)} due={shown.sla_resolution_due} />
        {shown.sla_paused_at ? (
          <p className="flex items-center gap-1.5 text-xs text-amber">
            <Pause aria-hidden="true" className="h-3.5 w-3.5" />
            {`SLA paused (${formatDuration(shown.sla_paused_minutes / 60, { zeroUnit: "m" })} total)`}
          </p>
        ) : null}
      </SidePanelBlock>
      <SidePanelBlock label={t("sectionAssignment")}>
        <div className="flex flex-col gap-0.5 text-sm">
          <span className="text-xs text-muted-foreground">{t("teamLabel")}</span>
          <span className="flex items-center gap-1.5">
            <Users aria-hidden="true" className="h-3.5 w-3.5 text-muted-foreground" />
            {shown.assigned_team_name || t("unassignedText")}
          </span>
        </div>
        <div className="flex flex-col gap-1 text-sm">
          <div className="flex items-center justify-between gap-2">
            <span className="text-xs text-muted-foreground">{t("assigneeLabel")}</span>
            {flags.escalated ? (
              <span className="inline-flex items-center gap-1 text-xs font-semibold text-terracotta" data-escalated="">
                <span aria-hidden="true" className="h-1.5 w-1.5 rounded-full bg-terracotta" />
                {t("escalatedLabel", { defaultValue: "Escalated" })} · L{shown.escalation_level}
              </span>
            ) : null}
          </div>
          {shown.assigned_to_id || shown.assigned_to_name ? (
            <span className="flex min-w-0 items-center gap-2">
              <InitialsAvatar name={shown.assigned_to_name} />
              <span className="truncate">{shown.assigned_to_name}</span>
              {assignee?.kind === "ai" ? <AiEmployeeChip /> : null}
            </span>
          ) : (
            <span className="text-muted-foreground">{t("unassignedText")}</span>
          )}
          {flags.escalated && escalatedTo ? (
            <span className="flex items-center gap-1.5 text-xs">
              <ArrowRight aria-hidden="true" className="h-3.5 w-3.5" />
              {t("escalatedToLabel", { defaultValue: "Escalated to" })}: {personName(escalatedTo)}
            </span>
          ) : null}
          {flags.escalated && shown.escalation_reason ? <p className="whitespace-pre-wrap border-t border-border pt-1.5 text-xs">{shown.escalation_reason}</p> : null}
        </div>
      </SidePanelBlock>
      <SidePanelBlock label={t("sectionDates")}>
        <DateRow label={t("createdText")} at={shown.created_at} />
        <DateRow label={t("updatedText")} at={shown.updated_at} />
        {shown.first_response_at ? <DateRow label={t("firstResponseText")} at={shown.first_response_at} /> : null}
        {shown.resolved_at ? <DateRow label={t("resolvedText")} at={shown.resolved_at} accent /> : null}
      </SidePanelBlock>
    </>
  );
}
