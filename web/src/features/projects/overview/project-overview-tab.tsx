// `ProjectOverviewTab`: a project's state at a glance. Four figures on top,
// then the schedule, details, description and detection signals (each
// edited in place on its own), the budget snapshot, the team, the latest
// activity and the open risks. Money stays hidden from team-member levels
// and on internal projects.
import { format, isValid } from "date-fns";
import { AlertTriangle, CheckCircle2, Clock, Crown, Hourglass, Wallet, type LucideIcon } from "lucide-react";
import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import { useDepartments, useEmployees, useTeams } from "../../../api/resources/people/organisation";
import { useRoles } from "../../../api/resources/people/roles";
import { useProjectAssignments } from "../../../api/resources/work/project-assignments";
import { useUpdateProject } from "../../../api/resources/work/projects";
import type { ProjectOverviewTabProps } from "../../../domains/projects/detail/project-tab-views";
import { useApprovalGate } from "../../../domains/people/approval-gate/use-approval-gate";
import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import { formatDuration, formatHours } from "../../../lib/format-duration";
import { isTeamMemberLevel } from "../../../domains/people/permissions/access-levels";
import { usePermissions } from "../../../domains/people/permissions/use-permissions";
import { currencySymbolFor, moneyFormatter } from "../../../domains/projects/budget/budget-reads";
import { activityActor, activityEntriesOf, activityText } from "../activity-text";
import { useOverdueWorkCount } from "../work-view/use-overdue-work";
import { DetectionCard } from "./detection-card";
import { OverviewCard } from "./overview-card";
import { DescriptionCard, DetailsCard, Initials, ScheduleCard, type OrgLists, type OverviewProject } from "./overview-cards";
import {
  clampPercent,
  compactMoney,
  dayFigures,
  estimatedCost,
  estimatedHours,
  percentOf,
  proposedBudgetAmount,
  weeklyHours,
} from "./overview-figures";

// A list, or a page whose `data` is the list; anything else is none.
function listOf<T>(reply: unknown): T[] {
  if (Array.isArray(reply)) return reply as T[];
  const data = (reply as { data?: unknown } | null | undefined)?.data;
  return Array.isArray(data) ? (data as T[]) : [];
}

const RECENT_SHOWN = 5;
const TEAM_SHOWN = 5;

export function ProjectOverviewTab({ project: given, tasks, stats, overallPct, liveBudget, leadName, readOnly = false, onSwitchTab }: ProjectOverviewTabProps) {
  const { t } = useTranslation(["projects", "common", "systemLabels"]);
  const project = given as OverviewProject;
  const id = entityId(project);
  const checks = usePermissions();
  const update = useUpdateProject();
  const gate = useApprovalGate({ entityType: "project", action: "change_manager" });
  const assignments = listOf<NonNullable<ReturnType<typeof useProjectAssignments>["data"]>[number]>(useProjectAssignments({ project_id: id }).data);
  const org: OrgLists = {
    employees: listOf(useEmployees().data),
    departments: listOf(useDepartments().data),
    teams: listOf(useTeams().data),
    roles: listOf(useRoles().data),
  };
  const [now] = useState(() => new Date());

  const hideBudget = isTeamMemberLevel(checks.accessLevel) || project.project_type === "internal";
  const cost = estimatedCost(project);
  const hours = estimatedHours(project);
  const proposed = proposedBudgetAmount(project);
  const actual = liveBudget.actualCost;
  const actualHours = liveBudget.actualHours;
  const symbol = currencySymbolFor(liveBudget.currency);
  const money = moneyFormatter(symbol);
  const costPct = percentOf(actual, cost);
  const hoursPct = percentOf(actualHours, hours);
  const days = dayFigures(project.start_date, project.end_date, now);
  const overdue = useOverdueWorkCount(project, tasks);
  const patch = (data: Record<string, unknown>) => update.mutateAsync({ id, data });
  const busy = update.isPending;
  const cardProps = { project, readOnly, busy, patch };

  return (
    <div className="@container/overview flex flex-col gap-4">
      <div className="grid grid-cols-2 gap-3 @4xl/overview:grid-cols-4">
        <KpiTile
          label={t("kpiCompletion")}
          icon={CheckCircle2}
          value={`${overallPct}%`}
          sub={t("kpiCompletionSub", { done: stats.completedCount, total: stats.taskCount })}
          pct={overallPct}
          accent="sage"
        />
        {hideBudget ? null : (
          <KpiTile
            label={t("kpiBudget")}
            icon={Wallet}
            value={compactMoney(symbol, actual)}
            sub={
              cost === 0 && proposed > 0
                ? t("kpiBudgetProposedSub", { total: compactMoney(symbol, proposed) })
                : t("kpiBudgetSub", { total: compactMoney(symbol, cost), pct: costPct })
            }
            pct={costPct}
            accent="amber"
          />
        )}
        <KpiTile
          label={t("kpiHours")}
          icon={Clock}
          value={formatDuration(actualHours)}
          sub={t("kpiHoursSub", { total: formatDuration(hours), pct: hoursPct })}
          pct={hoursPct}
          accent="plum"
        />
        <KpiTile
          label={t("kpiDaysLeft")}
          icon={Hourglass}
          value={String(days.left)}
          sub={t("kpiDaysSub", { elapsed: days.elapsed, pct: days.elapsedPct })}
          pct={days.elapsedPct}
          accent="dusty"
        />
      </div>

      <div className="grid grid-cols-1 gap-4 @4xl/overview:grid-cols-3">
        <div className="flex min-w-0 flex-col gap-4 @4xl/overview:col-span-2">
          <div className="grid grid-cols-1 gap-4 @2xl/overview:grid-cols-2">
            <ScheduleCard {...cardProps} days={days} />
            <DetailsCard {...cardProps} org={org} gate={gate} leadName={leadName} />
          </div>
          <DescriptionCard {...cardProps} />
          <DetectionCard {...cardProps} />
          {!hideBudget && (cost > 0 || hours > 0) ? (
            <OverviewCard
              title={t("budgetSnapshotTitle")}
              action={onSwitchTab ? <LinkButton onClick={() => onSwitchTab("budget")}>{t("viewDetailLabel")}</LinkButton> : undefined}
            >
              <div className="flex flex-col gap-4">
                <SnapshotRow
                  icon={Wallet}
                  label={t("bdSnapshotCostLabel")}
                  value={`${money(actual)} / ${money(cost)}`}
                  pct={costPct}
                  hint={t("bdSnapshotCostHint", { pct: costPct, rem: money(Math.max(0, cost - actual)) })}
                  barClass="bg-primary"
                />
                <SnapshotRow
                  icon={Clock}
                  label={t("bdSnapshotHoursLabel")}
                  value={`${formatDuration(actualHours)} / ${formatDuration(hours)}`}
                  pct={hoursPct}
                  hint={t("bdSnapshotHoursHint", { pct: hoursPct, rem: formatDuration(Math.max(0, hours - actualHours)) })}
                  barClass="bg-dusty"
                />
              </div>
            </OverviewCard>
          ) : null}
        </div>

        <div className="flex min-w-0 flex-col gap-4">
          <OverviewCard
            title={`${t("teamTitle")} (${stats.memberCount})`}
            action={onSwitchTab ? <LinkButton onClick={() => onSwitchTab("team")}>{t("manageBtn")}</LinkButton> : undefined}
          >
            {assignments.length === 0 ? (
              <p className="text-sm text-muted-foreground">{t("noMembersAssigned")}</p>
            ) : (
              <ul className="flex flex-col gap-2">
                {assignments.slice(0, TEAM_SHOWN).map((a, index) => {
                  const employeeId = a.employee_id ? String(a.employee_id) : "";
                  const name = a.employee_name || org.employees.find((e) => entityId(e) === employeeId)?.name || "—";
                  const isLead = employeeId !== "" && employeeId === String(project.manager_id ?? "");
                  return (
                    <li key={entityId(a) || index} className="flex items-center gap-2 text-sm">
                      <Initials name={name === "—" ? "" : name} />
                      <span className="min-w-0 flex-1">
                        <span className="flex items-center gap-1 truncate font-medium text-foreground">
                          {name}
                          {isLead ? <Crown aria-label={t("leadLabel")} className="h-3.5 w-3.5 shrink-0 text-amber" /> : null}
                        </span>
                        <span className="block truncate text-xs text-muted-foreground">{a.role_name || "—"}</span>
                      </span>
                      <span className="shrink-0 text-xs text-muted-foreground tabular-nums">
                        {formatHours(weeklyHours(a.allocation_percentage))}
                        {t("weekAbbrev")}
                      </span>
                    </li>
                  );
                })}
              </ul>
            )}
          </OverviewCard>

          <RecentActivity log={project.activity_log} onAll={onSwitchTab ? () => onSwitchTab("activity") : undefined} />

          {overdue > 0 || stats.taskCount === 0 ? (
            <OverviewCard title={t("risksTitle")}>
              <ul className="flex flex-col gap-2 text-sm">
                {overdue > 0 ? (
                  <li className="flex items-start gap-2">
                    <AlertTriangle aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0 text-terracotta" />
                    <span>
                      <strong className="font-semibold">
                        {overdue} {t("overdueWorkLabel")}
                      </strong>{" "}
                      <span className="text-muted-foreground">{t("reviewAndReassign")}</span>
                    </span>
                  </li>
                ) : null}
                {stats.taskCount === 0 ? (
                  <li className="flex items-start gap-2">
                    <AlertTriangle aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0 text-amber" />
                    <span>
                      <strong className="font-semibold">{t("noTasksYetLabel")}</strong> <span className="text-muted-foreground">{t("noTasksYetHint")}</span>
                    </span>
                  </li>
                ) : null}
              </ul>
            </OverviewCard>
          ) : null}
        </div>
      </div>
    </div>
  );
}

function LinkButton({ onClick, children }: { onClick: () => void; children: ReactNode }) {
  return (
    <button type="button" className="text-xs font-medium text-primary hover:underline" onClick={onClick}>
      {children}
    </button>
  );
}

type Accent = "sage" | "amber" | "plum" | "dusty";
const ACCENTS: Readonly<Record<Accent, { icon: string; bar: string }>> = {
  sage: { icon: "text-sage", bar: "bg-sage" },
  amber: { icon: "text-amber", bar: "bg-amber" },
  plum: { icon: "text-plum", bar: "bg-plum" },
  dusty: { icon: "text-dusty", bar: "bg-dusty" },
};

type KpiTileProps = { label: string; icon: LucideIcon; value: string; sub: string; pct: number; accent: Accent };

export function KpiTile({ label, icon: Icon, value, sub, pct, accent }: KpiTileProps) {
  const colors = ACCENTS[accent];
  return (
    <div role="group" aria-label={label} className="relative overflow-hidden rounded-md border border-border bg-card p-4">
      <div className="flex items-center justify-between gap-2 text-xs font-medium text-muted-foreground">
        <span className="truncate">{label}</span>
        <Icon aria-hidden="true" className={cn("h-4 w-4 shrink-0", colors.icon)} />
      </div>
      <p className="mt-2 text-2xl font-semibold text-foreground tabular-nums">{value}</p>
      <p className="mt-1 truncate text-xs text-muted-foreground">{sub}</p>
      <span aria-hidden="true" className="absolute bottom-0 left-0 h-1 bg-muted" style={{ width: "100%" }} />
      <span aria-hidden="true" className={cn("absolute bottom-0 left-0 h-1", colors.bar)} style={{ width: `${clampPercent(pct)}%` }} />
    </div>
  );
}

type SnapshotRowProps = { icon: LucideIcon; label: string; value: string; pct: number; hint: string; barClass: string };

function SnapshotRow({ icon: Icon, label, value, pct, hint, barClass }: SnapshotRowProps) {
  return (
    <div>
      <div className="flex items-center gap-2 text-sm">
        <Icon aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
        <span className="min-w-0 flex-1 truncate text-muted-foreground">{label}</span>
        <span className="font-medium text-foreground tabular-nums">{value}</span>
      </div>
      <div className="mt-2 h-1.5 rounded-full bg-muted">
        <div className={cn("h-full rounded-full", barClass)} style={{ width: `${Math.min(100, Math.max(0, pct))}%` }} />
      </div>
      <p className="mt-1 text-xs text-muted-foreground">{hint}</p>
    </div>
  );
}

function RecentActivity({ log, onAll }: { log: unknown; onAll?: () => void }) {
  const { t } = useTranslation(["projects", "systemLabels"]);
  const entries = activityEntriesOf(log);
  if (entries.length === 0) return null;
  return (
    <OverviewCard title={t("recentActivityTitle")} action={onAll ? <LinkButton onClick={onAll}>{t("allLabel")}</LinkButton> : undefined}>
      <ul className="flex flex-col gap-3">
        {entries.slice(0, RECENT_SHOWN).map((entry, index) => {
          const time = new Date(entry.timestamp ?? "");
          return (
            <li key={`${entry.timestamp ?? ""}-${index}`} className="text-sm">
              <p className="text-foreground">
                <span className="font-semibold">{activityActor(entry, t)}</span> {activityText(entry, t)}
              </p>
              <p className="text-xs text-muted-foreground tabular-nums">{isValid(time) ? format(time, "MMM d · HH:mm", { locale: dateLocale() }) : ""}</p>
            </li>
          );
        })}
      </ul>
    </OverviewCard>
  );
}
