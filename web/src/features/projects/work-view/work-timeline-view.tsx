// The timeline view of the work view: the Gantt chart of the same tree the
// list and board draw, loaded with its own chunk when first opened. A bar
// opens its item in the work item dialog.
import { lazy, Suspense } from "react";

import { entityId } from "../../../api/records/identity";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { useWorkView } from "./work-view-context";

const GanttTimeline = lazy(async () => ({ default: (await import("./gantt/gantt-timeline")).GanttTimeline }));

export function WorkTimelineView() {
  const { data, expandedMilestones, expandedTasks, actions } = useWorkView();
  return (
    <Suspense fallback={<LoadingState />}>
      <GanttTimeline
        milestones={data.milestones}
        tasks={data.tasks}
        subtasksByTaskId={data.subtasksByTaskId}
        tasksByMilestone={data.tasksByMilestone}
        unassignedTasks={data.unassignedTasks}
        expandedMilestones={expandedMilestones}
        expandedTasks={expandedTasks}
        toggleMilestone={actions.toggleMilestone}
        toggleTask={actions.toggleTask}
        taskStatusColorMap={data.colors.merged}
        onMilestoneClick={(m) => actions.openItem("milestone", entityId(m))}
        onTaskClick={(t) => actions.openItem("task", entityId(t))}
        onSubtaskClick={(s) => actions.openItem("subtask", entityId(s))}
        today={data.today.date}
      />
    </Suspense>
  );
}
