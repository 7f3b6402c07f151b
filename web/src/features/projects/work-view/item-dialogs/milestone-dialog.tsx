// `MilestoneDialog` creates a milestone in a project. It keeps the dates
// inside the project's and in order, and warns, without holding the save
// back, when they meet those of milestones the project already has.
import { AlertTriangle } from "lucide-react";
import { useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";

import type { Milestone } from "../../../../api/records/work";
import { entityId } from "../../../../api/records/identity";
import { listOf } from "../../../../api/resources/rest-resource";
import { useCreateMilestone, useMilestones } from "../../../../api/resources/work/milestones";
import { useMilestoneStatuses } from "../../../../api/resources/work/work-statuses";
import { buttonPrimary, buttonSecondary } from "../../../../ui/design/recipes";
import { Modal } from "../../../../ui/dialogs/modal";
import { DatePicker } from "../../../../ui/pickers/date-picker";
import { toast } from "../../../../ui/toast/toast-store";
import { failureText } from "../edits/work-item-update";
import { FieldCaption, StatusField } from "./form-parts";
import { DescriptionField, TitleField } from "./title-fields";
import {
  EMPTY_MILESTONE_FORM,
  dateConditions,
  englishDay,
  firstDateProblem,
  milestonePayload,
  overlapChip,
  overlappingMilestones,
  projectWindowOf,
  type DateConditions,
  type MilestoneFormValues,
} from "./milestone-form";
import { TITLE_MIN_LENGTH } from "./task-form";

export type MilestoneDialogProps = {
  open: boolean;
  onClose: () => void;
  projectId: string;
  projectStartDate?: string | null;
  projectEndDate?: string | null;
};

export function MilestoneDialog({ open, ...props }: MilestoneDialogProps) {
  // Each opening starts from an empty form.
  return open ? <MilestoneForm {...props} /> : null;
}

const PROBLEM_TOASTS: Record<keyof DateConditions, [string, string]> = {
  beforeStart: ["startDateCannotBeBeforeTheProjectStartDateToast", "Start date cannot be before the project start date"],
  afterEnd: ["dueDateCannotBeAfterTheProjectEndDateToast", "Due date cannot be after the project end date"],
  inverted: ["startDateMustBeBeforeDueDateToast", "Start date must be before due date"],
};

const FORM_ID = "create-milestone-form";

function MilestoneForm({ onClose, projectId, projectStartDate, projectEndDate }: Omit<MilestoneDialogProps, "open">) {
  const { t } = useTranslation("projects");
  const statuses = useMilestoneStatuses().data ?? [];
  const existing = listOf<Milestone>(useMilestones({ project_id: projectId }).data);
  const create = useCreateMilestone();
  const [values, setValues] = useState<MilestoneFormValues>(EMPTY_MILESTONE_FORM);
  const [submitted, setSubmitted] = useState(false);
  const change = (next: Partial<MilestoneFormValues>) => setValues((current) => ({ ...current, ...next }));

  const project = projectWindowOf(projectStartDate, projectEndDate);
  const conditions = dateConditions(values.start_date, values.due_date, project);
  const blocked = firstDateProblem(conditions) !== null;
  const overlaps = conditions.inverted ? [] : overlappingMilestones(existing, values.start_date, values.due_date);
  const titleError = submitted && values.title.trim().length < TITLE_MIN_LENGTH;

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    setSubmitted(true);
    if (values.title.trim().length < TITLE_MIN_LENGTH) return;
    const problem = firstDateProblem(conditions);
    if (problem) return void toast.error(t(PROBLEM_TOASTS[problem][0], { defaultValue: PROBLEM_TOASTS[problem][1] }));
    try {
      await create.mutateAsync(milestonePayload(values, projectId, statuses));
      toast.success(t("milestoneCreatedSuccessfullyToast", { defaultValue: "Milestone created successfully" }));
      onClose();
    } catch (error) {
      toast.error(failureText(error, t("failedToCreateMilestoneToast", { defaultValue: "Failed to create milestone" })));
    }
  };

  const footer = (
    <>
      <button type="button" className={buttonSecondary} onClick={onClose}>
        {t("common:cancel", { defaultValue: "Cancel" })}
      </button>
      <button type="submit" form={FORM_ID} className={buttonPrimary} disabled={create.isPending || blocked}>
        {create.isPending ? t("creatingBtn", { defaultValue: "Creating..." }) : t("createMilestoneBtn", { defaultValue: "Create Milestone" })}
      </button>
    </>
  );

  return (
    <Modal
      open
      onClose={onClose}
      size="lg"
      title={t("createMilestoneTitle", { defaultValue: "Create Milestone" })}
      description={t("fillMilestoneDetailsDesc", { defaultValue: "Fill in the details to create a new milestone." })}
      footer={footer}
    >
      <form id={FORM_ID} noValidate className="flex flex-col gap-4" onSubmit={(e) => void submit(e)}>
        <TitleField
          id={`${FORM_ID}-title`}
          namespace="projects"
          value={values.title}
          placeholder={t("enterMilestoneTitlePlaceholder", { defaultValue: "Enter milestone title" })}
          tooShort={titleError}
          onChange={(title) => change({ title })}
        />
        <DescriptionField
          id={`${FORM_ID}-description`}
          namespace="projects"
          value={values.description}
          placeholder={t("describeTheMilestonePlaceholder", { defaultValue: "Describe the milestone..." })}
          minHeight="min-h-[80px]"
          onChange={(description) => change({ description })}
        />
        <div className="flex flex-col gap-1.5">
          <FieldCaption htmlFor={`${FORM_ID}-status`}>{t("statusLabel", { defaultValue: "Status" })}</FieldCaption>
          <StatusField
            id={`${FORM_ID}-status`}
            statuses={statuses}
            group="status"
            statusId={values.status_id}
            statusName={values.status_name}
            namePlaceholder={t("statusNamePlaceholderMilestone", { defaultValue: "e.g. Not Started, In Progress, Completed" })}
            selectPlaceholder={t("selectStatusOption", { defaultValue: "Select status..." })}
            onChange={change}
          />
        </div>
        <div className="grid grid-cols-2 gap-3">
          <div className="flex flex-col gap-1.5">
            <FieldCaption htmlFor={`${FORM_ID}-start`}>{t("startDateLabel", { defaultValue: "Start Date" })}</FieldCaption>
            <DatePicker
              id={`${FORM_ID}-start`}
              value={values.start_date}
              min={project.start || undefined}
              max={values.due_date || project.end || undefined}
              invalid={conditions.beforeStart}
              onChange={(start_date) => change({ start_date })}
            />
            {conditions.beforeStart ? <p className="text-[10px] text-destructive">{`${t("beforeProjectStartLine", { defaultValue: "Before project start" })} (${project.start})`}</p> : null}
          </div>
          <div className="flex flex-col gap-1.5">
            <FieldCaption htmlFor={`${FORM_ID}-due`}>{t("dueDateLabel", { defaultValue: "Due Date" })}</FieldCaption>
            <DatePicker
              id={`${FORM_ID}-due`}
              value={values.due_date}
              min={values.start_date || project.start || undefined}
              max={project.end || undefined}
              invalid={conditions.afterEnd}
              onChange={(due_date) => change({ due_date })}
            />
            {conditions.afterEnd ? <p className="text-[10px] text-destructive">{`${t("afterProjectEndLine", { defaultValue: "After project end" })} (${project.end})`}</p> : null}
          </div>
        </div>
        {conditions.inverted ? (
          <p role="alert" className="flex items-center gap-1.5 text-xs text-destructive">
            <AlertTriangle aria-hidden="true" className="h-3.5 w-3.5" />
            {t("startDateBeforeDueDate", { defaultValue: "Start date must be before due date" })}
          </p>
        ) : null}
        {overlaps.length > 0 ? (
          <div role="status" data-milestone-overlap="" className="flex flex-col gap-2 rounded-md border border-amber/40 bg-amber/10 px-3 py-2 text-xs text-foreground">
            <span className="flex items-center gap-1.5 font-medium">
              <AlertTriangle aria-hidden="true" className="h-3.5 w-3.5 text-amber" />
              {overlaps.length > 1
                ? t("dateOverlapWithExistingMany", { defaultValue: "Date overlap with existing milestones" })
                : t("dateOverlapWithExisting", { defaultValue: "Date overlap with existing milestone" })}
            </span>
            <span className="flex flex-wrap gap-1.5">
              {overlaps.map((m) => (
                <span key={entityId(m)} className="rounded-full border border-amber/40 bg-card px-2 py-0.5 text-[11px]">
                  {overlapChip(m)}
                </span>
              ))}
            </span>
          </div>
        ) : null}
        {project.start && project.end ? (
          <p className="text-xs text-muted-foreground">
            {`${t("projectDatesLabel", { defaultValue: "Project dates:" })} ${englishDay(project.start, "MMM d, yyyy")} – ${englishDay(project.end, "MMM d, yyyy")}`}
          </p>
        ) : null}
      </form>
    </Modal>
  );
}
