// `shift-template`: working-time templates. A change of either time sets the
// break the shift's length suggests; the preview shows the gross, break and
// net hours, and the break goes out placed in the middle of the shift.
import { useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";

import { listOf } from "../../../api/resources/rest-resource";
import { useCreateShiftTemplate, useShiftTemplates } from "../../../api/resources/time/shifts";
import { VALUE_MARK } from "../../../ui/blocks/emphasised-text";
import { field } from "../../../ui/design/recipes";
import { formatHoursMinutes } from "../../../lib/format-duration";
import { appended } from "../create-rules";
import { CreatedBox, TextField } from "../form-parts";
import { SHIFT_DEFAULTS, shiftErrors, shiftMinutes, shiftPreview, shiftTemplateBody, suggestedBreak, type ShiftValues } from "../shift-rules";
import { LabelledField } from "../../../ui/selects/select-field";
import type { StepProps } from "../step-props";
import { useCreateStep } from "../use-create-step";

function ShiftPreviewBar({ values }: { values: ShiftValues }) {
  const { t } = useTranslation("onboarding");
  const preview = shiftPreview(values);
  if (!preview) return null;
  return (
    <div className="rounded-md border border-border p-3 text-xs" aria-label={t("steps.shiftTemplate.preview")}>
      <div className="flex items-center gap-2 text-foreground">
        <span className="font-mono">{values.startTime}</span>
        <div className="relative h-6 flex-1 rounded bg-primary/20">
          {preview.breakMinutes > 0 && preview.breakMinutes < preview.grossMinutes ? (
            <span className="absolute inset-y-0 left-1/2 flex -translate-x-1/2 items-center rounded bg-amber-500/30 px-2 whitespace-nowrap text-foreground">
              {t("steps.shiftTemplate.breakBadge", { minutes: preview.breakMinutes })}
            </span>
          ) : null}
        </div>
        <span className="font-mono">{values.endTime}</span>
      </div>
      <div className="mt-2 flex flex-wrap gap-4 text-muted-foreground">
        <span>{t("steps.shiftTemplate.gross", { hours: formatHoursMinutes(Math.floor(preview.grossMinutes / 60), preview.grossMinutes % 60) })}</span>
        <span>{t("steps.shiftTemplate.break", { minutes: preview.breakMinutes })}</span>
        <span className="font-medium text-foreground">{t("steps.shiftTemplate.net", { hours: formatHoursMinutes(Math.floor(preview.netMinutes / 60), preview.netMinutes % 60) })}</span>
      </div>
    </div>
  );
}

export function ShiftTemplateStep({ wizardData, setWizardData, setBusy }: StepProps) {
  const { t } = useTranslation("onboarding");
  const templates = listOf<{ name?: string; template_name?: string }>(useShiftTemplates().data);
  const createTemplate = useCreateShiftTemplate();
  const create = useCreateStep(setBusy);
  const [values, setValues] = useState<ShiftValues>(SHIFT_DEFAULTS);
  const [errors, setErrors] = useState<Record<string, string>>({});

  const setTime = (key: "startTime" | "endTime") => (time: string) =>
    setValues((v) => {
      const next = { ...v, [key]: time };
      return { ...next, break_duration_minutes: suggestedBreak(shiftMinutes(next.startTime, next.endTime)) };
    });

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    const found = shiftErrors(values);
    setErrors(found);
    if (Object.keys(found).length > 0) return;
    const done = await create({
      name: values.name,
      existingNames: templates.map((tpl) => tpl.name ?? tpl.template_name),
      duplicateKey: "steps.shiftTemplate.duplicate",
      request: () => createTemplate.mutateAsync(shiftTemplateBody(values)),
      successText: t("steps.shiftTemplate.created"),
      failureKey: "steps.shiftTemplate.failed",
      onCreated: (item) =>
        setWizardData({
          createdShiftTemplates: appended(wizardData.createdShiftTemplates, item),
          ...(wizardData.createdShiftTemplateId ? {} : { createdShiftTemplateId: item.id, createdShiftTemplateName: item.name }),
        }),
    });
    if (done) setValues(SHIFT_DEFAULTS);
  };

  return (
    <form id="shift-template-form" noValidate onSubmit={(e) => void submit(e)} className="flex flex-col gap-4">
      <CreatedBox text={t("create.alreadyCreated", { name: VALUE_MARK })} names={(wizardData.createdShiftTemplates ?? []).map((s) => s.name)} />
      <TextField
        label={t("create.name")}
        value={values.name}
        onChange={(name) => setValues((v) => ({ ...v, name }))}
        error={errors.name ? t(errors.name) : undefined}
        placeholder={t("steps.shiftTemplate.namePlaceholder")}
      />
      <div className="grid gap-4 sm:grid-cols-3">
        <TextField type="time" label={t("steps.shiftTemplate.start")} value={values.startTime} onChange={setTime("startTime")} />
        <TextField type="time" label={t("steps.shiftTemplate.end")} value={values.endTime} onChange={setTime("endTime")} />
        <LabelledField label={t("steps.shiftTemplate.breakMinutes")} error={errors.break_duration_minutes ? t(errors.break_duration_minutes) : undefined}>
          {({ id, errorId: describedBy }) => (
            <input
              id={id}
              type="number"
              min={0}
              max={480}
              className={field}
              aria-describedby={describedBy}
              value={Number.isFinite(values.break_duration_minutes) ? values.break_duration_minutes : ""}
              onChange={(e) => setValues((v) => ({ ...v, break_duration_minutes: e.target.value === "" ? Number.NaN : Number(e.target.value) }))}
            />
          )}
        </LabelledField>
      </div>
      <ShiftPreviewBar values={values} />
    </form>
  );
}
