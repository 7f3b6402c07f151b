// `NewPhaseDialog`: adds one phase to a phased project. The phase is a
// milestone of the project under the same name and an entry of the
// project's budget, whose overall estimate and contract value grow by the
// phase's cost. The two writes are separate requests: the milestone made by
// the first is kept for as long as the dialog is open, so retrying after a
// failed budget write does not make it again.
import { format } from "date-fns";
import { AlertTriangle } from "lucide-react";
import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { Project } from "../../../api/records/work";
import { useCreateMilestone, useUpdateMilestone } from "../../../api/resources/work/milestones";
import { buttonPrimary, buttonSecondary, field } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { parseIsoDay } from "../../../ui/pickers/calendar-math";
import { DatePicker } from "../../../ui/pickers/date-picker";
import { projectDateText } from "../../../domains/projects/detail/project-dates";
import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import { useBudgetWriter } from "../budget/use-budget-writer";
import { toast } from "../../../ui/toast/toast-store";
import {
  budgetWithPhase,
  emptyPhaseForm,
  hasDateError,
  overlappingPhases,
  phaseDateErrors,
  phaseEntry,
  plannedPhases,
  projectDay,
  type PhaseForm,
} from "./phase-budget";
import { PhaseCostFields } from "./phase-cost-fields";
import { LabelledField } from "../../../ui/selects/select-field";

export type NewPhaseDialogProps = {
  open: boolean;
  onClose: () => void;
  project: Project;
  currency: string;
};

export function NewPhaseDialog({ open, ...props }: NewPhaseDialogProps) {
  // Each opening starts from an empty form and forgets earlier attempts.
  return open ? <NewPhaseForm {...props} /> : null;
}

type MilestoneBody = { project_id: string; title: string; description?: string; start_date?: string; due_date?: string };

function milestoneBody(projectId: string, form: PhaseForm): MilestoneBody {
  const body: MilestoneBody = { project_id: projectId, title: form.name.trim() };
  const description = form.description.trim();
  if (description) body.description = description;
  if (form.start) body.start_date = form.start;
  if (form.end) body.due_date = form.end;
  return body;
}

const shortDay = (value: unknown) => {
  const day = parseIsoDay(projectDay(value));
  return day ? format(day, "MMM d", { locale: dateLocale() }) : "?";
};

function NewPhaseForm({ onClose, project, currency }: Omit<NewPhaseDialogProps, "open">) {
  const { t, i18n } = useTranslation("projects");
  const createMilestone = useCreateMilestone();
  const updateMilestone = useUpdateMilestone();
  const budgetWriter = useBudgetWriter(project);
  const [form, setForm] = useState<PhaseForm>(emptyPhaseForm);
  const [saving, setSaving] = useState(false);
  const made = useRef<{ id: string; body: MilestoneBody } | null>(null);

  const projectId = entityId(project);
  const projectStart = projectDay(project.start_date);
  const projectEnd = projectDay(project.end_date);
  const errors = phaseDateErrors(form.start, form.end, projectStart, projectEnd);
  const overlaps = overlappingPhases(plannedPhases(project.budget), form.start, form.end);
  const change = (next: Partial<PhaseForm>) => setForm((current) => ({ ...current, ...next }));
  const name = form.name.trim();

  // The milestone is made once; a retry with changed fields corrects it.
  const ensureMilestone = async () => {
    const body = milestoneBody(projectId, form);
    const earlier = made.current;
    if (!earlier) {
      const created = await createMilestone.mutateAsync(body);
      made.current = { id: entityId(created), body };
      return;
    }
    if (!earlier.id || JSON.stringify(earlier.body) === JSON.stringify(body)) return;
    const { project_id: _project, ...fields } = body;
    await updateMilestone.mutateAsync({
      id: earlier.id,
      data: { description: "", ...fields, start_date: body.start_date ?? null, due_date: body.due_date ?? null },
    });
    made.current = { id: earlier.id, body };
  };

  const create = async () => {
    if (!name) return void toast.error(t("phaseNameIsRequiredToast"));
    if (errors.reversed) return void toast.error(t("startDateMustBeBeforeEndDateToast"));
    if (errors.beforeProject) return void toast.error(t("phaseCannotStartBeforeTheProjectStartDateToast"));
    if (errors.afterProject) return void toast.error(t("phaseCannotEndAfterTheProjectEndDateToast"));
    setSaving(true);
    try {
      await ensureMilestone();
      const entry = phaseEntry(form, currency);
      await budgetWriter.save((current) => budgetWithPhase(current, entry));
      toast.success(t("phaseCreatedToast", { name }));
      onClose();
    } catch {
      toast.error(t("failedToCreatePhaseToast"));
    } finally {
      setSaving(false);
    }
  };

  const footer = (
    <>
      <button type="button" className={buttonSecondary} onClick={onClose}>
        {t("common:cancel")}
      </button>
      <button type="button" className={buttonPrimary} disabled={saving || !name || hasDateError(errors)} onClick={() => void create()}>
        {saving ? t("creatingPhaseBtn") : t("createPhaseBtn")}
      </button>
    </>
  );

  return (
    <Modal open onClose={onClose} size="md" title={t("newPhaseDialogTitle")} footer={footer}>
      <div className="flex flex-col gap-4">
        <label className="flex flex-col gap-1.5 text-sm font-medium text-foreground">
          {`${t("phaseNameLabel")} *`}
          <input
            autoFocus
            className={field}
            placeholder={t("phaseNamePlaceholderEg")}
            value={form.name}
            onChange={(e) => change({ name: e.target.value })}
          />
        </label>
        <label className="flex flex-col gap-1.5 text-sm font-medium text-foreground">
          {t("phaseDescriptionLabel")}
          <textarea
            rows={2}
            className={cn(field, "h-auto py-2")}
            placeholder={t("whatThisPhaseCoversPlaceholder")}
            value={form.description}
            onChange={(e) => change({ description: e.target.value })}
          />
        </label>
        <div className="grid grid-cols-2 gap-3">
          <LabelledField
            id="new-phase-start"
            label={t("phaseStartDateLabel")}
            error={errors.beforeProject ? t("phaseBeforeProjectStart", { date: projectStart }) : undefined}
          >
            {({ id }) => (
              <DatePicker
                id={id}
                value={form.start}
                min={projectStart || undefined}
                max={form.end || projectEnd || undefined}
                invalid={errors.beforeProject}
                onChange={(start) => change({ start })}
              />
            )}
          </LabelledField>
          <LabelledField
            id="new-phase-end"
            label={t("phaseEndDateLabel")}
            error={errors.afterProject ? t("phaseAfterProjectEnd", { date: projectEnd }) : undefined}
          >
            {({ id }) => (
              <DatePicker
                id={id}
                value={form.end}
                min={form.start || projectStart || undefined}
                max={projectEnd || undefined}
                invalid={errors.afterProject}
                onChange={(end) => change({ end })}
              />
            )}
          </LabelledField>
        </div>
        {errors.reversed ? (
          <p className="flex items-center gap-1.5 text-sm text-destructive">
            <AlertTriangle aria-hidden="true" className="h-4 w-4" />
            {t("startDateMustBeBeforeEndDateToast")}
          </p>
        ) : overlaps.length > 0 ? (
          <div role="status" className="flex flex-col gap-2 rounded-md border border-amber/40 bg-amber/10 px-3 py-2 text-sm text-foreground">
            <span className="flex items-center gap-1.5">
              <AlertTriangle aria-hidden="true" className="h-4 w-4 text-amber" />
              {overlaps.length > 1 ? t("dateOverlapErrorMany") : t("dateOverlapError")}
            </span>
            <span className="flex flex-wrap gap-1.5">
              {overlaps.map((phase, index) => (
                <span key={index} className="rounded-full bg-card px-2 py-0.5 text-xs">
                  {`${String(phase.phase_name ?? "")} (${shortDay(phase.start_date)} – ${shortDay(phase.end_date)})`}
                </span>
              ))}
            </span>
          </div>
        ) : null}
        {projectStart && projectEnd && !form.start && !form.end ? (
          <p className="text-xs text-muted-foreground">
            {`${t("phaseDatesLabel")} ${projectDateText(projectStart, i18n.language)} – ${projectDateText(projectEnd, i18n.language)}`}
          </p>
        ) : null}
        <PhaseCostFields form={form} currency={currency} onChange={change} />
      </div>
    </Modal>
  );
}
