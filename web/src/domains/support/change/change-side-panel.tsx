// The side panel of the change detail: its actions, status with the running
// timer, type and risk menus, the client's decision, who works it, the
// linked incident, tags and dates.
import { Link2, Tag, Users } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { formatDuration } from "../../../lib/format-duration";
import { focusRing } from "../../../ui/design/recipes";
import { AiEmployeeChip } from "../../../ui/status/ai-chips";
import { LifecycleActionBar, SidePanelBlock, type LifecycleAction } from "../detail/lifecycle-action-bar";
import { ColorDotChip, InitialsAvatar, InlineOptionMenu } from "../incident-widgets";
import { formatChangeDate, formatChangeDateTime, formatDurationMinutes, formatRelativeTime } from "./change-format";
import { approvalState } from "./change-list";
import type { ShownChange } from "./change-sections";
import { ImplementationTimer } from "./change-widgets";
import { CHANGE_RISK_LEVELS, CHANGE_TYPES, changeStatusEntry, entryOf } from "./change-vocabulary";
import type { VocabularyEntry } from "../incident-vocabulary";

export type ChangeSidePanelProps = {
  cr: ShownChange;
  actions: readonly LifecycleAction[] | null;
  isFinal: boolean;
  isAi: (employeeId: string | null) => boolean;
  onType: (type: string) => void;
  onRisk: (risk: string) => void;
  onOpenIncident?: (id: string) => void;
};

function Chip({ table, value }: { table: readonly VocabularyEntry[]; value: string }) {
  const { t } = useTranslation("support");
  const found = entryOf(table, value);
  return <ColorDotChip color={found?.color ?? "#78909C"}>{found ? t(found.labelKey) : value || "--"}</ColorDotChip>;
}

function Menu({ table, value, isFinal, onSelect }: { table: readonly VocabularyEntry[]; value: string; isFinal: boolean; onSelect: (v: string) => void }) {
  const { t } = useTranslation("support");
  if (isFinal) {
    return (
      <span className="self-start">
        <Chip table={table} value={value} />
      </span>
    );
  }
  return (
    <InlineOptionMenu
      trigger={<Chip table={table} value={value} />}
      options={table.map((e) => e.value)}
      value={value}
      onSelect={(v) => v !== value && onSelect(v)}
      renderOption={(option, current) => {
        const e = entryOf(table, option)!;
        return (
          <span className={cn("flex items-center gap-2", current && "font-medium")}>
            <span aria-hidden="true" className="h-2 w-2 rounded-full" style={{ backgroundColor: e.color }} />
            {t(e.labelKey)}
          </span>
        );
      }}
    />
  );
}

function Person({ label, name, empty, ai }: { label: string; name: string; empty: string; ai: boolean }) {
  return (
    <div className="flex flex-col gap-1">
      <span className="text-[11px] text-muted-foreground">{label}</span>
      <span className="flex items-center gap-2 text-sm">
        {name ? <InitialsAvatar name={name} /> : null}
        <span className={cn(!name && "text-muted-foreground")}>{name || empty}</span>
        {ai && name ? <AiEmployeeChip /> : null}
      </span>
    </div>
  );
}

function DateCard({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="rounded-md border border-border bg-card px-2.5 py-1.5">
      <div className="text-[11px] text-muted-foreground">{label}</div>
      {children}
    </div>
  );
}

const APPROVAL_LOOK = { approved: ["approvalApproved", "bg-sage"], rejected: ["approvalRejected", "bg-terracotta"], pending: ["approvalPending", "bg-amber"] } as const;

export function ChangeSidePanel({ cr, actions, isFinal, isAi, onType, onRisk, onOpenIncident }: ChangeSidePanelProps) {
  const { t } = useTranslation("support");
  const status = changeStatusEntry(cr.status);
  const approval = approvalState(cr.approval);
  return (
    <>
      {actions && actions.length > 0 ? (
        <SidePanelBlock label={t("sectionActions")}>
          <LifecycleActionBar actions={actions} />
        </SidePanelBlock>
      ) : null}
      <SidePanelBlock label={t("sectionStatus")}>
        <span data-change-status={cr.status}>
          <ColorDotChip color={status.color}>{t(status.labelKey)}</ColorDotChip>
        </span>
        {cr.status === "in_progress" && cr.actual_start_date ? <ImplementationTimer startIso={cr.actual_start_date} /> : null}
      </SidePanelBlock>
      <SidePanelBlock label={t("sectionType")}>
        <Menu table={CHANGE_TYPES} value={cr.type} isFinal={isFinal} onSelect={onType} />
      </SidePanelBlock>
      <SidePanelBlock label={t("sectionRiskLevel")}>
        <Menu table={CHANGE_RISK_LEVELS} value={cr.risk_level} isFinal={isFinal} onSelect={onRisk} />
      </SidePanelBlock>
      <SidePanelBlock label={t("sectionApproval")}>
        {cr.approval && approval !== "none" ? (
          <div className="flex flex-col gap-1.5 rounded-md border border-border bg-card p-2.5 text-sm" data-approval={approval}>
            <span className="flex items-center gap-1.5 text-xs">
              <span className="text-muted-foreground">{t("statusLabel")}</span>
              <span aria-hidden="true" className={cn("h-1.5 w-1.5 rounded-full", APPROVAL_LOOK[approval][1])} />
              {t(APPROVAL_LOOK[approval][0])}
            </span>
            {cr.approval.approver_name ? (
              <span className="flex items-center gap-2">
                <InitialsAvatar name={cr.approval.approver_name} />
                <span>{cr.approval.approver_name}</span>
                {cr.approval.approver_role ? <span className="text-xs text-muted-foreground">{cr.approval.approver_role}</span> : null}
              </span>
            ) : null}
            {cr.approval.decision_at ? <span className="text-xs text-muted-foreground">{formatChangeDateTime(cr.approval.decision_at)}</span> : null}
            {cr.approval.comments ? <q className="text-xs whitespace-pre-wrap italic">{cr.approval.comments}</q> : null}
          </div>
        ) : (
          <span className="text-sm text-muted-foreground">{t("noApprovalRequestedHelp")}</span>
        )}
      </SidePanelBlock>
      <SidePanelBlock label={t("sectionAssignment")}>
        <Person label={t("requestedByLabel")} name={cr.requested_by_name} empty="--" ai={isAi(cr.requested_by_id)} />
        <Person label={t("implementerLabel")} name={cr.implementer_name} empty={t("unassignedText")} ai={isAi(cr.implementer_id)} />
        <div className="flex flex-col gap-1">
          <span className="text-[11px] text-muted-foreground">{t("teamLabel")}</span>
          <span className="flex items-center gap-2 text-sm">
            <Users aria-hidden="true" className="h-3.5 w-3.5 text-muted-foreground" />
            <span className={cn(!cr.assigned_team_name && "text-muted-foreground")}>{cr.assigned_team_name || t("unassignedText")}</span>
          </span>
        </div>
      </SidePanelBlock>
      {cr.linked_incident_id ? (
        <SidePanelBlock label={t("sectionLinkedIncident")}>
          <button type="button" className={cn(focusRing, "inline-flex items-center gap-1.5 self-start rounded text-sm hover:underline")} title={t("linkedIncidentTitle")} onClick={() => onOpenIncident?.(cr.linked_incident_id!)}>
            <Link2 aria-hidden="true" className="h-3.5 w-3.5 text-amber" />
            {cr.linked_incident_number || t("viewIncident")}
          </button>
        </SidePanelBlock>
      ) : null}
      {cr.tags.length > 0 ? (
        <SidePanelBlock label={t("sectionTags")}>
          <div className="flex flex-wrap gap-1.5">
            {cr.tags.map((tag) => (
              <span key={tag} className="inline-flex items-center gap-1 rounded border border-border bg-muted px-1.5 py-0.5 text-xs">
                <Tag aria-hidden="true" className="h-3 w-3" />
                {tag}
              </span>
            ))}
          </div>
        </SidePanelBlock>
      ) : null}
      <SidePanelBlock label={t("sectionDates")}>
        <div className="flex flex-col gap-1.5" data-change-dates="">
          <DateCard label={t("createdText")}>
            <div className="text-sm font-semibold">{formatRelativeTime(cr.created_at)}</div>
            {cr.created_at ? <div className="text-[11px] text-muted-foreground">{formatChangeDateTime(cr.created_at)}</div> : null}
          </DateCard>
          <DateCard label={t("updatedText")}>
            <div className="text-sm font-semibold">{formatRelativeTime(cr.updated_at)}</div>
            {cr.updated_at ? <div className="text-[11px] text-muted-foreground">{formatChangeDateTime(cr.updated_at)}</div> : null}
          </DateCard>
          {cr.planned_start_date ? <DateCard label={t("plannedStartText")}>{formatChangeDate(cr.planned_start_date)}</DateCard> : null}
          {cr.planned_end_date ? <DateCard label={t("plannedEndText")}>{formatChangeDate(cr.planned_end_date)}</DateCard> : null}
          <DateCard label={t("estDurationLabel")}>{formatDurationMinutes(cr.estimated_duration_minutes || null)}</DateCard>
          {cr.actual_start_date ? (
            <DateCard label={t("actualStartLabel")}>
              <div className="text-sm">{formatChangeDate(cr.actual_start_date)}</div>
              <div className="text-[11px] text-muted-foreground">{formatChangeDateTime(cr.actual_start_date)}</div>
            </DateCard>
          ) : null}
          {cr.actual_end_date ? (
            <DateCard label={t("actualEndLabel")}>
              <div className="text-sm">{formatChangeDate(cr.actual_end_date)}</div>
              <div className="text-[11px] text-muted-foreground">{formatChangeDateTime(cr.actual_end_date)}</div>
            </DateCard>
          ) : null}
          {cr.billable_hours !== null ? <DateCard label={t("actualHoursLabel")}>{formatDuration(cr.billable_hours)}</DateCard> : null}
        </div>
      </SidePanelBlock>
    </>
  );
}
