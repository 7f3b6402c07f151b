// `AddTeamMemberDialog`: puts a person into a team, either an employee
// waiting in the unassigned department or a new account made in the team,
// and fixes whom they report to. Where the approval rules ask for it, it
// files an approval request instead. Opened by the team page, the team
// members dialog and the organisation chart; it reports back only by
// closing and by the caches its changes mark stale.
import { zodResolver } from "@hookform/resolvers/zod";
import { useRef, useState } from "react";
import { useForm } from "react-hook-form";
import { useTranslation } from "react-i18next";

import { useUpdateEmployee, useAddTeamMember } from "../../../api/resources/people/organisation";
import { formatMoney } from "../../../lib/money-format";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { Tabs } from "../../../ui/frame/tabs";
import { toast } from "../../../ui/toast/toast-store";
import { useApprovalGate } from "../approval-gate/use-approval-gate";
import {
  assignBody,
  assignDefaults,
  assignProblem,
  createBody,
  createDefaults,
  createProblem,
  roleMinimumPay,
  teamMemberAssignSchema,
  teamMemberCreateSchema,
  type TeamMemberAssignValues,
  type TeamMemberCreateValues,
} from "./add-member-rules";
import { AssignMemberForm } from "./assign-member-form";
import { CreateMemberForm } from "./create-member-form";
import { MemberCredentialsDialog } from "./member-credentials-dialog";
import { roleOf } from "./person-fields";
import { useAddMemberData, type AddMemberData } from "./use-add-member-data";

export type AddTeamMemberDialogProps = {
  open: boolean;
  onClose: () => void;
  teamId: string;
  departmentId?: string | null;
  managerId?: string | null;
  isExecutiveTeam?: boolean;
};

export function AddTeamMemberDialog(props: AddTeamMemberDialogProps) {
  if (!props.open) return null;
  return <AddMemberLoaded {...props} />;
}

// A new count of waiting employees, currency or manager starts the dialog
// afresh: the first tab follows whether anyone waits, and both forms reset.
function AddMemberLoaded(props: AddTeamMemberDialogProps) {
  const { t } = useTranslation("team");
  const data = useAddMemberData();
  if (data.isLoading) {
    return (
      <Modal open onClose={props.onClose} size="lg" title={t(props.isExecutiveTeam ? "dialogAddExecutiveTitle" : "dialogAddTeamMemberTitle")}>
        <LoadingState />
      </Modal>
    );
  }
  return <OpenAddMember key={`${data.candidates.length}|${data.currency}|${props.managerId ?? ""}`} {...props} data={data} />;
}

type Tab = "existing" | "create";
type Credentials = { email: string; password: string };

function OpenAddMember({ onClose, teamId, departmentId, managerId, isExecutiveTeam = false, data }: AddTeamMemberDialogProps & { data: AddMemberData }) {
  const { t } = useTranslation(["team", "common"]);
  const [tab, setTab] = useState<Tab>(data.candidates.length > 0 ? "existing" : "create");
  const [credentials, setCredentials] = useState<Credentials | null>(null);
  const createForm = useForm<TeamMemberCreateValues>({ resolver: zodResolver(teamMemberCreateSchema), defaultValues: createDefaults(managerId) });
  const assignForm = useForm<TeamMemberAssignValues>({ resolver: zodResolver(teamMemberAssignSchema), defaultValues: assignDefaults(managerId) });
  const gate = useApprovalGate({ entityType: "employee", action: "add" });
  const add = useAddTeamMember();
  const assign = useUpdateEmployee();
  // One press sends one request, however fast the second press comes.
  const sending = useRef(false);
  const running = add.isPending || assign.isPending || gate.isPending;
  const target = `POST /teams/${teamId}/members`;

  const guarded = async (send: () => Promise<unknown>) => {
    if (sending.current) return;
    if (gate.band === "hidden") {
      toast.error(t("common:noPermissionAction"));
      return;
    }
    sending.current = true;
    try {
      await send();
    } finally {
      sending.current = false;
    }
  };

  const noManager = () => toast.error(t("pleaseSelectWhoThisMemberReportsToToast"));

  const submitCreate = createForm.handleSubmit((values) =>
    guarded(async () => {
      const minimum = roleMinimumPay(roleOf(data.roles, values.role_id)?.base_salaries, values.salary_type);
      const problem = createProblem(values, isExecutiveTeam, minimum);
      if (problem === "noManager") return noManager();
      if (problem === "belowRoleDefault") {
        toast.error(t("compensationBelowRoleDefaultToast", { value: formatMoney(minimum ?? 0, data.currency) }));
        return;
      }
      const body = createBody(values, data.currency);
      if (gate.requiresApproval) {
        await gate.requestApproval(teamId, body, target);
        onClose();
        return;
      }
      try {
        const created = (await add.mutateAsync({ teamId, data: body })) as { email?: string; generated_password?: string } | undefined;
        toast.success(t("employeeCreatedAndAddedToTeamToast"));
        if (created?.generated_password) setCredentials({ email: created.email || body.email, password: created.generated_password });
        else onClose();
      } catch {
        toast.error(t("failedToCreateEmployeeToast"));
      }
    }),
  );

  const submitAssign = assignForm.handleSubmit((values) =>
    guarded(async () => {
      if (assignProblem(values, isExecutiveTeam)) return noManager();
      if (gate.requiresApproval) {
        await gate.requestApproval(teamId, { employee_id: values.employee_id, reports_to: values.reports_to || null }, target);
        onClose();
        return;
      }
      try {
        await assign.mutateAsync({ id: values.employee_id, data: assignBody(values, teamId, departmentId) });
        toast.success(t("employeeAssignedToTeamToast"));
        onClose();
      } catch {
        toast.error(t("failedToAssignEmployeeToTeamToast"));
      }
    }),
  );

  if (credentials) return <MemberCredentialsDialog email={credentials.email} password={credentials.password} onDone={onClose} />;

  const creating = tab === "create";
  const submitLabel = creating
    ? running ? t("creatingBtn") : gate.requiresApproval ? gate.requestLabel : t("createAndAddBtn")
    : running ? t("assigningBtn") : gate.requiresApproval ? gate.requestLabel : t("assignToTeamBtn");
  const reportsTo = { managerId, isExecutiveTeam };
  return (
    <Modal
      open
      onClose={onClose}
      size="lg"
      title={t(isExecutiveTeam ? "dialogAddExecutiveTitle" : "dialogAddTeamMemberTitle")}
      description={t("dialogAssignAnUnassignedEmployeeOrCreateANewOneDes")}
      footer={
        <>
          <button type="button" className={buttonSecondary} onClick={onClose}>
            {t("common:cancel")}
          </button>
          <button
            type="submit"
            form={creating ? "add-member-create" : "add-member-assign"}
            className={buttonPrimary}
            disabled={running || (!creating && data.candidates.length === 0)}
          >
            {submitLabel}
          </button>
        </>
      }
    >
      <Tabs
        className="mb-4"
        tabs={[
          { id: "existing", label: t("existingEmployeeTab") },
          { id: "create", label: t("createNewTab") },
        ]}
        activeTab={tab}
        onTabChange={(id) => setTab(id as Tab)}
      />
      {creating ? (
        <CreateMemberForm form={createForm} data={data} onSubmit={() => void submitCreate()} reportsTo={reportsTo} />
      ) : (
        <AssignMemberForm form={assignForm} data={data} onSubmit={() => void submitAssign()} reportsTo={reportsTo} />
      )}
    </Modal>
  );
}
