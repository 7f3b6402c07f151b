// `AssignmentsView`: every task assigned to a member of a team or of a
// department as a tree by person or by project (and, for a department, by
// team), narrowed by a search and a status filter; a department's view
// words it all in the department's texts.
import { ClipboardList } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { EmployeeProfile } from "../../../api/records/people";
import type { Project, Task } from "../../../api/records/work";
import {
  directory,
  filterTasks,
  groupTasksByPerson,
  groupTasksByProject,
  groupTasksByTeam,
  memberTasks,
  type GroupTeam,
  STATUS_FILTERS,
  type StatusFilter,
} from "../../people/assignments/task-groups";
import { ProjectDetailModal } from "../detail/project-detail-modal";
import { WorkItemDialog } from "../work-item/work-item-dialog";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { LoadFailedState } from "../../../ui/blocks/load-failed-state";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { buttonSecondary } from "../../../ui/design/recipes";
import { SearchInput } from "../../../ui/frame/search-input";
import { Select } from "../../../ui/selects/select";
import { useToggleOrder } from "../../../ui/widgets/use-toggle-order";
import { ViewToggle } from "../../../ui/widgets/view-toggle";
import { AssignmentTree, type AssignmentsNamespace, type Grouping } from "./assignment-tree";

const FILTER_LABELS: Record<StatusFilter, string> = {
  all: "statusFilterAll",
  not_started: "statusFilterNotStarted",
  in_progress: "statusFilterInProgress",
  completed: "statusFilterCompleted",
};
const SCOPES = {
  team: { groupings: ["person", "project"], groupId: "team.groupBy", tour: "team-project-list", loading: "loadingTeamProjects" },
  department: { groupings: ["team", "person", "project"], groupId: "department.groupBy", tour: "dept-project-list", loading: "loadingAssignments" },
} as const satisfies Record<AssignmentsNamespace, { groupings: readonly Grouping[]; groupId: string; tour: string; loading: string }>;

const OPTION_LABELS: Record<Grouping, string> = { team: "groupByTeamOption", person: "groupByPersonOption", project: "groupByProjectOption" };

export type AssignmentsViewProps = {
  scope?: AssignmentsNamespace;
  // The department's teams, for the grouping by team.
  teams?: readonly GroupTeam[];
  projects: readonly Project[];
  members: readonly EmployeeProfile[];
  tasks: readonly Task[];
  isLoading: boolean;
  isError?: boolean;
  onRetry?: () => void;
};

export function AssignmentsView({ scope = "team", teams = [], projects, members, tasks, isLoading, isError = false, onRetry }: AssignmentsViewProps) {
  const { t } = useTranslation(scope);
  const setup = SCOPES[scope];
  const [search, setSearch] = useState("");
  const [filter, setFilter] = useState<StatusFilter>("all");
  const toggle = useToggleOrder(setup.groupId, setup.groupings);
  const [grouping, setGrouping] = useState<Grouping>((toggle.first as Grouping | undefined) ?? setup.groupings[0]);
  const [openProject, setOpenProject] = useState<Project | null>(null);
  const [openTask, setOpenTask] = useState<Task | null>(null);

  const dir = useMemo(() => directory(members.map((m) => ({ ...m, id: entityId(m) })), projects.map((p) => ({ ...p, id: entityId(p) }))), [members, projects]);
  const assigned = useMemo(() => memberTasks(tasks, dir), [tasks, dir]);
  const shown = useMemo(() => filterTasks(assigned, filter, search, dir), [assigned, filter, search, dir]);
  const byPerson = useMemo(() => (grouping === "person" ? groupTasksByPerson(shown, dir) : []), [grouping, shown, dir]);
  const byProject = useMemo(() => (grouping === "project" ? groupTasksByProject(shown, dir) : []), [grouping, shown, dir]);
  const byTeam = useMemo(
    () => (grouping === "team" ? groupTasksByTeam(shown, teams.map((team) => ({ ...team, id: entityId(team as { id?: unknown }) })), members.map((m) => ({ ...m, id: entityId(m) })), dir) : []),
    [grouping, shown, teams, members, dir],
  );

  if (isLoading) return <LoadingState message={t(setup.loading)} />;
  if (isError) return <LoadFailedState message={t("assignmentsLoadFailed")} onRetry={() => onRetry?.()} />;
  if (assigned.length === 0) return <EmptyState icon={ClipboardList} title={t("noAssignmentsTitle")} description={t("noAssignmentsDescription")} />;

  const clear = () => {
    setSearch("");
    setFilter("all");
  };
  return (
    <div className="flex flex-col gap-3" data-tour={setup.tour}>
      <div className="flex flex-wrap items-center gap-2">
        <SearchInput label={t("searchAssignmentsPlaceholder")} value={search} onChange={setSearch} className="min-w-[220px] flex-1 sm:max-w-[320px]" />
        <Select
          aria-label={t("statusFilterLabel")}
          className="w-44"
          value={filter}
          onChange={(v) => setFilter(v as StatusFilter)}
          options={STATUS_FILTERS.map((value) => ({ value, label: t(FILTER_LABELS[value]) }))}
        />
        <div className="ml-auto">
          <ViewToggle
            groupId={setup.groupId}
            ariaLabel={t("groupByLabel")}
            value={grouping}
            onChange={(id) => setGrouping(id as Grouping)}
            options={setup.groupings.map((id) => ({ id, label: t(OPTION_LABELS[id]) }))}
            order={toggle.order}
            onOrderChange={toggle.setOrder}
            size="sm"
          />
        </div>
      </div>
      <div className="overflow-auto rounded-md border border-border bg-card">
        <AssignmentTree
          key={grouping}
          grouping={grouping}
          byPerson={byPerson}
          byProject={byProject}
          byTeam={byTeam}
          ns={scope}
          onOpenProject={setOpenProject}
          onOpenTask={setOpenTask}
          empty={
            <div className="flex flex-col items-center gap-2 px-6 py-8 text-center text-sm text-muted-foreground">
              <p>{t("noMatchingAssignmentsTitle")}</p>
              <button type="button" className={buttonSecondary} onClick={clear}>
                {t("clearFiltersBtn")}
              </button>
            </div>
          }
        />
      </div>
      <ProjectDetailModal open={openProject !== null} onClose={() => setOpenProject(null)} project={openProject} />
      <WorkItemDialog
        open={openTask !== null}
        onClose={() => setOpenTask(null)}
        type="task"
        task={openTask}
        projectId={openTask?.project_id ? String(openTask.project_id) : undefined}
        readOnly
      />
    </div>
  );
}
