// The Planning tab of a change: the schedule with its maximum from the
// dates, the actual execution (still editable on a closed change, since the
// billed hours come from it), the three plans, and the read-only notes and
// result of a finished change.
import { CheckCircle2, XCircle } from "lucide-react";
import { useTranslation } from "react-i18next";

import { formatDuration } from "../../../lib/format-duration";
import { field } from "../../../ui/design/recipes";
import { DatePicker } from "../../../ui/pickers/date-picker";
import { ColorDotChip } from "../incident-widgets";
import { TextSectionView } from "./change-details-tab";
import { formatChangeDate, formatChangeDateTime, formatDurationMinutes, maxDurationHoursForDates } from "./change-format";
import type { ShownChange } from "./change-sections";
import { LabelledField, SectionFrame, ShownText, ValueCell, type ChangeSectionsProps } from "./change-section-frame";
import { completionCodeBadge } from "./change-vocabulary";

const PLANS = [
  { section: "implementation_plan", titleKey: "implementationPlanLabel", placeholderKey: "enterImplementationPlanPlaceholder", emptyKey: "noImplementationPlan", tone: "muted" },
  { section: "rollback_plan", titleKey: "rollbackPlanLabel", placeholderKey: "enterRollbackPlanPlaceholder", emptyKey: "noRollbackPlan", tone: "plain" },
  { section: "test_plan", titleKey: "testPlanLabel", placeholderKey: "enterTestPlanPlaceholder", emptyKey: "noTestPlan", tone: "plain" },
] as const;

export function ChangePlanningTab({ cr, sections }: { cr: ShownChange; sections: ChangeSectionsProps }) {
  const { t } = useTranslation(["support", "approvals"]);
  const d = sections.editor.drafts;
  const update = sections.editor.update;
  const max = maxDurationHoursForDates(d.planned_start, d.planned_end);
  const finished = cr.status === "completed" || cr.status === "failed";
  return (
    <div className="flex flex-col gap-5">
      <SectionFrame
        section="schedule"
        title={t("sectionSchedule")}
        props={sections}
        editorBody={() => (
          <div className="flex flex-wrap gap-3">
            <LabelledField label={t("plannedStartLabel")}>
              <DatePicker id="cr-edit-start" value={d.planned_start} onChange={(planned_start) => update({ planned_start })} />
            </LabelledField>
            <LabelledField label={t("plannedEndLabel")}>
              <DatePicker id="cr-edit-end" value={d.planned_end} onChange={(planned_end) => update({ planned_end })} />
            </LabelledField>
            <LabelledField label={t("estDurationHoursLabel")} hint={max === null ? undefined : t("approvals:maxHoursBasedOnDates", { hours: max })}>
              <input
                type="number"
                min={0}
                max={max ?? undefined}
                className={field}
                value={d.hours}
                placeholder={max === null ? "0" : t("maxHoursHint", { hours: max })}
                onChange={(e) => update({ hours: e.target.value })}
              />
            </LabelledField>
          </div>
        )}
      >
        <div className="flex gap-3">
          <ValueCell label={t("plannedStartLabel")}>{formatChangeDate(cr.planned_start_date)}</ValueCell>
          <ValueCell label={t("plannedEndLabel")}>{formatChangeDate(cr.planned_end_date)}</ValueCell>
          <ValueCell label={t("estDurationLabel")}>{formatDurationMinutes(cr.estimated_duration_minutes || null)}</ValueCell>
        </div>
      </SectionFrame>
      <SectionFrame
        section="actual_execution"
        title={t("sectionActualExecution")}
        props={sections}
        locked={!sections.actualEditable}
        editorBody={() => (
          <div className="flex flex-wrap gap-3">
            <LabelledField label={t("actualStartLabel")}>
              <input type="datetime-local" className={field} value={d.actual_start} onChange={(e) => update({ actual_start: e.target.value })} />
            </LabelledField>
            <LabelledField label={t("actualEndLabel")}>
              <input type="datetime-local" className={field} value={d.actual_end} onChange={(e) => update({ actual_end: e.target.value })} />
            </LabelledField>
            <LabelledField label={t("actualHoursLabel")} hint={t("actualHoursBillingHint")}>
              <input type="number" min={0} step={0.25} inputMode="decimal" placeholder="0" className={field} value={d.billable_hours} onChange={(e) => update({ billable_hours: e.target.value })} />
            </LabelledField>
          </div>
        )}
      >
        <div className="flex gap-3">
          <ValueCell label={t("actualStartLabel")}>{formatChangeDateTime(cr.actual_start_date)}</ValueCell>
          <ValueCell label={t("actualEndLabel")}>{formatChangeDateTime(cr.actual_end_date)}</ValueCell>
          <ValueCell label={t("actualHoursLabel")}>{cr.billable_hours === null ? "--" : formatDuration(cr.billable_hours)}</ValueCell>
        </div>
      </SectionFrame>
      {PLANS.map((spec) => (
        <TextSectionView key={spec.section} spec={spec} cr={cr} props={sections} />
      ))}
      {cr.implementation_notes ? (
        <section className="flex flex-col gap-2">
          <span className="text-[11px] font-semibold uppercase tracking-wider text-muted-foreground">{t("sectionImplementationNotes")}</span>
          <ShownText text={cr.implementation_notes} empty="" tone="muted" />
        </section>
      ) : null}
      {finished ? <ResultBlock cr={cr} /> : null}
    </div>
  );
}

function ResultBlock({ cr }: { cr: ShownChange }) {
  const { t } = useTranslation("support");
  const code = cr.completion_code ? completionCodeBadge(cr.completion_code, t) : null;
  return (
    <section className="flex flex-col gap-2" data-change-result="">
      <span className="text-[11px] font-semibold uppercase tracking-wider text-muted-foreground">{t("sectionResult")}</span>
      {cr.successful === true ? (
        <span className="inline-flex items-center gap-1.5 text-sm font-medium text-sage">
          <CheckCircle2 aria-hidden="true" className="h-4 w-4" />
          {t("resultSuccessful")}
        </span>
      ) : (
        <span className="inline-flex items-center gap-1.5 text-sm font-medium text-terracotta">
          <XCircle aria-hidden="true" className="h-4 w-4" />
          {t("resultFailed")}
        </span>
      )}
      {code ? (
        <span>
          <ColorDotChip color={code.color}>{code.label}</ColorDotChip>
        </span>
      ) : null}
      {cr.failure_reason ? <ShownText text={cr.failure_reason} empty="" /> : null}
    </section>
  );
}
