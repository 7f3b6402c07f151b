// `ChangeReportingDialog`: whom a member reports to. Only managers that keep
// the derived department hierarchy free of loops are offered, and a leader's
// choice that would close a circle between departments is refused. "No one"
// is sent as null, directly and in an approval request alike.
import { AlertTriangle } from "lucide-react";
import { useEffect, useMemo, useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";

import { entityId, idText } from "../../../api/records/identity";
import { useUpdateEmployee } from "../../../api/resources/people/organisation";
import { useRoles } from "../../../api/resources/people/roles";
import { FormDialog } from "../../../ui/dialogs/form-dialog";
import { toast } from "../../../ui/toast/toast-store";
import { MemberField } from "../add-member/member-field";
import { useApprovalGate } from "../approval-gate/use-approval-gate";
import { EmployeePicker } from "../selects/employee-picker";
import type { OrgDepartment, OrgEmployee, OrgTeam } from "../selects/org-records";
import { employeeEndpoint } from "./member-change-rules";
import { isLeader, reportingCandidates, reportingClosesCycle, type ReportingDepartment, type ReportingMember } from "./reporting-rules";
import { useGatedChange } from "./use-gated-change";

export type ChangeReportingDialogProps = {
  open: boolean;
  onClose: () => void;
  member: ReportingMember & { access_level?: number | string | null };
  allEmployees: readonly OrgEmployee[];
  allTeams: readonly OrgTeam[];
  allDepartments: readonly (OrgDepartment & ReportingDepartment)[];
};

export function ChangeReportingDialog({ open, onClose, member, allEmployees, allTeams, allDepartments }: ChangeReportingDialogProps) {
  const { t } = useTranslation("team");
  const gate = useApprovalGate({ entityType: "employee", action: "change_reporting" });
  const { submit, busy } = useGatedChange(gate, onClose);
  const update = useUpdateEmployee();
  const roles = useRoles(undefined, { enabled: open });
  const [managerId, setManagerId] = useState(() => idText(member.reports_to));

  useEffect(() => {
    if (open) setManagerId(idText(member.reports_to));
  }, [open, member]);

  const lists = useMemo(() => ({ employees: allEmployees, teams: allTeams, departments: allDepartments }), [allEmployees, allTeams, allDepartments]);
  const candidates = useMemo(() => reportingCandidates(member, allEmployees, lists), [member, allEmployees, lists]);
  const leader = isLeader(member);
  const cycle = reportingClosesCycle(member, managerId, lists);
  const current = allEmployees.find((e) => entityId(e) === idText(member.reports_to));
  const id = entityId(member);

  const onSubmit = (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    if (cycle) return;
    if (gate.band !== "hidden" && !leader && !managerId) {
      toast.error(t("pleaseSelectWhoThisMemberReportsToToast"));
      return;
    }
    const body = { reports_to: managerId || null };
    void submit({
      entityId: id,
      payload: body,
      targetEndpoint: employeeEndpoint(id),
      send: () => update.mutateAsync({ id, data: body }),
      successText: t("reportingLineUpdatedToast"),
      failureText: () => t("failedToUpdateReportingLineToast"),
    });
  };

  return (
    <FormDialog
      open={open}
      onClose={onClose}
      title={t("dialogChangeReportingTitle")}
      description={t("changeReportingDesc", { name: member.name ?? "" })}
      size="md"
      formId="change-reporting-form"
      formClassName="flex flex-col gap-4"
      onSubmit={onSubmit}
      submitting={busy}
      submitDisabled={cycle}
      submittingLabel={t("savingLoading")}
      submitLabel={gate.requiresApproval ? gate.requestLabel : t("updateReportingBtn")}
    >
      {current ? (
        <p className="text-sm text-muted-foreground">
          {t("currentlyReportsTo")}: <span className="font-medium text-foreground">{current.name || current.email}</span>
        </p>
      ) : null}
      {leader ? (
        <p className="rounded-md border border-amber-500/40 bg-amber-500/10 p-3 text-sm text-amber-700 dark:text-amber-300">
          {t("changeReportingWarning", { role: member.is_department_head ? t("aDeptHead") : t("anExecutive") })}
        </p>
      ) : null}
      <MemberField label={t("reportsToLabel")}>
        <EmployeePicker
          employees={candidates}
          departments={allDepartments}
          teams={allTeams}
          roles={roles.data ?? []}
          value={managerId}
          onChange={setManagerId}
          label={t("reportsToLabel")}
          placeholder={leader ? t("noOneToplevelOption") : t("selectOption")}
          noneOption={leader ? { label: t("noOneToplevelOption"), value: "" } : undefined}
        />
      </MemberField>
      {cycle ? (
        <div role="alert" className="flex gap-2 rounded-md border border-destructive/40 bg-destructive/10 p-3 text-sm text-destructive">
          <AlertTriangle aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0" />
          <div>
            <p className="font-semibold">{t("circularDepartmentDependencyWarning")}</p>
            <p className="whitespace-pre-line">{t("circularHierarchyHint")}</p>
          </div>
        </div>
      ) : null}
    </FormDialog>
  );
}
