// `TaskDialog` creates a task in a milestone, `SubtaskDialog` a subtask of a
// task. One form serves both: where the project (or the milestone's phase)
// is budgeted by resource roles the item takes a role, its assignee is one
// of the members holding that role, and the hours left in the role and in
// the assignee's seat are shown while the user types.
import { useMemo, useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";

import type { Department, Employee, Role, Team } from "../../../../api/records/people";
import { entityId } from "../../../../api/records/identity";
import { useDepartments, useEmployees, useTeams } from "../../../../api/resources/people/organisation";
import { useRoles } from "../../../../api/resources/people/roles";
import { listOf } from "../../../../api/resources/rest-resource";
import { useCreateSubtask } from "../../../../api/resources/work/subtasks";
import { useCreateTask } from "../../../../api/resources/work/tasks";
import { useSubtaskStatuses, useTaskStatuses } from "../../../../api/resources/work/work-statuses";
import { buttonPrimary, buttonSecondary } from "../../../../ui/design/recipes";
import { Modal } from "../../../../ui/dialogs/modal";
import { DatePicker } from "../../../../ui/pickers/date-picker";
import type { RoleWorkItem } from "../assigned-hours";
import { formatDate } from "../../../../domains/projects/formatters";
import { countBusinessDays } from "../../wizard-budget";
import { toast } from "../../../../ui/toast/toast-store";
import { failureText } from "../edits/work-item-update";
import { FieldCaption, HintLine, StatusField } from "./form-parts";
import { DescriptionField, TitleField } from "./title-fields";
import { EstimateField, KeywordsField, PriorityField } from "./task-fields";
import { RoleAndAssigneeFields } from "./role-fields";
import {
  EMPTY_TASK_FORM,
  TITLE_MIN_LENGTH,
  eligibleEmployees,
  estimateProblem,
  isActiveEmployee,
  maxHoursOf,
  roleModeOf,
  suggestedEstimate,
  taskPayload,
  type AssignmentInput,
  type PhaseEntryInput,
  type ResourceLineInput,
  type TaskFormValues,
  type TaskPlacement,
} from "./task-form";

type CommonProps = {
  open: boolean;
  onClose: () => void;
  parentStartDate?: string | null;
  parentDueDate?: string | null;
  budgetStructureType?: string | null;
  byResource?: readonly ResourceLineInput[];
  projectAssignments?: readonly AssignmentInput[];
  allTasks?: readonly RoleWorkItem[];
  allSubtasks?: readonly RoleWorkItem[];
  phaseName?: string;
  byPhase?: readonly PhaseEntryInput[];
};

export type TaskDialogProps = CommonProps & { projectId?: string; milestoneId?: string };
export type SubtaskDialogProps = CommonProps & { taskId: string };

export function TaskDialog({ projectId, milestoneId, ...props }: TaskDialogProps) {
  // Each opening starts from the defaults.
  if (!props.open) return null;
  return <WorkItemCreateForm {...props} placement={{ kind: "task", projectId, milestoneId }} />;
}

export function SubtaskDialog({ taskId, ...props }: SubtaskDialogProps) {
  if (!props.open) return null;
  return <WorkItemCreateForm {...props} placement={{ kind: "subtask", taskId }} />;
}

type Texts = Record<"title" | "description" | "titlePlaceholder" | "descriptionPlaceholder" | "statusPlaceholder" | "submit" | "created" | "failed", [string, string]>;

const TEXTS: Record<TaskPlacement["kind"], Texts> = {
  task: {
    title: ["createTaskTitle", "Create Task"],
    description: ["createTaskDesc", "Fill in the details to create a new task."],
    titlePlaceholder: ["enterTaskTitlePlaceholder", "Enter task title"],
    descriptionPlaceholder: ["describeTheTaskPlaceholder", "Describe the task..."],
    statusPlaceholder: ["statusExamplePlaceholderTask", "e.g. To Do, In Progress, Done"],
    submit: ["createTaskBtn", "Create Task"],
    created: ["taskCreatedSuccessfullyToast", "Task created successfully"],
    failed: ["failedToCreateTaskToast", "Failed to create task"],
  },
  subtask: {
    title: ["dialogCreateSubtaskTitle", "Create Subtask"],
    description: ["dialogAddNewSubtaskDesc", "Add a new subtask."],
    titlePlaceholder: ["enterSubtaskTitlePlaceholder", "Enter subtask title"],
    descriptionPlaceholder: ["describeTheSubtaskPlaceholder", "Describe the subtask..."],
    statusPlaceholder: ["statusExamplePlaceholder", "e.g. To Do, Done"],
    submit: ["createSubtaskBtn", "Create Subtask"],
    created: ["subtaskCreatedSuccessfullyToast", "Subtask created successfully"],
    failed: ["failedToCreateSubtaskToast", "Failed to create subtask"],
  },
};

const EMPTY: readonly never[] = [];

type FormProps = Omit<CommonProps, "open"> & { placement: TaskPlacement };

function WorkItemCreateForm({ onClose, placement, parentStartDate, parentDueDate, allTasks = EMPTY, allSubtasks = EMPTY, ...budget }: FormProps) {
  const { t } = useTranslation("tasks");
  const kind = placement.kind;
  const text = (name: keyof Texts) => t(TEXTS[kind][name][0], { defaultValue: TEXTS[kind][name][1] });
  const taskStatuses = useTaskStatuses(undefined, { enabled: kind === "task" }).data;
  const subtaskStatuses = useSubtaskStatuses(undefined, { enabled: kind === "subtask" }).data;
  const statuses = (kind === "task" ? taskStatuses : subtaskStatuses) ?? EMPTY;
  const employees = listOf<Employee>(useEmployees().data);
  const departments = listOf<Department>(useDepartments().data);
  const teams = listOf<Team>(useTeams().data);
  const roles = listOf<Role>(useRoles().data);
  const createTask = useCreateTask();
  const createSubtask = useCreateSubtask();
  const create = kind === "task" ? createTask : createSubtask;

  const [values, setValues] = useState<TaskFormValues>(EMPTY_TASK_FORM);
  const [submitted, setSubmitted] = useState(false);
  const change = (next: Partial<TaskFormValues>) => setValues((current) => ({ ...current, ...next }));

  const { budgetStructureType, byResource, byPhase, phaseName, projectAssignments } = budget;
  const mode = useMemo(
    () => roleModeOf({ budgetStructureType, byResource, byPhase, phaseName, projectAssignments }),
    [budgetStructureType, byResource, byPhase, phaseName, projectAssignments],
  );
  const active = employees.filter(isActiveEmployee);
  const role = mode ? values.resource_role : "";
  const offered = mode ? eligibleEmployees(active, mode, role) : active;

  // Whenever the role's members change, an assignee who is not one of them
  // goes; with no role chosen the assignee is left alone.
  const offeredKey = `${role}|${offered.map(entityId).join(",")}`;
  const [seenKey, setSeenKey] = useState(offeredKey);
  if (seenKey !== offeredKey) {
    setSeenKey(offeredKey);
    if (mode && role && values.assignee_id && !offered.some((e) => entityId(e) === values.assignee_id)) change({ assignee_id: "" });
  }

  const lower = parentStartDate ? parentStartDate.slice(0, 10) : "";
  const upper = parentDueDate ? parentDueDate.slice(0, 10) : "";
  const maxHours = maxHoursOf(values.start_date, values.due_date);
  const titleError = submitted && values.title.trim().length < TITLE_MIN_LENGTH;
  const estimateError = submitted ? estimateProblem(values.estimated_hours, maxHours) : null;

  // The dates suggest an estimate each time one of them changes.
  const changeDates = (next: Pick<Partial<TaskFormValues>, "start_date" | "due_date">) => {
    setValues((current) => {
      const merged = { ...current, ...next };
      const suggested = suggestedEstimate(merged.start_date, merged.due_date);
      return suggested === null ? merged : { ...merged, estimated_hours: String(suggested) };
    });
  };

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    setSubmitted(true);
    if (values.title.trim().length < TITLE_MIN_LENGTH || estimateProblem(values.estimated_hours, maxHours)) return;
    const payload = taskPayload(values, placement, statuses, employees);
    if (kind === "task") console.info("[Tasks] Creating task payload:", payload);
    try {
      await create.mutateAsync(payload);
      toast.success(text("created"));
      onClose();
    } catch (error) {
      toast.error(failureText(error, text("failed")));
    }
  };

  const formId = `create-${kind}-form`;
  const footer = (
    <>
      <button type="button" className={buttonSecondary} onClick={onClose}>
        {t("common:cancel", { defaultValue: "Cancel" })}
      </button>
      <button type="submit" form={formId} className={buttonPrimary} disabled={create.isPending}>
        {create.isPending ? t("creatingBtn", { defaultValue: "Creating..." }) : text("submit")}
      </button>
    </>
  );

  return (
    <Modal open onClose={onClose} size="lg" title={text("title")} description={text("description")} footer={footer}>
      <form id={formId} noValidate className="flex flex-col gap-4" onSubmit={(e) => void submit(e)}>
        <TitleField id={`${formId}-title`} namespace="tasks" value={values.title} placeholder={text("titlePlaceholder")} tooShort={titleError} onChange={(title) => change({ title })} />
        <DescriptionField
          id={`${formId}-description`}
          namespace="tasks"
          value={values.description}
          placeholder={text("descriptionPlaceholder")}
          minHeight={kind === "task" ? "min-h-[80px]" : "min-h-[60px]"}
          onChange={(description) => change({ description })}
        />
        <div className="grid grid-cols-2 gap-3">
          <PriorityField id={`${formId}-priority`} value={values.priority} onChange={(priority) => change({ priority })} />
          <div className="flex flex-col gap-1.5">
            <FieldCaption htmlFor={`${formId}-status`}>{t("statusLabel", { defaultValue: "Status:" })}</FieldCaption>
            <StatusField
              id={`${formId}-status`}
              statuses={statuses}
              group="taskStatus"
              statusId={values.status_id}
              statusName={values.status_name}
              namePlaceholder={text("statusPlaceholder")}
              selectPlaceholder={t("selectStatusOption", { defaultValue: "Select status..." })}
              onChange={change}
            />
          </div>
        </div>
        <div className="grid grid-cols-2 gap-3">
          <div className="flex flex-col gap-1.5">
            <FieldCaption htmlFor={`${formId}-start`}>{t("startDateLabel", { defaultValue: "Start Date" })}</FieldCaption>
            <DatePicker
              id={`${formId}-start`}
              value={values.start_date}
              min={lower || undefined}
              max={upper || undefined}
              onChange={(start_date) => changeDates({ start_date })}
            />
            {lower ? <HintLine>{t("earliestLabel", { date: formatDate(lower), defaultValue: "Earliest: {{date}}" })}</HintLine> : null}
          </div>
          <div className="flex flex-col gap-1.5">
            <FieldCaption htmlFor={`${formId}-due`}>{t("dueDateLabel", { defaultValue: "Due Date" })}</FieldCaption>
            <DatePicker
              id={`${formId}-due`}
              value={values.due_date}
              min={lower || undefined}
              max={upper || undefined}
              onChange={(due_date) => changeDates({ due_date })}
            />
            {upper ? <HintLine>{t("latestLabel", { date: formatDate(upper), defaultValue: "Latest: {{date}}" })}</HintLine> : null}
          </div>
        </div>
        <EstimateField
          id={`${formId}-estimate`}
          values={values}
          maxHours={maxHours}
          businessDays={values.start_date && values.due_date ? countBusinessDays(values.start_date, values.due_date) : null}
          problem={estimateError}
          mode={mode}
          allTasks={allTasks}
          allSubtasks={allSubtasks}
          onChange={(estimated_hours) => change({ estimated_hours })}
        />
        <RoleAndAssigneeFields
          idPrefix={formId}
          kind={kind}
          mode={mode}
          values={values}
          offered={offered}
          everyone={employees}
          departments={departments}
          teams={teams}
          roles={roles}
          allTasks={allTasks}
          allSubtasks={allSubtasks}
          onChange={change}
        />
        {kind === "task" ? (
          <KeywordsField
            id={`${formId}-keywords`}
            value={values.attribution_keywords}
            title={values.title}
            onChange={(attribution_keywords) => change({ attribution_keywords })}
          />
        ) : null}
      </form>
    </Modal>
  );
}
