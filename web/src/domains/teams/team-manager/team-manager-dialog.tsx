// `TeamManagerDialog`: chooses or changes a team's manager, an existing
// employee or a person made on the spot. On a department's Executive team
// the manager is the department's head, and the dialog sets the head and
// the head flags too, one request after the other. A failure names the step
// and the retry sends only what is missing (a person already made is not
// made again). Where approval is needed it files one request holding the
// whole change; making a person cannot be filed that way, so that tab is not
// offered then.
import { zodResolver } from "@hookform/resolvers/zod";
import { useEffect, useState } from "react";
import { useForm } from "react-hook-form";
import { useTranslation } from "react-i18next";

import type { Employee, Team } from "../../../api/records/people";
import { FormSubmitFooter } from "../../../ui/dialogs/form-submit-footer";
import { Modal } from "../../../ui/dialogs/modal";
import { Tabs } from "../../../ui/frame/tabs";
import { toast } from "../../../ui/toast/toast-store";
import { useApprovalGate } from "../../people/approval-gate/use-approval-gate";
import { failureToast } from "../structure/plan-failure";
import { StructureReadState } from "../structure/structure-fields";
import type { NewPersonValues } from "../structure/structure-records";
import { usePlanRun } from "../structure/use-plan-run";
import { useStructureData, type StructureEmployee } from "../structure/use-structure-data";
import { ExistingChoiceFields, NewPersonForm } from "./team-manager-fields";
import {
  EMPTY_NEW_PERSON,
  managerChangeApproval,
  managerChangePlan,
  managerChoiceSchema,
  managerTexts,
  newManagerForTeamPlan,
  newPersonSchema,
  teamManagerCandidates,
  type ManagedTeam,
  type ManagerChoiceValues,
} from "./team-manager-rules";

export type TeamManagerDialogProps = {
  open: boolean;
  onClose: () => void;
  team: ManagedTeam;
  departmentMembers?: readonly Employee[];
  existingTeams?: readonly Team[];
};

export function TeamManagerDialog(props: TeamManagerDialogProps) {
  if (!props.open) return null;
  return <OpenTeamManager {...props} />;
}

type Mode = "existing" | "create";

function OpenTeamManager({ onClose, team, departmentMembers = [], existingTeams = [] }: TeamManagerDialogProps) {
  const { t } = useTranslation(["team", "common"]);
  const data = useStructureData();
  const gate = useApprovalGate({ entityType: "team", action: "change_manager" });
  const headMode = team.is_executive_team === true;
  const [mode, setMode] = useState<Mode>("existing");
  const choice = useForm<ManagerChoiceValues>({ resolver: zodResolver(managerChoiceSchema), defaultValues: { manager_id: team.manager_id ?? "", reports_to: "" } });
  const person = useForm<NewPersonValues>({ resolver: zodResolver(newPersonSchema), defaultValues: EMPTY_NEW_PERSON });
  const runner = usePlanRun();
  const chosenId = choice.watch("manager_id");
  const { forget } = runner;
  // Changing the choice after a failure redoes every step for the new person.
  useEffect(() => forget(), [chosenId, forget]);

  const offered = teamManagerCandidates(team, departmentMembers as StructureEmployee[], data.employees, existingTeams);
  const offersCreate = !offered.aiLed && !gate.requiresApproval;
  const texts = managerTexts(headMode, Boolean(team.manager_id));

  const refused = () => {
    if (gate.band !== "hidden") return false;
    toast.error(t("common:noPermission"));
    return true;
  };

  const saveChoice = choice.handleSubmit(async (values) => {
    if (refused()) return;
    const change = { team, headMode, managerId: values.manager_id, reportsTo: values.reports_to, employees: data.employees };
    if (gate.requiresApproval) {
      const filing = managerChangeApproval(change);
      if (await gate.requestApproval(filing.entityId, filing.payload, filing.target)) onClose();
      return;
    }
    const outcome = await runner.run(managerChangePlan(change));
    if (!outcome) return;
    if (!outcome.ok) return failureToast(t, outcome, "failedToUpdateTeamManagerToast", true);
    toast.success(t(headMode ? "departmentHeadUpdated" : "teamManagerUpdated"));
    onClose();
  });

  const saveNew = person.handleSubmit(async (values) => {
    if (refused()) return;
    if (!headMode && values.reports_to === "") return void toast.error(t("pleaseSelectWhoTheManagerReportsToToast"));
    const outcome = await runner.run(newManagerForTeamPlan(team.id, values));
    if (!outcome) return;
    if (!outcome.ok) return failureToast(t, outcome, "failedToCreateManagerToast", false);
    toast.success(t("managerCreatedAndAssignedToast"));
    onClose();
  });

  const busy = runner.running || gate.isPending;
  const creating = mode === "create";
  const label = creating
    ? busy ? t("creatingLoading") : t("createAssignBtn")
    : busy ? t("savingLoading") : gate.requiresApproval ? gate.requestLabel : t("saveBtn");
  const ready = !data.isLoading && !data.failed;
  const formId = creating ? "team-manager-new" : "team-manager-choice";
  return (
    <Modal
      open
      onClose={onClose}
      size="lg"
      title={t(texts.title)}
      description={t(texts.description, { name: team.name ?? "" })}
      footer={<FormSubmitFooter formId={formId} onCancel={onClose} submitting={busy} disabled={!ready} submitLabel={label} />}
    >
      {ready ? (
        <>
          {offersCreate && !runner.partlyDone ? (
            <Tabs
              className="mb-4"
              tabs={[
                { id: "existing", label: t("existingEmployeeTab") },
                { id: "create", label: t("createNewTab") },
              ]}
              activeTab={mode}
              onTabChange={(id) => setMode(id as Mode)}
            />
          ) : null}
          {creating ? (
            <NewPersonForm formId={formId} form={person} data={data} team={team} headMode={headMode} onSubmit={() => void saveNew()} />
          ) : (
            <ExistingChoiceFields formId={formId} form={choice} data={data} team={team} headMode={headMode} offered={offered} existingTeams={existingTeams} onSubmit={() => void saveChoice()} />
          )}
        </>
      ) : (
        <StructureReadState data={data} />
      )}
    </Modal>
  );
}
