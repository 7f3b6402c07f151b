// `WorkItemDialog`: one task, subtask or milestone, looked at and edited
// field by field. Every confirmed field is its own partial update of the
// item, followed by a toast; for tasks it also shows the blockers, the
// team's notes and the user's linked notebooks. Opened by the tasks page and
// by the pages of other areas.
import { format } from "date-fns";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { Milestone, Subtask, Task } from "../../../api/records/work";
import { useAttributionBreakdown, useAttributionRollup } from "../../../api/resources/time/time-entries";
import { useAuthStore } from "../../../stores/auth-store";
import { toast } from "../../../ui/toast/toast-store";
import { Modal } from "../../../ui/dialogs/modal";
import { WorkItemAssignee, type EmployeeDetails } from "./work-item-assignee";
import { WorkItemBlockers } from "./work-item-blockers";
import { budgetHints, roleLines, shownFigures, type BudgetPhase, type ResourceLine, type WorkItemType } from "./work-item-figures";
import { WorkItemHeader, WorkItemHours, WorkItemLinks, WorkItemPriority, WorkItemStatus } from "./work-item-parts";
import { WorkItemNotes } from "./work-item-notes";
import { useAssigneeChoices, useTaskRecord } from "./work-item-queries";
import { useWorkItemSurface } from "./work-item-surface";
import { WorkItemDeleteAction, useWorkItemStamps } from "./work-item-frame";
import { InlineField } from "./inline-field";
import { TaskTimeAllocationDialog } from "../../time/task-time-allocation-dialog";
import { DateField, estimateCeiling, localCopyOf, type LocalCopy } from "./work-item-fields";
import { localPatch, useStatuses, useUpdater, type FieldName } from "./work-item-kinds";

export type WorkItemDialogProps = {
  open: boolean;
  onClose: () => void;
  type: WorkItemType;
  task?: Task | null;
  subtask?: Subtask | null;
  milestone?: Milestone | null;
  statusColorMap?: Readonly<Record<string, string>>;
  getEmployeeDetails?: (id: string) => EmployeeDetails | undefined;
  parentStartDate?: string;
  parentDueDate?: string;
  aggregatedEstimatedHours?: number;
  aggregatedActualHours?: number;
  projectId?: string;
  budgetStructureType?: string;
  byResource?: readonly ResourceLine[];
  byPhase?: readonly BudgetPhase[];
  phaseName?: string;
  allTasks?: readonly Task[];
  allSubtasks?: readonly Subtask[];
  onDelete?: () => void;
  onHoursUpdated?: (type: WorkItemType, id: string, title: string, actualHours: number, estimatedHours: number) => void;
  onStatusChanged?: (type: WorkItemType, id: string, statusName: string) => void;
  readOnly?: boolean;
};

export function WorkItemDialog(props: WorkItemDialogProps) {
  const item = props.type === "task" ? props.task : props.type === "subtask" ? props.subtask : props.milestone;
  if (!props.open || !item) return null;
  return <OpenWorkItemDialog {...props} item={item} />;
}

const ALLOCATION_DAYS = 30;

const isoDay = (d: Date) => format(d, "yyyy-MM-dd");

// The last `ALLOCATION_DAYS` days up to today, whose unbooked time the
// allocation dialog offers.
function allocationWindow(today: Date) {
  return { allocationFrom: isoDay(new Date(today.getFullYear(), today.getMonth(), today.getDate() - (ALLOCATION_DAYS - 1))), allocationTo: isoDay(today) };
}

function OpenWorkItemDialog(props: WorkItemDialogProps & { item: Task | Subtask | Milestone }) {
  const { type, item, readOnly = false } = props;
  const { t } = useTranslation("tasks");
  const id = entityId(item);
  const [local, setLocal] = useState<LocalCopy>(() => localCopyOf(type, item));
  useEffect(() => setLocal(localCopyOf(type, item)), [type, item]);
  const [savingStatus, setSavingStatus] = useState(false);
  const [savingPriority, setSavingPriority] = useState(false);
  const [allocating, setAllocating] = useState(false);
  const editable = !readOnly;
  const isWork = type !== "milestone";

  const update = useUpdater(type);
  const statuses = useStatuses(type);
  const platformUserId = useAuthStore((s) => s.employee?.platform_user_id ?? null);
  const { employees, departments, teams, roles, projectAssignments } = useAssigneeChoices(isWork, props.projectId);
  const rollup = useAttributionRollup({ ids: id });
  const taskRecord = useTaskRecord(type === "task" ? id : null);
  const { allocationFrom, allocationTo } = allocationWindow(new Date());
  const breakdown = useAttributionBreakdown({
    user_id: isWork && editable ? local.assigneeId : "",
    date_from: allocationFrom,
    date_to: allocationTo,
  });


  useWorkItemSurface(
    type === "milestone"
      ? null
      : {
          type,
          id,
          label: local.title,
          projectId: (type === "task" ? String((item as Task).project_id ?? "") : "") || props.projectId || null,
        },
  );

  const lines = roleLines(props.budgetStructureType, props.byResource, props.byPhase, props.phaseName);
  const aggregated = (props.aggregatedEstimatedHours ?? 0) > 0;
  const rollupMinutes = rollup.data?.minutes?.[id] ?? 0;
  const figures = shownFigures({
    type,
    estimatedHours: local.estimatedHours,
    ownActualHours: local.actualHours,
    aggregatedEstimatedHours: props.aggregatedEstimatedHours,
    aggregatedActualHours: props.aggregatedActualHours,
    rollupMinutes,
  });
  const ceiling = estimateCeiling(local.startDate, local.dueDate);
  const hints = isWork
    ? budgetHints(
        { id, resourceRole: local.resourceRole, assigneeId: local.assigneeId, assigneeName: local.assigneeName, estimatedHours: local.estimatedHours },
        lines,
        props.allTasks ?? [],
        props.allSubtasks ?? [],
      )
    : [];

  const saveField = async (name: FieldName, raw: string | number) => {
    let value = raw;
    if (name === "estimated_hours") {
      const hours = Number(raw) || 0;
      value = ceiling !== null && hours > ceiling ? ceiling : hours;
    }
    setLocal((current) => ({ ...current, ...localPatch(name, value) }));
    const body: Record<string, unknown> = {};
    if (typeof value === "number" || value !== "") body[name] = value;
    try {
      await update.mutateAsync({ id, data: body });
      toast.success(t("workItem.updated"));
      if (name === "actual_hours") {
        props.onHoursUpdated?.(type, id, local.title, typeof value === "number" ? value : 0, local.estimatedHours);
      }
    } catch {
      toast.error(t("workItem.updateFailed"));
    }
  };

  const saveStatus = async (statusId: string) => {
    const status = statuses.find((s) => entityId(s) === statusId);
    if (!status || savingStatus) return;
    const name = status.name ?? "";
    setLocal((current) => ({ ...current, statusId, statusName: name }));
    setSavingStatus(true);
    try {
      await update.mutateAsync({ id, data: { status_id: statusId, status_name: name } });
      toast.success(t("workItem.statusUpdated"));
      props.onStatusChanged?.(type, id, name);
    } catch {
      toast.error(t("workItem.statusUpdateFailed"));
    } finally {
      setSavingStatus(false);
    }
  };

  const savePriority = async (priority: string) => {
    if (savingPriority) return;
    setLocal((current) => ({ ...current, priority }));
    setSavingPriority(true);
    try {
      await update.mutateAsync({ id, data: { priority } });
      toast.success(t("workItem.priorityUpdated"));
    } catch {
      toast.error(t("workItem.priorityUpdateFailed"));
    } finally {
      setSavingPriority(false);
    }
  };

  const saveAssignee = async (change: { assigneeId: string; assigneeName: string; resourceRole: string }) => {
    setLocal((current) => ({ ...current, ...change, resourceRole: change.resourceRole || current.resourceRole }));
    const body: Record<string, unknown> = { assignee_name: change.assigneeName };
    if (change.assigneeId) body.assignee_id = change.assigneeId;
    if (lines.length > 0 && change.resourceRole) body.resource_role = change.resourceRole;
    try {
      await update.mutateAsync({ id, data: body });
      toast.success(t("workItem.assigneeUpdated"));
    } catch {
      toast.error(t("workItem.assigneeUpdateFailed"));
    }
  };

  const footer = useWorkItemStamps((item as Task).created_at, (item as Task).updated_at);
  const unassignedMinutes = breakdown.data?.unassigned_minutes ?? 0;

  return (
    <Modal
      open
      onClose={props.onClose}
      size="xl"
      title={local.title || t(`workItem.kind.${type}`)}
      header={<WorkItemHeader type={type} title={local.title} figures={figures} />}
      headerActions={
        editable ? (
          <WorkItemDeleteAction
            type={type}
            id={id}
            onDeleted={() => {
              props.onDelete?.();
              props.onClose();
            }}
          />
        ) : null
      }
      footer={footer}
    >
      <div className="space-y-5">
        <Labelled label={t("workItem.title")}>
          <InlineField label={t("workItem.title")} value={local.title} display={local.title} readOnly={readOnly} onSave={(v) => saveField("title", v)} />
        </Labelled>
        <Labelled label={t("workItem.description")}>
          <InlineField
            label={t("workItem.description")}
            value={local.description}
            multiline
            display={local.description ? <span className="whitespace-pre-wrap">{local.description}</span> : <span className="text-muted-foreground">{t("workItem.noDescription")}</span>}
            readOnly={readOnly}
            onSave={(v) => saveField("description", v)}
          />
        </Labelled>
        <div className="grid grid-cols-1 gap-4 sm:grid-cols-2">
          <Labelled label={t("workItem.status")}>
            <WorkItemStatus
              type={type}
              statuses={statuses}
              statusId={local.statusId}
              statusName={local.statusName}
              colorMap={props.statusColorMap}
              readOnly={readOnly}
              saving={savingStatus}
              onChange={(v) => void saveStatus(v)}
            />
          </Labelled>
          {isWork ? (
            <Labelled label={t("workItem.priority")}>
              <WorkItemPriority priority={local.priority} readOnly={readOnly} saving={savingPriority} onChange={(v) => void savePriority(v)} />
            </Labelled>
          ) : null}
          <Labelled label={t("workItem.startDate")}>
            <DateField value={local.startDate} min={props.parentStartDate} max={props.parentDueDate} readOnly={readOnly} label={t("workItem.startDate")} onSave={(v) => saveField("start_date", v)} />
          </Labelled>
          <Labelled label={t("workItem.dueDate")}>
            <DateField value={local.dueDate} min={props.parentStartDate} max={props.parentDueDate} readOnly={readOnly} label={t("workItem.dueDate")} onSave={(v) => saveField("due_date", v)} />
          </Labelled>
        </div>
        {isWork ? (
          <Labelled label={t("workItem.assignee")}>
            <WorkItemAssignee
              editable={editable}
              assigneeId={local.assigneeId}
              assigneeName={local.assigneeName}
              resourceRole={local.resourceRole}
              roleLines={lines}
              phased={props.budgetStructureType === "phased"}
              phaseName={props.phaseName}
              employees={employees}
              departments={departments}
              teams={teams}
              roles={roles}
              assignments={projectAssignments}
              getEmployeeDetails={props.getEmployeeDetails}
              onSave={saveAssignee}
            />
          </Labelled>
        ) : null}
        <WorkItemHours
          type={type}
          aggregated={aggregated}
          figures={figures}
          estimatedHours={local.estimatedHours}
          rollupMinutes={rollupMinutes}
          ceiling={ceiling}
          readOnly={readOnly}
          hints={hints}
          allocation={
            editable && isWork && local.assigneeId && !aggregated ? { unassignedMinutes, days: ALLOCATION_DAYS, onOpen: () => setAllocating(true) } : null
          }
          onSaveEstimate={(v) => saveField("estimated_hours", v)}
        />
        {allocating && isWork ? (
          <TaskTimeAllocationDialog
            open
            onClose={() => setAllocating(false)}
            userId={local.assigneeId}
            dateFrom={allocationFrom}
            dateTo={allocationTo}
            target={{ kind: type, id, title: local.title }}
            windowLabel={t("workItem.allocationCaption", { days: ALLOCATION_DAYS })}
            // Once time is booked to the item, its tracked time comes from the roll-up alone.
            onAllocated={() => (local.actualHours > 0 ? saveField("actual_hours", 0) : undefined)}
          />
        ) : null}
        {type === "task" && id ? (
          <>
            {taskRecord.data ? <WorkItemBlockers task={taskRecord.data} taskId={id} editable={editable} /> : null}
            <WorkItemNotes taskId={id} editable={editable} platformUserId={platformUserId} />
            <WorkItemLinks taskId={id} />
          </>
        ) : null}
      </div>
    </Modal>
  );
}

function Labelled({ label, children }: { label: string; children: React.ReactNode }) {
  return (
    <div>
      <div className="mb-1 text-xs font-semibold tracking-wide text-muted-foreground uppercase">{label}</div>
      {children}
    </div>
  );
}
