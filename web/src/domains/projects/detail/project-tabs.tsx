// The tabs a project is shown with, in the project detail dialog and on the
// project's own page alike: the strip with its counters, and the chosen
// tab's view from `ProjectTabViewsContext` with the properties both hosts
// hand it. Who may see and edit which tab comes from the host's flags.
import {
  Activity,
  CheckSquare,
  FileText,
  Folder,
  LayoutDashboard,
  PenTool,
  Users,
  Wallet,
  type LucideIcon,
} from "lucide-react";
import { useContext } from "react";
import type { TFunction } from "i18next";

import type { Project, Task } from "../../../api/records/work";
import { cn } from "../../../lib/cn";
import { LoadingState } from "../../../ui/blocks/loading-state";
import type { TabItem } from "../../../ui/frame/tabs";
import type { ProjectFigures } from "./project-figures";
import type { ProjectDetailFlags } from "./project-flags";
import { ProjectTabViewsContext, type ProjectTabKey } from "./project-tab-views";

export const PROJECT_TABS: ReadonlyArray<[key: ProjectTabKey, labelKey: string, icon: LucideIcon]> = [
  ["overview", "detailsTabOverview", LayoutDashboard],
  ["tasks", "detailsTabTasks", CheckSquare],
  ["budget", "detailsTabBudget", Wallet],
  ["team", "detailsTabTeam", Users],
  ["activity", "detailsTabActivity", Activity],
  ["notes", "detailsTabNotes", FileText],
  ["files", "detailsTabFiles", Folder],
  ["whiteboard", "detailsTabWhiteboard", PenTool],
];

export function projectTabItems(shown: readonly ProjectTabKey[], figures: ProjectFigures, t: TFunction): TabItem[] {
  return PROJECT_TABS.filter(([key]) => shown.includes(key)).map(([key, labelKey, Icon]) => {
    const count = key === "tasks" ? figures.stats.taskCount : key === "team" ? figures.stats.memberCount : 0;
    const warn = key === "tasks" && figures.overdue;
    return {
      id: key,
      label: (
        <span className="inline-flex items-center gap-2">
          <Icon aria-hidden="true" className="h-4 w-4" />
          {t(labelKey)}
          {count > 0 ? (
            <span
              data-overdue={warn ? "" : undefined}
              className={cn(
                "inline-flex min-w-5 items-center justify-center rounded-full px-1.5 text-[11px] font-semibold tabular-nums",
                warn ? "bg-terracotta/15 text-terracotta" : "bg-muted text-muted-foreground",
              )}
            >
              {count}
            </span>
          ) : null}
        </span>
      ),
    };
  });
}

export type ProjectTabBodyProps = {
  tab: ProjectTabKey;
  project: Project;
  tasks: Task[];
  tasksLoading: boolean;
  figures: ProjectFigures;
  leadName: string;
  flags: ProjectDetailFlags;
  onSwitchTab: (tab: ProjectTabKey) => void;
};

export function ProjectTabBody({ tab, project, tasks, tasksLoading, figures, leadName, flags, onSwitchTab }: ProjectTabBodyProps) {
  const views = useContext(ProjectTabViewsContext);
  if (tasksLoading) return <LoadingState message="" />;
  switch (tab) {
    case "overview":
      return (
        <views.ProjectOverviewTab
          project={project}
          tasks={tasks}
          stats={figures.stats}
          overallPct={figures.completion}
          liveBudget={figures.liveBudget}
          leadName={leadName}
          readOnly={!flags.details}
          onSwitchTab={onSwitchTab}
        />
      );
    case "tasks":
      return <views.ProjectTasksTab project={project} tasks={tasks} readOnly={!flags.tasks} readOnlyMilestones={!flags.milestones} />;
    case "budget":
      return (
        <views.ProjectBudgetTab
          project={project}
          tasks={tasks}
          liveBudget={figures.liveBudget}
          daysElapsed={figures.daysElapsed}
          readOnly={!flags.budgetEdit}
          canManageFinancials={flags.financials}
        />
      );
    case "team":
      return (
        <views.ProjectTeamTab project={project} readOnly={!flags.assignments} hideRates={!flags.financials} canEditDetails={flags.details} />
      );
    case "activity":
      return <views.ProjectActivityTab project={project} />;
    case "notes":
      return <views.ProjectNotesTab project={project} readOnly={!flags.notes} />;
    case "files":
      return <views.ProjectFilesTab project={project} readOnly={!flags.files} />;
    case "whiteboard":
      return <views.ProjectBoard project={project} readOnly={!flags.whiteboard} />;
  }
}
