// Where an AI Executive goes: heading an AI department (an existing one or
// a new one, with or without an Executive seat) or working inside a
// department that a person heads, as a member of its Executive team.
import { useTranslation } from "react-i18next";

import { SelectField } from "../../../ui/selects/select-field";
import { idOf } from "../placement/placement-records";
import { HireChoices, HireNote, HireTextField } from "./hire-fields";
import type { HeadsMode } from "./hire-form";
import type { AiHireWizardState } from "./use-ai-hire-wizard";

export function AiExecutivePlacement({ wizard }: { wizard: AiHireWizardState }) {
  const { t } = useTranslation("team");
  const { values, modes } = wizard;
  return (
    <div className="flex flex-col gap-4">
      {modes.length > 1 ? (
        <HireChoices
          legend={t("aiExecutiveWhere")}
          name="ai-hire-mode"
          value={values.executive_mode}
          onChange={(mode) => wizard.update({ executive_mode: mode })}
          choices={[
            { value: "heads", label: t("aiExecutiveModeHeads"), hint: t("aiExecutiveModeHeadsHint") },
            { value: "inside", label: t("aiExecutiveModeInside"), hint: t("aiExecutiveModeInsideHint") },
          ]}
        />
      ) : modes[0] === "heads" ? (
        <HireNote>{t("aiExecutivePlacementHint")}</HireNote>
      ) : null}
      {values.executive_mode === "inside" ? <InsidePanel wizard={wizard} /> : <HeadsPanel wizard={wizard} />}
    </div>
  );
}

function HeadsPanel({ wizard }: { wizard: AiHireWizardState }) {
  const { t } = useTranslation("team");
  const { values, errors, data } = wizard;
  const eligible = data.eligibleDepartments.map((d) => ({ value: idOf(d), label: d.name ?? idOf(d) }));
  const parents = [{ value: "", label: t("aiNewDepartmentTopLevel") }, ...wizard.parents.map((d) => ({ value: idOf(d), label: d.name ?? idOf(d) }))];
  return (
    <div className="flex flex-col gap-4">
      <HireChoices<HeadsMode>
        legend={t("aiHeadsChoice")}
        name="ai-hire-heads"
        value={values.heads_mode}
        onChange={(mode) => wizard.update({ heads_mode: mode })}
        choices={[
          { value: "existing", label: t("aiHeadsExisting") },
          { value: "new", label: t("aiHeadsNew") },
        ]}
      />
      {values.heads_mode === "existing" ? (
        <>
          <SelectField
            label={t("aiFieldHeadsDepartment")}
            required
            value={values.heads_department_id}
            onChange={(v) => wizard.update({ heads_department_id: v })}
            options={eligible}
            error={errors.heads_department_id}
          />
          {!data.eligibleLoading && eligible.length === 0 ? <HireNote tone="warning">{t("aiHeadsNoEligible")}</HireNote> : null}
        </>
      ) : (
        <>
          <HireTextField
            label={t("aiFieldNewDepartmentName")}
            required
            maxLength={100}
            placeholder={t("aiNewDepartmentNamePlaceholder")}
            value={values.new_department_name}
            onChange={(v) => wizard.update({ new_department_name: v })}
            error={errors.new_department_name}
          />
          <SelectField
            label={t("aiFieldNewDepartmentParent")}
            value={values.new_department_parent_id}
            onChange={(v) => wizard.update({ new_department_parent_id: v })}
            options={parents}
            hint={t("aiNewDepartmentParentHint")}
          />
        </>
      )}
      {wizard.fromExecutiveTeam ? (
        <div className="flex flex-col gap-1 text-sm">
          <span>
            <span className="font-medium text-foreground">{t("aiExecutiveSeatLabel")}</span>: {t("aiYes")}
          </span>
          <span className="text-xs text-muted-foreground">{t("aiExecutiveSeatHint")}</span>
        </div>
      ) : (
        <label className="flex items-start gap-2 text-sm">
          <input type="checkbox" className="mt-0.5" checked={values.executive_seat} onChange={(e) => wizard.setSeat(e.target.checked)} />
          <span>
            <span className="block font-medium text-foreground">{t("aiExecutiveSeatBox")}</span>
            <span className="block text-xs text-muted-foreground">{t("aiExecutiveSeatHint")}</span>
          </span>
        </label>
      )}
    </div>
  );
}

function InsidePanel({ wizard }: { wizard: AiHireWizardState }) {
  const { t } = useTranslation("team");
  const { values, errors, inside, insideTeam } = wizard;
  const only = inside.length === 1 ? inside[0] : undefined;
  return (
    <div className="flex flex-col gap-3">
      {inside.length > 1 ? (
        <SelectField
          label={t("aiFieldInsideDepartment")}
          required
          value={values.inside_department_id}
          onChange={(v) => wizard.update({ inside_department_id: v })}
          options={inside.map((d) => ({ value: idOf(d), label: d.name ?? idOf(d) }))}
          error={errors.inside_department_id}
        />
      ) : (
        <div className="flex flex-col gap-1 text-sm">
          <span className="font-medium text-foreground">
            {t("aiFieldInsideDepartment")}
            <span className="ml-0.5 text-destructive">*</span>
          </span>
          <span className="text-foreground">{only?.name ?? "--"}</span>
          {errors.inside_department_id ? <span className="text-xs text-destructive">{errors.inside_department_id}</span> : null}
        </div>
      )}
      <HireNote>
        <p className="text-foreground">{insideTeam ? t("aiInsideMemberLine", { team: insideTeam.name ?? idOf(insideTeam) }) : t("aiErrorExecutiveTeamMissing")}</p>
        <p className="mt-1">{t("aiInsideMemberHint")}</p>
      </HireNote>
    </div>
  );
}
