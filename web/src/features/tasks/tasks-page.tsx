// `TasksPage`, the route `tasks`: every task the employee can see across
// projects, with its subtasks, as a list by status, a board or a timeline,
// with counters, a scope switch, search, filters and sort. A task or subtask
// opens the work-item dialog; completing a parent's last subtask completes
// the parent.
import { CalendarRange, CheckCircle2, Clock, Columns3, Download, List, ListTodo, AlertTriangle } from "lucide-react";
import { useCallback, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../api/records/identity";
import { useDepartments, useEmployees, useTeams } from "../../api/resources/people/organisation";
import { listOf } from "../../api/resources/rest-resource";
import { useAttributionRollup } from "../../api/resources/time/time-entries";
import { useSubtasks } from "../../api/resources/work/subtasks";
import { useUpdateTask } from "../../api/resources/work/tasks";
import { useTaskStatuses } from "../../api/resources/work/work-statuses";
import { EmptyState } from "../../ui/blocks/empty-state";
import { LoadingState } from "../../ui/blocks/loading-state";
import { StatCard, StatGrid } from "../../ui/blocks/stat-grid";
import { Modal } from "../../ui/dialogs/modal";
import { ExportDialog } from "../../ui/export/export-dialog";
import { PageHeader } from "../../ui/frame/page-header";
import { useToggleOrder } from "../../ui/widgets/use-toggle-order";
import { ViewToggle } from "../../ui/widgets/view-toggle";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import { useAuthStore } from "../../stores/auth-store";
import { toast } from "../../ui/toast/toast-store";
import { useProjects, useTasks } from "./api/tasks-queries";
import { TaskBoardView } from "./task-board-view";
import { TaskDialogs, type OpenItem } from "./task-dialogs";
import { TaskFiltersBar } from "./task-filters-bar";
import { TaskListView } from "./task-list-view";
import { parentCompletion } from "./task-moves";
import { rollupIds, statusColorMap, statusList, subtaskGroups, taskRows, trackedByTask } from "./task-rows";
import { ALL, filterRows, groupByStatus, headingSort, scopedRows, sortRows, taskCounters, type SortDirection, type SortField, type TaskScope } from "./task-view-rules";
import { TasksContext, type TasksContextValue } from "./tasks-context";
import { TaskTimelineView } from "./timeline/task-timeline-view";
import { useEmployeeDetails } from "./use-employee-details";

const VIEWS = ["list", "board", "timeline"] as const;
type View = (typeof VIEWS)[number];
const SCOPES = ["all", "my"] as const;

export function TasksPage() {
  const { t, i18n } = useTranslation("tasks");
  const permissions = usePermissions();
  const me = useAuthStore((s) => s.employee);
  const userId = me?.id ?? "";
  const canEditTasks = permissions.hasEditAny("projects.tasks");

  const tasksQuery = useTasks();
  const subtasksQuery = useSubtasks();
  const statusesQuery = useTaskStatuses();
  const projectsQuery = useProjects();
  const employeesQuery = useEmployees();
  const departmentsData = useDepartments().data;
  const teamsData = useTeams().data;
  const departments = useMemo(() => listOf<{ _id?: string; id?: string; name?: string }>(departmentsData), [departmentsData]);
  const teams = useMemo(() => listOf<{ _id?: string; id?: string; name?: string }>(teamsData), [teamsData]);

  const viewOrder = useToggleOrder("tasks.view", VIEWS);
  const scopeOrder = useToggleOrder("tasks.scope", SCOPES);
  const [view, setView] = useState<View>(() => (viewOrder.first as View | undefined) ?? "list");
  const [scope, setScope] = useState<TaskScope>(() => (scopeOrder.first as TaskScope | undefined) ?? "all");
  const [search, setSearch] = useState("");
  const [statusFilter, setStatusFilter] = useState(ALL);
  const [priorityFilter, setPriorityFilter] = useState(ALL);
  const [projectFilter, setProjectFilter] = useState(ALL);
  const [sort, setSort] = useState<{ field: SortField; direction: SortDirection }>({ field: "due_date", direction: "asc" });
  const [openItem, setOpenItem] = useState<OpenItem | null>(null);
  const [description, setDescription] = useState<{ title: string; text: string } | null>(null);
  const [exporting, setExporting] = useState(false);

  const tasks = tasksQuery.data ?? [];
  const subtasks = useMemo(() => listOf<never>(subtasksQuery.data) as import("../../api/records/work").Subtask[], [subtasksQuery.data]);
  const projects = projectsQuery.data ?? [];
  const statuses = useMemo(() => statusList(statusesQuery.data ?? []), [statusesQuery.data]);
  const colorMap = useMemo(() => statusColorMap(statuses), [statuses]);
  const groups = useMemo(() => subtaskGroups(subtasks), [subtasks]);
  const rows = useMemo(() => taskRows(tasks, groups, projects), [tasks, groups, projects]);
  const ids = useMemo(() => rollupIds(rows, subtasks), [rows, subtasks]);
  const rollup = useAttributionRollup(ids ? { ids } : {});
  const rollupMinutes = useMemo(() => rollup.data?.minutes ?? {}, [rollup.data]);
  const tracked = useMemo(() => trackedByTask(rows, rollupMinutes), [rows, rollupMinutes]);
  const zone = me?.timezone ?? null;
  const [now] = useState(() => Date.now());
  const today = useMemo(() => ({ now, zone }), [now, zone]);

  const scoped = useMemo(() => scopedRows(rows, scope, userId), [rows, scope, userId]);
  const collator = useMemo(() => new Intl.Collator(i18n.language), [i18n.language]);
  const shown = useMemo(
    () =>
      sortRows(
        filterRows(scoped, { search, status: statusFilter, priority: priorityFilter, project: projectFilter }),
        sort.field,
        sort.direction,
        tracked,
        collator,
      ),
    [scoped, search, statusFilter, priorityFilter, projectFilter, sort, tracked, collator],
  );
  const statusGroups = useMemo(() => groupByStatus(shown, statuses), [shown, statuses]);
  const counters = useMemo(() => taskCounters(scoped, today), [scoped, today]);
  const projectById = useMemo(() => new Map(projects.map((p) => [entityId(p), p])), [projects]);
  const employeeList = useMemo(() => listOf<{ _id?: string; id?: string; name?: string }>(employeesQuery.data), [employeesQuery.data]);
  const employeeDetails = useEmployeeDetails(employeeList, departments, teams);

  const update = useUpdateTask();
  const actor = useMemo(() => ({ userId, canEditTasks }), [userId, canEditTasks]);
  const completeParent = useCallback(
    (subtaskId: string, statusName: string) => {
      const patch = parentCompletion(subtaskId, statusName, groups, rows, statuses, actor);
      if (!patch) return;
      const parent = rows.find((r) => r.id === patch.taskId);
      update.mutate({ id: patch.taskId, data: patch.body }, { onSuccess: () => toast.success(t("parentCompleted", { title: parent?.title ?? "" })) });
    },
    [groups, rows, statuses, actor, update, t],
  );

  const employeeNames = useMemo(() => employeeList.map((e) => ({ id: entityId(e), name: e.name ?? "" })), [employeeList]);
  const userName = me?.name ?? "";
  // One value for the views while only the filters change, so that the rows
  // already drawn are not drawn again.
  const context = useMemo<TasksContextValue>(
    () => ({
      statuses,
      colorMap,
      employees: employeeNames,
      actor,
      userName,
      employeeDetails,
      projects: projectById,
      sortField: sort.field,
      sortDirection: sort.direction,
      toggleSort: (field) => setSort((current) => headingSort(current, field)),
      openDescription: (title, text) => setDescription({ title, text }),
      openTask: (row) => setOpenItem({ kind: "task", taskId: row.id }),
      openSubtask: (row, subtask) => setOpenItem({ kind: "subtask", taskId: row.id, subtaskId: subtask.id }),
      tracked,
      rollupMinutes,
      today,
    }),
    [statuses, colorMap, employeeNames, actor, userName, employeeDetails, projectById, sort, tracked, rollupMinutes, today],
  );

  const loading = tasksQuery.isLoading || statusesQuery.isLoading;
  const viewOptions = [
    { id: "list", label: t("viewList"), icon: List },
    { id: "board", label: t("viewBoard"), icon: Columns3 },
    { id: "timeline", label: t("viewTimeline"), icon: CalendarRange },
  ];

  return (
    <TasksContext.Provider value={context}>
      <div className="@container/page flex min-h-full flex-col gap-4 px-6 pb-8 xl:px-8">
        <PageHeader
          title={t("title")}
          subtitle={t("subtitle")}
          actions={
            <ViewToggle
              groupId="tasks.view"
              ariaLabel={t("viewLabel")}
              value={view}
              onChange={(id) => setView(id as View)}
              options={viewOptions}
              order={viewOrder.order}
              onOrderChange={viewOrder.setOrder}
              dataTour="tasks-view-toggle"
            />
          }
          overflowItems={[{ key: "export", label: t("export"), icon: Download, onClick: () => setExporting(true) }]}
        />
        <StatGrid cols={4} data-tour="tasks-stats">
          <StatCard title={t("statTotal")} value={counters.total} icon={ListTodo} variant="primary" />
          <StatCard title={t("statInProgress")} value={counters.inProgress} icon={Clock} variant="warning" />
          <StatCard title={t("statCompleted")} value={counters.completed} icon={CheckCircle2} variant="success" />
          <StatCard title={t("statOverdue")} value={counters.overdue} icon={AlertTriangle} variant="danger" />
        </StatGrid>
        <TaskFiltersBar
          rows={scoped}
          allCount={rows.length}
          myCount={rows.filter((r) => r.assignee_id === userId).length}
          scope={scope}
          onScope={setScope}
          scopeOrder={scopeOrder}
          teamMember={permissions.accessLevel === "teamMember"}
          search={search}
          onSearch={setSearch}
          status={statusFilter}
          onStatus={setStatusFilter}
          priority={priorityFilter}
          onPriority={setPriorityFilter}
          project={projectFilter}
          onProject={setProjectFilter}
          sortField={sort.field}
          onSortField={(field) => setSort((s) => ({ ...s, field }))}
        />
        <div data-tour="tasks-content" className="min-h-0 flex-1">
          {loading ? (
            <LoadingState message={t("loading")} />
          ) : shown.length === 0 ? (
            <EmptyState icon={ListTodo} title={t("emptyTitle")} description={t("emptyDescription")} />
          ) : view === "list" ? (
            <TaskListView groups={statusGroups} />
          ) : view === "board" ? (
            <TaskBoardView groups={statusGroups} />
          ) : (
            <TaskTimelineView rows={shown} />
          )}
        </div>
        <TaskDialogs
          openItem={openItem}
          onClose={() => setOpenItem(null)}
          rows={rows}
          subtasks={subtasks}
          tasks={tasks}
          onSubtaskStatus={completeParent}
        />
        <Modal open={description !== null} onClose={() => setDescription(null)} title={description?.title} size="lg">
          <p className="text-sm whitespace-pre-wrap text-foreground">{description?.text}</p>
        </Modal>
        <ExportDialog
          open={exporting}
          onClose={() => setExporting(false)}
          title={t("exportTitle")}
          description={t("exportDescription", { count: shown.length })}
          data={shown.map((r) => ({ ...r, task: undefined, subtasks: undefined }))}
          sections={[
            { key: "info", label: t("exportTaskInfo"), columns: [{ key: "title", header: t("exportTaskName") }, { key: "status_name", header: t("exportStatus") }, { key: "priority", header: t("exportPriority") }] },
            { key: "assignment", label: t("exportAssignment"), columns: [{ key: "assignee_name", header: t("exportAssignee") }, { key: "project_name", header: t("exportProject") }] },
            { key: "schedule", label: t("exportSchedule"), columns: [{ key: "due_date", header: t("exportDueDate") }] },
          ]}
          filename="tasks-export"
          pdfTitle={t("exportPdfTitle")}
        />
      </div>
    </TasksContext.Provider>
  );
}
