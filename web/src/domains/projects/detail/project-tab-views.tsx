// The views the project detail dialog shows in its tabs, under the names and
// with the properties the projects area gives its own tab views. These are
// the plain versions the dialog needs to stand on its own: they show what
// the dialog hands them and the project's own lists, and edit nothing. The
// projects area supplies its full views through `ProjectTabViewsContext`
// (composed in the application root), which replaces these in place.
import { Activity, CheckCircle2, Clock, FileText, Users, Wallet, type LucideIcon } from "lucide-react";
import { createContext, type ComponentType, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { Project, Task } from "../../../api/records/work";
import { useProjectAssignments } from "../../../api/resources/work/project-assignments";
import { useProjectFiles } from "../../../api/resources/work/project-files";
import { useProjectNotes } from "../../../api/resources/work/projects";
import { formatHours } from "../../../lib/format-duration";
import { currencySymbolFor, moneyFormatter } from "../budget/budget-reads";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { StatCard, StatGrid } from "../../../ui/blocks/stat-grid";
import { StatusBadge } from "../status-badge";
import type { LiveBudget, ProjectStats } from "./project-figures";

export type ProjectTabKey = "overview" | "tasks" | "budget" | "team" | "activity" | "notes" | "files" | "whiteboard";

export type ProjectOverviewTabProps = {
  project: Project;
  tasks: Task[];
  stats: ProjectStats;
  overallPct: number;
  liveBudget: LiveBudget;
  leadName: string;
  readOnly: boolean;
  onSwitchTab: (tab: ProjectTabKey) => void;
};
export type ProjectTasksTabProps = { project: Project; tasks: Task[]; readOnly: boolean; readOnlyMilestones: boolean };
export type ProjectBudgetTabProps = {
  project: Project;
  tasks: Task[];
  liveBudget: LiveBudget;
  daysElapsed: number;
  readOnly: boolean;
  canManageFinancials: boolean;
};
export type ProjectTeamTabProps = { project: Project; readOnly: boolean; hideRates: boolean; canEditDetails?: boolean };
export type ProjectActivityTabProps = { project: Project };
export type ProjectNotesTabProps = { project: Project; readOnly: boolean };
export type ProjectFilesTabProps = { project: Project; readOnly: boolean };
export type ProjectBoardProps = { project: Project; readOnly: boolean };

const money = (live: LiveBudget) => moneyFormatter(currencySymbolFor(live.currency))(live.actualCost);

export function ProjectOverviewTab({ stats, overallPct, liveBudget, leadName, onSwitchTab }: ProjectOverviewTabProps) {
  const { t } = useTranslation("projects");
  return (
    <div className="@container/page flex flex-col gap-4">
      <StatGrid cols={4}>
        <StatCard icon={CheckCircle2} title={t("overviewTasksDone")} value={`${stats.completedCount} / ${stats.taskCount}`} subtitle={`${overallPct}%`} />
        <StatCard icon={Users} title={t("overviewMembers")} value={stats.memberCount} subtitle={leadName} />
        <StatCard icon={Clock} title={t("hoursTracked")} value={formatHours(liveBudget.actualHours)} />
        <StatCard icon={Wallet} title={t("costSoFar")} value={money(liveBudget)} />
      </StatGrid>
      <div>
        <button type="button" className="text-sm font-medium text-primary hover:underline" onClick={() => onSwitchTab("tasks")}>
          {t("overviewOpenTasks")}
        </button>
      </div>
    </div>
  );
}

function Rows({ children }: { children: ReactNode }) {
  return <ul className="divide-y divide-border rounded-md border border-border">{children}</ul>;
}

function Nothing({ icon, title }: { icon: LucideIcon; title: string }) {
  return <EmptyState icon={icon} title={title} />;
}

export function ProjectTasksTab({ tasks }: ProjectTasksTabProps) {
  const { t } = useTranslation("projects");
  if (tasks.length === 0) return <Nothing icon={CheckCircle2} title={t("noTasksYet")} />;
  return (
    <Rows>
      {tasks.map((task) => (
        <li key={entityId(task)} className="flex items-center gap-3 px-3 py-2 text-sm">
          <span className="min-w-0 flex-1 truncate text-foreground">{task.title}</span>
          {task.due_date ? <span className="shrink-0 text-xs text-muted-foreground tabular-nums">{task.due_date.slice(0, 10)}</span> : null}
          {task.status_name ? <StatusBadge status={task.status_name} size="sm" /> : null}
        </li>
      ))}
    </Rows>
  );
}

export function ProjectBudgetTab({ liveBudget, daysElapsed }: ProjectBudgetTabProps) {
  const { t } = useTranslation("projects");
  return (
    <div className="@container/page">
      <StatGrid cols={3}>
        <StatCard icon={Clock} title={t("hoursTracked")} value={formatHours(liveBudget.actualHours)} />
        <StatCard icon={Wallet} title={t("costSoFar")} value={money(liveBudget)} />
        <StatCard icon={Activity} title={t("daysSinceStart")} value={daysElapsed} />
      </StatGrid>
    </div>
  );
}

export function ProjectTeamTab({ project }: ProjectTeamTabProps) {
  const { t } = useTranslation("projects");
  const { data = [] } = useProjectAssignments({ project_id: entityId(project) });
  if (data.length === 0) return <Nothing icon={Users} title={t("noMembersYet")} />;
  return (
    <Rows>
      {data.map((a) => (
        <li key={entityId(a)} className="flex items-center gap-3 px-3 py-2 text-sm">
          <span className="min-w-0 flex-1 truncate text-foreground">{a.employee_name}</span>
          <span className="shrink-0 text-xs text-muted-foreground">{a.role_name ?? a.resource_role ?? ""}</span>
        </li>
      ))}
    </Rows>
  );
}

type ActivityEntry = { _id?: string; id?: string; description?: string; action?: string; created_at?: string; user_name?: string };

export function ProjectActivityTab({ project }: ProjectActivityTabProps) {
  const { t } = useTranslation("projects");
  const log = (project as { activity_log?: unknown }).activity_log;
  const entries = (Array.isArray(log) ? (log as ActivityEntry[]) : [])
    .slice()
    .sort((a, b) => (b.created_at ?? "").localeCompare(a.created_at ?? ""));
  if (entries.length === 0) return <Nothing icon={Activity} title={t("noActivityYet")} />;
  return (
    <Rows>
      {entries.map((entry, index) => (
        <li key={entityId(entry) || index} className="flex items-center gap-3 px-3 py-2 text-sm">
          <span className="min-w-0 flex-1 text-foreground">{entry.description ?? entry.action}</span>
          <span className="shrink-0 text-xs text-muted-foreground">{entry.user_name}</span>
        </li>
      ))}
    </Rows>
  );
}

export function ProjectNotesTab({ project }: ProjectNotesTabProps) {
  const { t } = useTranslation("projects");
  const { data = [] } = useProjectNotes(entityId(project));
  if (data.length === 0) return <Nothing icon={FileText} title={t("noNotesYet")} />;
  return (
    <Rows>
      {data.map((note) => (
        <li key={entityId(note)} className="flex flex-col gap-0.5 px-3 py-2 text-sm">
          <span className="whitespace-pre-line text-foreground">{note.content}</span>
          <span className="text-xs text-muted-foreground">{note.author_name}</span>
        </li>
      ))}
    </Rows>
  );
}

export function ProjectFilesTab({ project }: ProjectFilesTabProps) {
  const { t } = useTranslation("projects");
  const files = useProjectFiles(entityId(project)).data?.data ?? [];
  if (files.length === 0) return <Nothing icon={FileText} title={t("noFilesYet")} />;
  return (
    <Rows>
      {files.map((file) => (
        <li key={entityId(file)} className="truncate px-3 py-2 text-sm text-foreground">
          {file.name}
        </li>
      ))}
    </Rows>
  );
}

export function ProjectBoard(_props: ProjectBoardProps) {
  const { t } = useTranslation("projects");
  return <Nothing icon={FileText} title={t("noWhiteboardYet")} />;
}

export type ProjectTabViews = {
  ProjectOverviewTab: ComponentType<ProjectOverviewTabProps>;
  ProjectTasksTab: ComponentType<ProjectTasksTabProps>;
  ProjectBudgetTab: ComponentType<ProjectBudgetTabProps>;
  ProjectTeamTab: ComponentType<ProjectTeamTabProps>;
  ProjectActivityTab: ComponentType<ProjectActivityTabProps>;
  ProjectNotesTab: ComponentType<ProjectNotesTabProps>;
  ProjectFilesTab: ComponentType<ProjectFilesTabProps>;
  ProjectBoard: ComponentType<ProjectBoardProps>;
};

export const PLAIN_PROJECT_TAB_VIEWS: ProjectTabViews = {
  ProjectOverviewTab,
  ProjectTasksTab,
  ProjectBudgetTab,
  ProjectTeamTab,
  ProjectActivityTab,
  ProjectNotesTab,
  ProjectFilesTab,
  ProjectBoard,
};

export const ProjectTabViewsContext = createContext<ProjectTabViews>(PLAIN_PROJECT_TAB_VIEWS);
