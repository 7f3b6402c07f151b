// The hover cards of the projects list: tasks, budget, client, timeline,
// team staffing, budget type and the project's lead.
import { format } from "date-fns";
import { enUS } from "date-fns/locale";
import { useTranslation } from "react-i18next";

import type { Employee } from "../../../api/records/people";
import { leadingInitials } from "../../../ui/selects/initials";
import { cn } from "../../../lib/cn";
import { formatDuration } from "../../../lib/format-duration";
import { currencySymbolFor } from "../../../domains/projects/budget/budget-reads";
import { readDay } from "../../../lib/timeline/timeline-geometry";
import { budgetParts, type RegisterProject } from "../projects-register";
import { TipBar, TipRow } from "./hover-tip";
import {
  assignedTone,
  capitalised,
  completionTone,
  costTone,
  hoursTone,
  share,
  timelineFigures,
  timelineTone,
} from "./tip-math";
import { finiteOrZero } from "../../../lib/finite-number";

const grouped = new Intl.NumberFormat("en-US", { maximumFractionDigits: 0 });

export function TaskCountTip({ total, completed, assigned, members }: { total: number; completed: number; assigned: number; members: number }) {
  const { t } = useTranslation("projects");
  const done = share(completed, total);
  const staffed = share(assigned, total);
  return (
    <div>
      <p className="text-sm font-semibold">
        {completed}/{total} {t("columnTasks", { defaultValue: "Tasks" })}
      </p>
      <TipBar label={t("tipCompletion", { defaultValue: "Completion" })} percent={done} tone={completionTone(done)} value={`${done}%`} />
      <TipBar label={t("tipAssigned", { defaultValue: "Assigned" })} percent={staffed} tone={assignedTone(staffed)} value={`${staffed}%`} />
      <ul className="mt-2 space-y-0.5 text-muted-foreground">
        <li>
          {total - completed} {t("inProgressLabel", { defaultValue: "in progress" })}
        </li>
        <li>{t("tipCompletedCount", { count: completed, defaultValue: "{{count}} completed" })}</li>
        <li>{t("tipAssignedCountFmt", { count: assigned, defaultValue: "{{count}} assigned" })}</li>
        <li>{t("tipMemberCount", { count: members, defaultValue: "{{count}} members" })}</li>
      </ul>
    </div>
  );
}

export function BudgetTip({ project }: { project: RegisterProject }) {
  const { t } = useTranslation("projects");
  const overall = budgetParts(project)?.overall;
  if (!overall) return <p>{t("noBudgetConfigured", { defaultValue: "No budget configured" })}</p>;
  const estimated = finiteOrZero(overall.estimated_cost);
  const actual = finiteOrZero(overall.actual_cost);
  const hours = finiteOrZero(overall.estimated_hours);
  const spent = finiteOrZero(overall.actual_hours);
  const code = typeof overall.currency === "string" && overall.currency ? overall.currency : "USD";
  const symbol = currencySymbolFor(code);
  const cost = share(actual, estimated);
  const hoursPct = share(spent, hours);
  return (
    <div>
      <p className="text-sm font-semibold">
        {symbol}
        {grouped.format(estimated)} <span className="font-normal text-muted-foreground">{t("tipEstimated", { defaultValue: "estimated" })}</span>
      </p>
      <TipBar label={t("tipCost", { defaultValue: "Cost" })} percent={cost} tone={costTone(cost)} value={`${symbol}${grouped.format(actual)}`} />
      {hours > 0 ? (
        <TipBar
          label={t("tipHours", { defaultValue: "Hours" })}
          percent={hoursPct}
          tone={hoursTone(hoursPct)}
          value={`${formatDuration(spent)} / ${formatDuration(hours)}`}
        />
      ) : null}
      <TipRow label={t("budgetTypeLabel", { defaultValue: "Budget type" })}>{capitalised(project.budget_structure_type || "simple")}</TipRow>
      <TipRow label={t("tipCurrency", { defaultValue: "Currency" })}>{code}</TipRow>
      {cost > 100 ? (
        <TipRow label={t("overBudget", { defaultValue: "Over budget" })} className="text-destructive">
          {symbol}
          {grouped.format(actual - estimated)}
        </TipRow>
      ) : null}
    </div>
  );
}

export function ClientTip({ project }: { project: RegisterProject }) {
  const { t } = useTranslation("projects");
  return (
    <div>
      <p className="text-sm font-semibold">{project.client_name || t("tipNoClient", { defaultValue: "No client" })}</p>
      <TipRow label={t("tabProject", { defaultValue: "Project" })}>{project.name}</TipRow>
      <TipRow label={t("columnType", { defaultValue: "Type" })}>{capitalised(project.budget_structure_type || "simple")}</TipRow>
      <TipRow label={t("priorityLabel", { defaultValue: "Priority" })}>{capitalised(project.priority ?? "")}</TipRow>
    </div>
  );
}

const longDate = (value: unknown) => {
  const day = readDay(value);
  if (day === null) return "--";
  const d = new Date(day * 86_400_000);
  return format(new Date(d.getUTCFullYear(), d.getUTCMonth(), d.getUTCDate()), "MMM d, yyyy", { locale: enUS });
};

export function TimelineTip({ project, today }: { project: RegisterProject; today: string }) {
  const { t } = useTranslation("projects");
  const f = timelineFigures(project.start_date, project.end_date, today);
  let last = null;
  if (f.overdue && f.remaining !== null) {
    last = (
      <p className="mt-2 text-destructive">
        {t("overdueBy", { defaultValue: "Overdue by" })} {Math.abs(f.remaining)} {t("common:days", { defaultValue: "days" })}
      </p>
    );
  } else if (f.remaining !== null && f.started) {
    last = (
      <p className="mt-2">
        {f.remaining} {t("daysRemaining", { defaultValue: "days remaining" })}
      </p>
    );
  } else if (f.startsIn !== null) {
    last = (
      <p className="mt-2">
        {t("startsIn", { defaultValue: "Starts in" })} {f.startsIn} {t("common:days", { defaultValue: "days" })}
      </p>
    );
  }
  return (
    <div>
      <p className="text-sm font-semibold">{t("projectTimeline", { defaultValue: "Project Timeline" })}</p>
      <TipRow label={t("tipStart", { defaultValue: "Start" })}>{longDate(project.start_date)}</TipRow>
      <TipRow label={t("tipEnd", { defaultValue: "End" })} className={cn(f.overdue && "text-destructive")}>
        {longDate(project.end_date)}
      </TipRow>
      {f.duration !== null ? (
        <TipRow label={t("tipDuration", { defaultValue: "Duration" })}>
          {t("tipDurationFmt", { count: f.duration, days: f.duration, weeks: Math.round(f.duration / 7), defaultValue: "{{days}} days ({{weeks}} weeks)" })}
        </TipRow>
      ) : null}
      {f.duration !== null && f.duration > 0 ? (
        <TipBar label={t("tipTimeline", { defaultValue: "Timeline" })} percent={f.percent} tone={timelineTone(f)} value={`${f.percent}%`} />
      ) : null}
      {last}
    </div>
  );
}

export function TeamStatusTip({ tasks, assigned, members }: { tasks: number; assigned: number; members: number }) {
  const { t } = useTranslation("projects");
  return (
    <div>
      <p className="text-sm font-semibold">{t("teamStatus", { defaultValue: "Team Status" })}</p>
      <p className="mt-1">{t("teamMembersAssignedCount", { count: members, defaultValue: "{{count}} team members assigned" })}</p>
      {tasks > 0 ? (
        <>
          <p className="mt-1">{t("tasksHaveAssigneesCount", { count: tasks, assigned, defaultValue: "{{assigned}} of {{count}} tasks have assignees" })}</p>
          {tasks - assigned > 0 ? (
            <p className="mt-1 text-amber">{t("tasksUnassignedCount", { count: tasks - assigned, defaultValue: "{{count}} tasks unassigned" })}</p>
          ) : null}
        </>
      ) : (
        <p className="mt-1 text-muted-foreground">{t("noTasksCreatedYet", { defaultValue: "No tasks created yet" })}</p>
      )}
    </div>
  );
}

const BUDGET_TYPE_TIPS: Readonly<Record<string, { key: string; title: string; desc: string; tone: string }>> = {
  simple: { key: "Simple", title: "Simple budget", desc: "One overall amount for the whole project.", tone: "text-dusty" },
  resource: { key: "Resource", title: "Resource budget", desc: "Hours and rates per role.", tone: "text-plum" },
  phased: { key: "Phased", title: "Phased budget", desc: "An amount and hours per phase.", tone: "text-amber" },
  detailed: { key: "Detailed", title: "Detailed budget", desc: "Line items of costs.", tone: "text-sage" },
};

export function BudgetTypeTip({ type }: { type: string | null | undefined }) {
  const { t } = useTranslation("projects");
  const known = type && Object.hasOwn(BUDGET_TYPE_TIPS, type) ? BUDGET_TYPE_TIPS[type] : undefined;
  if (!known) {
    return (
      <div>
        <p className="text-sm font-semibold">{type || t("tipBudgetTypeUnknownTitle", { defaultValue: "Unknown" })}</p>
        <p className="mt-1 text-muted-foreground">{t("tipBudgetTypeNoDesc", { defaultValue: "No description available." })}</p>
      </div>
    );
  }
  return (
    <div>
      <p className={cn("text-sm font-semibold", known.tone)}>{t(`tipBudgetType${known.key}Title`, { defaultValue: known.title })}</p>
      <p className="mt-1 text-muted-foreground">{t(`tipBudgetType${known.key}Desc`, { defaultValue: known.desc })}</p>
    </div>
  );
}

export type NameMaps = {
  departments: ReadonlyMap<string, string>;
  teams: ReadonlyMap<string, string>;
  roles: ReadonlyMap<string, string>;
};

export function LeadCard({ employee, names }: { employee: Employee; names: NameMaps }) {
  const { t } = useTranslation("projects");
  const name = employee.name ?? "";
  const rows: Array<[string, string | undefined]> = [
    [t("tooltipEmail", { defaultValue: "Email" }), employee.email],
    [t("tooltipDept", { defaultValue: "Dept" }), names.departments.get(String(employee.department_id ?? ""))],
    [t("tooltipTeam", { defaultValue: "Team" }), names.teams.get(String(employee.team_id ?? ""))],
    [t("tooltipRole", { defaultValue: "Role" }), names.roles.get(String(employee.role_id ?? ""))],
  ];
  const title = employee.job_title || (employee as { position?: string }).position;
  return (
    <div>
      <div className="flex items-center gap-2">
        <span className="inline-flex h-8 w-8 items-center justify-center rounded-full bg-primary/15 text-xs font-semibold text-primary">{leadingInitials(name)}</span>
        <div className="min-w-0">
          <p className="truncate text-sm font-semibold">{name}</p>
          {title ? <p className="truncate text-muted-foreground">{title}</p> : null}
        </div>
      </div>
      {rows
        .filter(([, value]) => value)
        .map(([label, value]) => (
          <TipRow key={label} label={label}>
            {value}
          </TipRow>
        ))}
    </div>
  );
}
