// `CreateTeamDialog`: a new team in a department, led by an existing
// employee, by a person made on the spot, or by an AI team lead hired right
// after the team exists. Each way is a plan of requests; a failure names the
// step, keeps what was typed, and the retry sends only what is missing, into
// the team already made. Where approval is needed it files one request that
// holds the whole change; making a person cannot be filed that way, so that
// mode is not offered then.
import { zodResolver } from "@hookform/resolvers/zod";
import { useState } from "react";
import { useForm } from "react-hook-form";
import { useTranslation } from "react-i18next";

import type { Employee, Team } from "../../../api/records/people";
import { FormSubmitFooter } from "../../../ui/dialogs/form-submit-footer";
import { Modal } from "../../../ui/dialogs/modal";
import { Tabs } from "../../../ui/frame/tabs";
import { AiHireWizard } from "../../ai-employees/hire/ai-hire-wizard";
import { useApprovalGate } from "../../people/approval-gate/use-approval-gate";
import { usePermissions } from "../../people/permissions/use-permissions";
import { failureToast } from "../structure/plan-failure";
import { StructureReadState } from "../structure/structure-fields";
import { usePlanRun } from "../structure/use-plan-run";
import { useStructureData } from "../structure/use-structure-data";
import { ExistingManagerFields, NewManagerFields } from "./create-team-fields";
import {
  createTeamApproval,
  EMPTY_NEW_MANAGER,
  EMPTY_TEAM_FORM,
  existingManagerPlan,
  missingSupervisor,
  newManagerPlan,
  newManagerSchema,
  teamFormSchema,
  type ManagerMode,
  type NewManagerValues,
  type TeamFormValues,
} from "./team-dialog-rules";
import { toast } from "../../../ui/toast/toast-store";

export type CreateTeamDialogProps = {
  open: boolean;
  onClose: () => void;
  departmentId: string;
  departmentMembers?: readonly Employee[];
  existingTeams?: readonly Team[];
};

export function CreateTeamDialog(props: CreateTeamDialogProps) {
  if (!props.open) return null;
  return <OpenCreateTeam {...props} />;
}

function OpenCreateTeam({ onClose, departmentId, departmentMembers = [], existingTeams = [] }: CreateTeamDialogProps) {
  const { t } = useTranslation(["team", "common"]);
  const data = useStructureData();
  const gate = useApprovalGate({ entityType: "department", action: "add_team" });
  const offersAi = usePermissions().hasEditAny("ai_employees.manage") && !gate.requiresApproval;
  const [mode, setMode] = useState<ManagerMode>("existing");
  const [aiTeamId, setAiTeamId] = useState("");
  const main = useForm<TeamFormValues>({ resolver: zodResolver(teamFormSchema), defaultValues: EMPTY_TEAM_FORM });
  const create = useForm<NewManagerValues>({ resolver: zodResolver(newManagerSchema), defaultValues: EMPTY_NEW_MANAGER });
  const runner = usePlanRun();
  const [blocked, setBlocked] = useState(false);

  if (aiTeamId) return <AiHireWizard open onClose={onClose} teamId={aiTeamId} departmentId={departmentId} asTeamLead />;

  const switchMode = (next: ManagerMode) => {
    if (next === mode) return;
    // The team's name and description follow the user from form to form.
    const from = mode === "create" ? create.getValues() : main.getValues();
    if (next === "create") {
      create.setValue("name", from.name);
      create.setValue("description", from.description);
    } else {
      main.setValue("name", from.name);
      main.setValue("description", from.description);
    }
    setMode(next);
  };

  const refused = () => {
    if (gate.band !== "hidden") return false;
    toast.error(t("common:noPermission"));
    return true;
  };

  const submitMain = main.handleSubmit(async (values) => {
    if (refused()) return;
    if (mode === "existing" && missingSupervisor(mode, values)) return void toast.error(t("pleaseSelectWhoTheManagerReportsToToast"));
    if (mode === "existing" && gate.requiresApproval) {
      const filing = createTeamApproval(values, departmentId);
      if (await gate.requestApproval(filing.entityId, filing.payload, filing.target)) onClose();
      return;
    }
    const outcome = await runner.run(existingManagerPlan(values, departmentId, mode === "existing"));
    if (!outcome) return;
    if (!outcome.ok) return failureToast(t, outcome, "failedToCreateTeamToast", true);
    toast.success(t("teamCreatedSuccessfullyToast"));
    if (mode === "ai") setAiTeamId(outcome.progress.ids.team ?? "");
    else onClose();
  });

  const submitCreate = create.handleSubmit(async (values) => {
    if (refused()) return;
    if (missingSupervisor("create", values)) return void toast.error(t("pleaseSelectWhoTheManagerReportsToToast"));
    const outcome = await runner.run(newManagerPlan(values, departmentId));
    if (!outcome) return;
    if (!outcome.ok) return failureToast(t, outcome, "failedToCreateTeamToast", false);
    toast.success(t("teamCreatedWithNewManagerToast"));
    onClose();
  });

  const busy = runner.running || gate.isPending;
  const label = runner.running ? t("creatingLoading") : gate.requiresApproval && mode === "existing" ? t("requestApprovalBtn") : t("createTeamBtn");
  const tabs = [
    { id: "existing", label: t("existingEmployeeTab") },
    ...(gate.requiresApproval ? [] : [{ id: "create", label: t("createNewTab") }]),
    ...(offersAi ? [{ id: "ai", label: t("aiTeamLeadTab") }] : []),
  ];
  const ready = !data.isLoading && !data.failed;
  const formId = mode === "create" ? "create-team-new" : "create-team-main";
  return (
    <Modal
      open
      onClose={onClose}
      size="lg"
      title={t("dialogCreateTeamTitle")}
      description={t("dialogAddANewTeamToThisDepartmentDesc")}
      footer={<FormSubmitFooter formId={formId} onCancel={onClose} submitting={busy} disabled={!ready || (mode === "existing" && blocked)} submitLabel={label} />}
    >
      {ready ? (
        <>
          {/* Once a run made part of the change, its retry must stay the same way of creating. */}
          {tabs.length > 1 && !runner.partlyDone ? <Tabs className="mb-4" tabs={tabs} activeTab={mode} onTabChange={(id) => switchMode(id as ManagerMode)} /> : null}
          {mode === "create" ? (
            <NewManagerFields formId={formId} form={create} data={data} departmentId={departmentId} onSubmit={() => void submitCreate()} />
          ) : (
            <ExistingManagerFields
              formId={formId}
              form={main}
              mode={mode}
              data={data}
              departmentId={departmentId}
              departmentMembers={departmentMembers}
              existingTeams={existingTeams}
              onBlocked={setBlocked}
              onSubmit={() => void submitMain()}
            />
          )}
        </>
      ) : (
        <StructureReadState data={data} />
      )}
    </Modal>
  );
}
