// The line above the tasks views: the scope switch with its counts, the
// search box and the status, priority, project and sort menus.
import { ArrowUpDown, Filter, Flag, FolderKanban } from "lucide-react";
import { useTranslation } from "react-i18next";

import { dropdownFilterItem } from "../../ui/frame/dropdown-filter-item";
import { FilterBar } from "../../ui/frame/filter-bar";
import { FilterSearch } from "../../ui/frame/filter-search";
import type { ToggleOrder } from "../../ui/widgets/use-toggle-order";
import { ViewToggle } from "../../ui/widgets/view-toggle";
import { statusLabel } from "./task-bits";
import type { TaskRow } from "./task-rows";
import { ALL, SORT_FIELDS, distinctInOrder, type SortField, type TaskScope } from "./task-view-rules";
import { useTasksContext } from "./tasks-context";

export type TaskFiltersBarProps = {
  rows: readonly TaskRow[];
  allCount: number;
  myCount: number;
  scope: TaskScope;
  onScope: (scope: TaskScope) => void;
  scopeOrder: ToggleOrder;
  teamMember: boolean;
  search: string;
  onSearch: (text: string) => void;
  status: string;
  onStatus: (value: string) => void;
  priority: string;
  onPriority: (value: string) => void;
  project: string;
  onProject: (value: string) => void;
  sortField: SortField;
  onSortField: (field: SortField) => void;
};

const SORT_KEYS: Record<SortField, string> = {
  due_date: "sortDueDate",
  priority: "sortPriority",
  name: "sortName",
  project: "sortProject",
  status: "sortStatus",
  assignee: "sortAssignee",
  progress: "sortProgress",
  hours: "sortHours",
};

export function TaskFiltersBar(props: TaskFiltersBarProps) {
  const { t } = useTranslation("tasks");
  const { colorMap } = useTasksContext();
  const statusNames = distinctInOrder(props.rows.map((r) => r.status_name));
  const projectNames = distinctInOrder(props.rows.map((r) => r.project_name));

  return (
    <div className="flex flex-col gap-3" data-tour="tasks-filters">
      <ViewToggle
        groupId="tasks.scope"
        ariaLabel={t("scopeLabel")}
        value={props.scope}
        onChange={(id) => props.onScope(id as TaskScope)}
        order={props.scopeOrder.order}
        onOrderChange={props.scopeOrder.setOrder}
        options={[
          { id: "all", label: props.teamMember ? t("scopeAllMine") : t("scopeAll"), badge: props.allCount },
          { id: "my", label: t("scopeMy"), badge: props.myCount },
        ]}
      />
      <FilterBar
        lead={<FilterSearch label={t("searchPlaceholder")} value={props.search} onChange={props.onSearch} />}
        items={[
          dropdownFilterItem("status", {
            ariaLabel: t("filterStatus"),
            icon: Filter,
            value: props.status,
            onChange: props.onStatus,
            options: [
              { value: ALL, label: t("allStatuses") },
              ...statusNames.map((name) => ({ value: name, label: statusLabel(name, t), dotColor: colorMap[name.toLowerCase()] })),
            ],
          }),
          dropdownFilterItem("priority", {
            ariaLabel: t("filterPriority"),
            icon: Flag,
            value: props.priority,
            onChange: props.onPriority,
            options: [
              { value: ALL, label: t("allPriorities") },
              { value: "critical", label: t("common:priorityCritical") },
              { value: "high", label: t("common:priorityHigh") },
              { value: "medium", label: t("common:priorityMedium") },
              { value: "low", label: t("common:priorityLow") },
            ],
          }),
          dropdownFilterItem("project", {
            ariaLabel: t("filterProject"),
            icon: FolderKanban,
            value: props.project,
            onChange: props.onProject,
            options: [{ value: ALL, label: t("allProjects") }, ...projectNames.map((name) => ({ value: name, label: name }))],
          }),
          dropdownFilterItem("sort", {
            ariaLabel: t("filterSort"),
            icon: ArrowUpDown,
            value: props.sortField,
            onChange: (value) => props.onSortField(value as SortField),
            subtleActive: true,
            options: SORT_FIELDS.map((f) => ({ value: f, label: t(SORT_KEYS[f]) })),
          }),
        ]}
      />
    </div>
  );
}
