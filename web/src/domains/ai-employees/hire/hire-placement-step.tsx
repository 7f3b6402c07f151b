// The placement step of an AI employee hired into a team: team, department,
// the leadership a team lead takes, the projects a support engineer covers,
// its manager and its role. The AI Executive's own panel replaces the team
// part for that template.
import { useTranslation } from "react-i18next";

import { useAiDecidersEnabled } from "../../../api/resources/communication/approval-requests";
import { LabelledField, SelectField } from "../../../ui/selects/select-field";
import { Select } from "../../../ui/selects/select";
import { EmployeePicker } from "../../people/selects/employee-picker";
import { aiRoleOptions } from "../placement/ai-candidates";
import { aiPlaceableTeams } from "../placement/ai-units";
import { findById, idOf, isSystemDepartment } from "../placement/placement-records";
import { SUPPORT_ENGINEER_ROLE, TEAM_COORDINATOR_ROLE } from "../templates";
import { AiExecutivePlacement } from "./ai-executive-placement";
import { AiSupportProjectsPicker } from "./ai-support-projects-picker";
import { HireChoices, HireNote } from "./hire-fields";
import { accessRoleText, AI_LEAD_REASON_KEYS } from "./hire-placement";
import { usePlacementChoices } from "./use-placement-choices";
import type { AiHireWizardState } from "./use-ai-hire-wizard";

export function HirePlacementStep({ wizard }: { wizard: AiHireWizardState }) {
  const { t } = useTranslation("team");
  const decidersOn = useAiDecidersEnabled();
  const { values, errors, data, executive } = wizard;
  const { candidates, locked } = usePlacementChoices(wizard);
  const lead = values.template_key === TEAM_COORDINATOR_ROLE;
  const teams = aiPlaceableTeams(data.teams, data.departments).map((team) => ({ value: idOf(team), label: team.name ?? idOf(team) }));
  const departments = data.departments.filter((d) => !isSystemDepartment(d)).map((d) => ({ value: idOf(d), label: d.name ?? idOf(d) }));
  const access = lead || executive ? accessRoleText(data.leadAccess, executive, wizard.inForce, t("aiRoleAccessCreated")) : null;
  const managerHint = decidersOn ? t("aiFieldManagerHintR3") : t("aiFieldManagerHint");
  const executiveHint = executive ? t(values.executive_mode === "inside" ? "aiInsideManagerHint" : "aiExecutiveManagerHint") : null;
  const narrowed = !executive && candidates.length < data.activeEmployees.length && !locked;

  return (
    <div className="flex flex-col gap-4">
      {executive ? (
        <AiExecutivePlacement wizard={wizard} />
      ) : (
        <>
          <SelectField label={t("aiFieldTeam")} required value={values.team_id} onChange={(v) => wizard.update({ team_id: v })} options={teams} placeholder={t("aiFieldTeamPlaceholder")} error={errors.team_id} />
          <SelectField
            label={t("aiFieldDepartment")}
            required
            value={values.department_id}
            onChange={(v) => wizard.update({ department_id: v })}
            options={departments}
            placeholder={t("aiFieldDepartmentPlaceholder")}
            error={errors.department_id}
          />
          {lead && values.team_id && data.proposal ? <LeadershipChoice wizard={wizard} decidersOn={decidersOn} /> : null}
          {values.template_key === SUPPORT_ENGINEER_ROLE && values.department_id && data.supportProjects ? (
            <AiSupportProjectsPicker projects={data.supportProjects} unticked={wizard.unticked} onChange={wizard.setUnticked} />
          ) : null}
        </>
      )}
      <LabelledField label={t("aiFieldManager")} required error={errors.reports_to} hint={[executiveHint, locked ? t("aiLeadManagerLocked") : null, narrowed ? t("aiManagerLeadOnlyHint") : null, managerHint].filter(Boolean).join(" ")}>
        {() => (
          <EmployeePicker
            employees={candidates}
            departments={data.departments}
            teams={data.teams}
            roles={data.roles}
            value={values.reports_to}
            onChange={(id) => wizard.update({ reports_to: id })}
            placeholder={t("aiFieldManagerPlaceholder")}
            disabled={locked}
          />
        )}
      </LabelledField>
      {access ? (
        <div className="flex flex-col gap-1 text-sm">
          <span className="font-medium text-foreground">{t("aiRoleAccessTitle")}</span>
          <span className="text-muted-foreground">{t(access.key, access.values)}</span>
        </div>
      ) : null}
      {!lead && !executive ? <RoleChoice wizard={wizard} /> : null}
    </div>
  );
}

function LeadershipChoice({ wizard, decidersOn }: { wizard: AiHireWizardState; decidersOn: boolean }) {
  const { t } = useTranslation("team");
  const proposal = wizard.data.proposal;
  const offered = proposal?.option;
  const reportsTo = findById(wizard.data.activeEmployees, proposal?.reports_to);
  const choices = [
    { value: "team" as const, label: t("aiLeadOptionTeam"), disabled: offered !== "team" },
    { value: "ai_members" as const, label: reportsTo?.name ? t("aiLeadOptionAiMembersOf", { name: reportsTo.name }) : t("aiLeadOptionAiMembers"), disabled: offered !== "ai_members" },
    { value: "none" as const, label: t("aiLeadOptionNone") },
  ];
  const reason = proposal?.reason ? AI_LEAD_REASON_KEYS[proposal.reason] : undefined;
  return (
    <div className="flex flex-col gap-2">
      <HireChoices legend={t("aiLeadershipTitle")} name="ai-hire-lead" choices={choices} value={wizard.inForce} onChange={wizard.setLeadChoice} />
      {reason ? <p className="text-xs text-muted-foreground">{t(reason)}</p> : null}
      {wizard.inForce === "ai_members" ? <HireNote>{t(decidersOn ? "aiLeadOptionAiMembersHintR3" : "aiLeadOptionAiMembersHint")}</HireNote> : null}
    </div>
  );
}

function RoleChoice({ wizard }: { wizard: AiHireWizardState }) {
  const { t } = useTranslation("team");
  const roles = wizard.data.assignableRoles;
  if (!wizard.choosesRole || !roles) return null;
  const options = [
    ...(wizard.preferredRole ? [] : [{ value: "", label: t("aiRoleDefaultCreate") }]),
    ...aiRoleOptions(roles, { ai: t("aiRoleGroupAi"), other: t("aiRoleGroupOther") }),
  ];
  const chosen = roles.find((r) => r._id === wizard.values.role_id);
  return (
    <LabelledField label={t("aiFieldRole")} hint={t("aiRoleHelp")}>
      {({ id }) => (
        <>
          <Select id={id} value={wizard.values.role_id} onChange={(v) => wizard.update({ role_id: v })} options={options} />
          {chosen?.ignored_for_ai?.length ? <HireNote tone="warning">{t("aiRoleIgnoredNote")}</HireNote> : null}
        </>
      )}
    </LabelledField>
  );
}
