// The project link of a task event: a project chosen from a searchable list
// grouped by client and status (or none, a standalone task), then one of its
// tasks and, optionally, a subtask. Choosing a task or subtask fills the
// title; the dialog tracks that it did.
import { Building2 } from "lucide-react";
import { useMemo } from "react";
import { useTranslation } from "react-i18next";

import { entityId, idText } from "../../../api/records/identity";
import type { Project, Subtask, Task, WorkStatus } from "../../../api/records/work";
import { listOf } from "../../../api/resources/rest-resource";
import { useProjects } from "../../../api/resources/work/projects";
import { useSubtasks } from "../../../api/resources/work/subtasks";
import { useTasks } from "../../../api/resources/work/tasks";
import { useProjectStatuses } from "../../../api/resources/work/work-statuses";
import { field } from "../../../ui/design/recipes";
import { FieldTrigger } from "../../../ui/selects/field-trigger";
import { EmptyRow, GroupHeading, OptionRow } from "../../../ui/selects/list-parts";
import { SearchListPanel } from "../../../ui/selects/search-list-panel";
import { useSearchPanel } from "../../../ui/selects/use-search-panel";
import { cn } from "../../../lib/cn";
import { linkableProjects, projectLinkGroups } from "../project-link";

export type ProjectLink = { projectId?: string; taskId?: string; subtaskId?: string };

export type ProjectLinkFieldProps = {
  value: ProjectLink;
  // `title` is set when the choice fills the title, null when it clears one
  // the dialog filled.
  onChange: (link: ProjectLink, title: string | null | undefined) => void;
};

function StatusDot({ color }: { color?: string }) {
  return <span aria-hidden="true" className={cn("inline-block h-2 w-2 shrink-0 rounded-full", !color && "border border-muted-foreground")} style={color ? { backgroundColor: color } : undefined} />;
}

export function ProjectLinkField({ value, onChange }: ProjectLinkFieldProps) {
  const { t } = useTranslation("schedule");
  const panel = useSearchPanel();
  const projectsData = useProjects().data;
  const statusesData = useProjectStatuses().data;
  const tasks = listOf<Task>(useTasks().data);
  const subtasks = listOf<Subtask>(useSubtasks().data);
  const projects = useMemo(() => linkableProjects(listOf<Project>(projectsData), listOf<WorkStatus>(statusesData)), [projectsData, statusesData]);
  const internalLabel = t("formProjectGroupInternal");
  const groups = projectLinkGroups(projects, panel.query, internalLabel);
  const noneLabel = t("formProjectNone");
  const showNone = panel.query.trim() === "" || noneLabel.toLowerCase().includes(panel.query.trim().toLowerCase());
  const chosen = projects.find((p) => p.id === value.projectId);
  const projectTasks = value.projectId ? tasks.filter((task) => idText(task.project_id) === value.projectId) : [];
  const taskSubtasks = value.taskId ? subtasks.filter((s) => idText(s.task_id) === value.taskId) : [];
  const count = groups.reduce((n, g) => n + g.count, 0);

  const pickProject = (projectId: string | undefined) => {
    panel.close();
    if (projectId === value.projectId) return;
    onChange({ projectId }, null);
  };
  const pickTask = (taskId: string) => {
    const task = projectTasks.find((x) => entityId(x) === taskId);
    onChange({ projectId: value.projectId, taskId: taskId || undefined }, taskId ? (task?.title ?? "") : null);
  };
  const pickSubtask = (subtaskId: string) => {
    const subtask = taskSubtasks.find((x) => entityId(x) === subtaskId);
    onChange({ ...value, subtaskId: subtaskId || undefined }, subtaskId ? (subtask?.title ?? "") : null);
  };
  const subtaskPlaceholder = !value.taskId ? "Select a task first" : taskSubtasks.length === 0 ? "No subtasks" : "Subtask (optional)";

  return (
    <div className="flex flex-col gap-2">
      <span className="text-sm font-medium text-foreground">{t("formLinkToProject")}</span>
      <div className="relative">
        <FieldTrigger triggerRef={panel.triggerRef} open={panel.open} onToggle={panel.toggle} hasValue={false}>
          <StatusDot color={chosen?.statusColor} />
          {chosen ? (
            <span className="flex min-w-0 items-baseline gap-2">
              <span className="truncate">{chosen.name}</span>
              <span className="shrink-0 text-xs text-muted-foreground">{chosen.internal ? internalLabel : chosen.clientName}</span>
            </span>
          ) : (
            <span className="truncate text-muted-foreground">{noneLabel}</span>
          )}
        </FieldTrigger>
        {panel.open ? (
          <SearchListPanel panel={panel} label={t("formLinkToProject")} count={count} searchPlaceholder={t("formProjectSearchPlaceholder")} minBelow={320} cap={440} slack={8}>
            {showNone ? (
              <OptionRow chosen={!value.projectId} onClick={() => pickProject(undefined)}>
                <StatusDot />
                {noneLabel}
              </OptionRow>
            ) : null}
            {groups.length === 0 && panel.query.trim() !== "" ? <EmptyRow>{t("formProjectNoResults")}</EmptyRow> : null}
            {groups.map((group) => (
              <div key={group.key} role="group" aria-label={group.label}>
                <GroupHeading count={group.count}>
                  <span className="inline-flex items-center gap-1.5">
                    {group.internal ? (
                      <Building2 aria-hidden="true" className="h-3 w-3" />
                    ) : (
                      <span aria-hidden="true" className="inline-flex h-4 w-4 items-center justify-center rounded bg-muted text-[9px]">
                        {Array.from(group.label)[0]?.toUpperCase()}
                      </span>
                    )}
                    {group.label}
                  </span>
                </GroupHeading>
                {group.statuses.map((status) => (
                  <div key={status.statusName || "none"}>
                    <div className="flex items-center gap-1.5 px-2.5 pt-1 text-[11px] text-muted-foreground">
                      <StatusDot color={status.color} />
                      {status.statusName || t("formProjectGroupNoStatus")}
                    </div>
                    {status.projects.map((p) => (
                      <OptionRow key={p.id} chosen={p.id === value.projectId} onClick={() => pickProject(p.id)}>
                        <span className="truncate">{p.name}</span>
                      </OptionRow>
                    ))}
                  </div>
                ))}
              </div>
            ))}
          </SearchListPanel>
        ) : null}
      </div>
      {value.projectId ? (
        <div className="grid grid-cols-2 gap-2">
          <select className={field} aria-label={t("formSelectTask")} value={value.taskId ?? ""} onChange={(e) => pickTask(e.target.value)}>
            <option value="">{t("formSelectTask")}</option>
            {projectTasks.map((task) => (
              <option key={entityId(task)} value={entityId(task)}>
                {task.title}
              </option>
            ))}
          </select>
          <select
            className={field}
            aria-label={subtaskPlaceholder}
            value={value.subtaskId ?? ""}
            disabled={!value.taskId || taskSubtasks.length === 0}
            onChange={(e) => pickSubtask(e.target.value)}
          >
            <option value="">{subtaskPlaceholder}</option>
            {taskSubtasks.map((s) => (
              <option key={entityId(s)} value={entityId(s)}>
                {s.title}
              </option>
            ))}
          </select>
        </div>
      ) : null}
    </div>
  );
}
