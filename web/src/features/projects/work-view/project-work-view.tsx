// `ProjectWorkView`: the tasks tab of a project. It builds one tree of the
// project's milestones, tasks and subtasks, shows four figures above it and
// switches between the views of that tree. It keeps no data of its own:
// dialogs hold the ids of their items, so they follow every refetch.
import { AlertTriangle, CalendarRange, CheckCircle2, Columns3, LayoutTemplate, Layers, List, ListChecks, Plus, Zap } from "lucide-react";
import { useEffect, useMemo, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { ProjectTasksTabProps } from "../../../domains/projects/detail/project-tab-views";
import { StatCard, StatGrid } from "../../../ui/blocks/stat-grid";
import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { useToggleOrder } from "../../../ui/widgets/use-toggle-order";
import { ViewToggle } from "../../../ui/widgets/view-toggle";
import { WorkItemDialog } from "../../../domains/projects/work-item/work-item-dialog";
import { usePermissions } from "../../../domains/people/permissions/use-permissions";
import { toggled } from "../../../lib/toggled";
import { ApplyTemplateDialog } from "../phase-dialogs/apply-template-dialog";
import { NewPhaseDialog } from "../phase-dialogs/new-phase-dialog";
import { CreateItemDialogs, type CreateTarget } from "./item-dialogs/create-item-dialogs";
import { useStatusChanges } from "./use-status-changes";
import { WorkViewWithEdits } from "./edits/work-edits-layer";
import { useWorkViewData, type WorkViewData } from "./use-work-view-data";
import { WorkBoardView } from "./work-board-view";
import { CompleteAllDialog, WorkDeleteConfirm, type DeleteTarget } from "./work-dialogs";
import { WorkListView } from "./work-list-view";
import { WorkTimelineView } from "./work-timeline-view";
import { aggregatedHours, type WorkKind } from "./work-model";
import type { WorkViewActions, WorkViewContextValue } from "./work-view-context";

const VIEWS = ["list", "board", "timeline"] as const;
type View = (typeof VIEWS)[number];

type ItemTarget = { type: WorkKind; id: string };

function WorkFigureCards({ data }: { data: WorkViewData }) {
  const { t } = useTranslation("projects");
  return (
    <StatGrid cols={4}>
      <StatCard icon={ListChecks} title={t("statTasks", { defaultValue: "Tasks" })} value={data.figures.tasks} />
      <StatCard icon={CheckCircle2} variant="success" title={t("statDone", { defaultValue: "Done" })} value={data.figures.done} />
      <StatCard icon={Zap} variant="primary" title={t("statActive", { defaultValue: "Active" })} value={data.figures.active} />
      <StatCard icon={AlertTriangle} variant="danger" title={t("statOverdue", { defaultValue: "Overdue" })} value={data.figures.overdue} />
    </StatGrid>
  );
}

export function ProjectWorkView({ project, tasks, readOnly = false, readOnlyMilestones = false }: ProjectTasksTabProps) {
  const { t } = useTranslation("projects");
  const data = useWorkViewData(project, tasks);
  const viewOrder = useToggleOrder("projectDetails.view", VIEWS);
  const [view, setView] = useState<View>(() => (VIEWS as readonly string[]).includes(viewOrder.first ?? "") ? (viewOrder.first as View) : "list");
  // Open from the first draw when the milestones are already at hand, rather
  // than drawn closed once and opened by the effect below.
  const [expandedMilestones, setExpandedMilestones] = useState<ReadonlySet<string>>(() => new Set(data.milestones.map(entityId)));
  const [expandedTasks, setExpandedTasks] = useState<ReadonlySet<string>>(() => new Set());
  const [openDescriptions, setOpenDescriptions] = useState<ReadonlySet<string>>(() => new Set());
  const [item, setItem] = useState<ItemTarget | null>(null);
  const [deleting, setDeleting] = useState<DeleteTarget | null>(null);
  const [creating, setCreating] = useState<CreateTarget | null>(null);
  const [addingPhase, setAddingPhase] = useState(false);
  const [applyingTemplate, setApplyingTemplate] = useState(false);
  const checks = usePermissions();

  // Every milestone opens when a changed list arrives while none is open.
  useEffect(() => {
    setExpandedMilestones((current) => (current.size === 0 && data.milestones.length > 0 ? new Set(data.milestones.map(entityId)) : current));
  }, [data.milestones]);

  const changes = useStatusChanges({ projectId: entityId(project), tasks: data.tasks, readOnly, readOnlyMilestones });

  // The actions stay the same object for the view's life, so the rows that
  // hold them are not drawn again for their sake; they reach the latest
  // status changes through the ref.
  const latestChanges = useRef(changes);
  latestChanges.current = changes;
  const actions = useMemo<WorkViewActions>(
    () => ({
      openItem: (type, id) => setItem({ type, id }),
      askDelete: setDeleting,
      addTask: (milestoneId) => setCreating({ type: "task", milestoneId }),
      addSubtask: (taskId) => setCreating({ type: "subtask", taskId }),
      changeTaskStatus: (task, status) => void latestChanges.current.changeTaskStatus(task, status),
      changeSubtaskStatus: (subtask, status) => void latestChanges.current.changeSubtaskStatus(subtask, status),
      changeMilestoneStatus: (id, status) => void latestChanges.current.changeMilestoneStatus(id, status),
      toggleMilestone: (id) => setExpandedMilestones((s) => toggled(s, id)),
      toggleTask: (id) => setExpandedTasks((s) => toggled(s, id)),
      toggleDescription: (id) => setOpenDescriptions((s) => toggled(s, `ms-${id}`)),
    }),
    [],
  );
  const context: WorkViewContextValue = {
    project,
    data,
    readOnly,
    readOnlyMilestones,
    expandedMilestones,
    expandedTasks,
    openDescriptions,
    actions,
  };

  return (
    <WorkViewWithEdits value={context}>
      <div className="@container/page flex flex-col gap-4" data-work-view="">
        <WorkFigureCards data={data} />
        <div className="flex flex-wrap items-center gap-3">
          <ViewToggle
            groupId="projectDetails.view"
            ariaLabel={t("workViewLabel", { defaultValue: "View" })}
            value={view}
            onChange={(id) => setView(id as View)}
            order={viewOrder.order}
            onOrderChange={viewOrder.setOrder}
            options={[
              { id: "list", label: t("viewListBtn", { defaultValue: "List" }), icon: List },
              { id: "board", label: t("viewBoardBtn", { defaultValue: "Board" }), icon: Columns3 },
              { id: "timeline", label: t("viewTimelineBtn", { defaultValue: "Timeline" }), icon: CalendarRange },
            ]}
          />
          <span className="flex-1" />
          {!readOnlyMilestones && !readOnly && !data.budget.phased ? (
            <button type="button" className={buttonSecondary} onClick={() => setApplyingTemplate(true)}>
              <LayoutTemplate aria-hidden="true" className="h-4 w-4" />
              {t("useTemplateBtn", { defaultValue: "Use a template" })}
            </button>
          ) : null}
          {!readOnlyMilestones && data.budget.phased ? (
            <button type="button" className={buttonSecondary} onClick={() => setAddingPhase(true)}>
              <Layers aria-hidden="true" className="h-4 w-4" />
              {t("newPhaseBtn", { defaultValue: "New Phase" })}
            </button>
          ) : null}
          {!readOnlyMilestones && !data.budget.phased ? (
            <button type="button" className={buttonPrimary} onClick={() => setCreating({ type: "milestone" })}>
              <Plus aria-hidden="true" className="h-4 w-4" />
              {t("newMilestoneBtn", { defaultValue: "New Milestone" })}
            </button>
          ) : null}
        </div>
        {view === "board" ? <WorkBoardView /> : view === "timeline" ? <WorkTimelineView /> : <WorkListView onUseTemplate={() => setApplyingTemplate(true)} />}
      </div>
      <OpenItemDialog target={item} data={data} projectId={entityId(project)} view={context} onClose={() => setItem(null)} />
      <ApplyTemplateDialog
        open={applyingTemplate}
        onClose={() => setApplyingTemplate(false)}
        projectId={entityId(project)}
        projectStartDate={project.start_date}
        projectEndDate={project.end_date}
        existingMilestones={data.milestones.length}
        existingTasks={data.tasks.length}
        canSetWindow={checks.hasEditAny("projects.details")}
      />
      <NewPhaseDialog open={addingPhase} onClose={() => setAddingPhase(false)} project={project} currency={data.budget.currency} />
      <WorkDeleteConfirm target={deleting} onClose={() => setDeleting(null)} />
      <CreateItemDialogs target={creating} project={project} data={data} onClose={() => setCreating(null)} />
      <CompleteAllDialog decision={changes.decision} onDecide={(all) => void changes.decide(all)} onClose={changes.dropDecision} />
    </WorkViewWithEdits>
  );
}

type OpenItemDialogProps = {
  target: ItemTarget | null;
  data: WorkViewData;
  projectId: string;
  view: WorkViewContextValue;
  onClose: () => void;
};

// The item is looked up in the current data at every draw.
function OpenItemDialog({ target, data, projectId, view, onClose }: OpenItemDialogProps) {
  if (!target) return null;
  const { project } = view;
  const task = target.type === "task" ? data.tasks.find((x) => entityId(x) === target.id) : undefined;
  const subtask = target.type === "subtask" ? data.projectSubtasks.find((x) => entityId(x) === target.id) : undefined;
  const milestone = target.type === "milestone" ? data.milestones.find((x) => entityId(x) === target.id) : undefined;
  const parentTask = subtask ? data.tasks.find((x) => entityId(x) === String(subtask.task_id ?? "")) : undefined;
  const milestoneOf = (t: typeof task) => (t?.milestone_id ? data.milestones.find((m) => entityId(m) === String(t.milestone_id)) : undefined);

  let parentStartDate: string | undefined;
  let parentDueDate: string | undefined;
  if (task) {
    const parent = milestoneOf(task);
    [parentStartDate, parentDueDate] = task.milestone_id ? [parent?.start_date, parent?.due_date] : [project.start_date, project.end_date];
  } else if (subtask) {
    [parentStartDate, parentDueDate] = [parentTask?.start_date, parentTask?.due_date];
  } else {
    [parentStartDate, parentDueDate] = [project.start_date, project.end_date];
  }
  const phaseTask = task ?? parentTask;
  const phaseMilestone = milestoneOf(phaseTask);
  const phaseName = data.budget.phased && phaseMilestone ? data.phaseOfMilestone.get(entityId(phaseMilestone)) : undefined;

  return (
    <WorkItemDialog
      open
      onClose={onClose}
      type={target.type}
      task={task}
      subtask={subtask}
      milestone={milestone}
      statusColorMap={data.colors.merged}
      getEmployeeDetails={data.getEmployeeDetails}
      readOnly={target.type === "milestone" ? view.readOnlyMilestones : view.readOnly}
      projectId={projectId}
      budgetStructureType={project.budget_structure_type}
      byResource={data.budget.byResource}
      byPhase={data.budget.byPhase}
      allTasks={data.tasks}
      allSubtasks={data.projectSubtasks}
      parentStartDate={parentStartDate}
      parentDueDate={parentDueDate}
      phaseName={phaseName}
      {...aggregatedHours(target, data, data.tasks, data.minutes)}
    />
  );
}
