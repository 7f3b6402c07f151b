// The card buttons' clicks, caught once for the whole chart: each is checked
// against the user's rights in the clicked card's scope and then opens the
// one dialog that carries it out. A refused click tells the user and sends
// nothing.
import { useMemo, useState, type MouseEvent } from "react";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router";

import { idText } from "../../../api/records/identity";
import { useActiveTransferRequests } from "../../../api/resources/people/transfer-requests";
import type { Department, Employee, Team } from "../../../api/records/people";
import { toast } from "../../../ui/toast/toast-store";
import { useAiEmployeeActions } from "../../ai-employees/actions/use-ai-employee-actions";
import type { PermissionChecks } from "../../people/permissions/permission-checks";
import { idOf } from "../../people/selects/org-records";
import { useMemberChangeDialogs } from "../../people/team-members/member-change-host";
import type { MemberAction } from "../../people/team-members/member-action-matrix";
import { mayRunAction } from "./card-permissions";
import { activeTransfers, pendingTransferByEmployee } from "./transfers";
import type { TransferRecord } from "./view-records";

export type ChartSlot =
  | { kind: "edit-dept" | "delete-dept"; department: Department }
  | { kind: "add-team"; departmentId: string }
  | { kind: "manager" | "edit-team" | "add-member" | "delete-team"; team: Team }
  | { kind: "transfer"; sourceTeamId: string; memberId: string; executive: boolean }
  | { kind: "create-dept" }
  | { kind: "pending-transfer"; transfer: TransferRecord }
  | null;

const MEMBER_ACTIONS: Readonly<Record<string, MemberAction>> = {
  "emp-personal-details": "details",
  "emp-performance": "performance",
  "emp-edit-details": "edit",
  "emp-change-role": "role",
  "emp-change-comp": "compensation",
  "emp-change-seniority": "seniority",
  "emp-change-reporting": "reporting",
  "emp-permissions": "permissions",
  "emp-remove": "remove",
};

export const APPROVALS_TRANSFERS = "/approvals?tab=transfers";

export type ChartActionInput = {
  departments: readonly Department[];
  teams: readonly Team[];
  employees: readonly Employee[];
  checks: PermissionChecks;
  // The card's own grants, from the same rules that chose its buttons.
  cardGrants: (employeeId: string) => Readonly<Record<string, boolean>> | undefined;
};

export function useChartActions({ departments, teams, employees, checks, cardGrants }: ChartActionInput) {
  const { t } = useTranslation(["organization", "common"]);
  const navigate = useNavigate();
  const [slot, setSlot] = useState<ChartSlot>(null);
  const [memberTeamId, setMemberTeamId] = useState("");
  const members = useMemberChangeDialogs();
  // The same queries the cards' chips come from, so the chip opens the very
  // request it stands for.
  const { approver, requester } = useActiveTransferRequests();
  const pendingTransfers = useMemo(() => pendingTransferByEmployee(activeTransfers(approver.data, requester.data)), [approver.data, requester.data]);
  const ai = useAiEmployeeActions({
    employees: employees as never,
    teams: teams as never,
    departments: departments as never,
    onDetails: (subject) => members.openDetails(employees.find((e) => idOf(e) === subject.id) ?? subject),
    onPerformance: (subject) => members.openPerformance(employees.find((e) => idOf(e) === subject.id) ?? subject),
  });

  const run = (action: string, ids: { deptId: string; teamId: string; empId: string }) => {
    const employee = ids.empId ? employees.find((e) => idOf(e) === ids.empId) : undefined;
    if (employee?.kind === "ai") {
      ai.runNodeAction(action, { id: ids.empId, name: employee.name });
      return;
    }
    const team = ids.teamId ? teams.find((x) => idOf(x) === ids.teamId) : undefined;
    if (action === "team-hire-ai" || action === "team-hire-ai-executive") {
      ai.hire(ids.teamId || null, idText(team?.department_id) || ids.deptId || null, { executive: action === "team-hire-ai-executive" });
      return;
    }
    const scope = employee
      ? { teamId: idText(employee.team_id) || ids.teamId || null, departmentId: idText(employee.department_id) || null }
      : team
        ? { teamId: ids.teamId, departmentId: idText(team.department_id) || ids.deptId || null }
        : { teamId: null, departmentId: ids.deptId || null };
    const cardRefuses = employee && cardGrants(ids.empId)?.[action] === false;
    if (!mayRunAction(checks, action, scope) || cardRefuses) {
      toast.error(t("common:noPermissionAction"));
      return;
    }
    const department = departments.find((d) => idOf(d) === ids.deptId);
    if (action === "emp-pending-actions") {
      navigate(APPROVALS_TRANSFERS);
      return;
    }
    if (action === "emp-pending-transfer") {
      const transfer = pendingTransfers.get(ids.empId);
      if (transfer) setSlot({ kind: "pending-transfer", transfer });
      return;
    }
    if ((action === "edit-dept" || action === "delete-dept") && department) return setSlot({ kind: action, department });
    if (action === "add-team" && ids.deptId) return setSlot({ kind: "add-team", departmentId: ids.deptId });
    if ((action === "change-dept-head" || action === "change-team-manager") && team) return setSlot({ kind: "manager", team });
    if ((action === "edit-team" || action === "add-member" || action === "delete-team") && team) return setSlot({ kind: action, team });
    if (!employee) return;
    if (action === "emp-transfer" && ids.teamId) {
      return setSlot({ kind: "transfer", sourceTeamId: ids.teamId, memberId: ids.empId, executive: Boolean(team?.is_executive_team) });
    }
    const memberAction = MEMBER_ACTIONS[action];
    if (!memberAction) return;
    setMemberTeamId(ids.teamId);
    members.openersFor(employee)[memberAction]?.();
  };

  // Runs in the capture phase, before the canvas sees the click, so a
  // button never also selects its card.
  const onClickCapture = (event: MouseEvent<HTMLElement>) => {
    const target = event.target instanceof Element ? event.target.closest<HTMLElement>(".org-chart-action-btn[data-action]") : null;
    if (!target) return;
    event.stopPropagation();
    event.preventDefault();
    const { action = "", deptId = "", teamId = "", empId = "" } = target.dataset;
    run(action, { deptId, teamId, empId });
  };

  return {
    slot,
    openCreateDepartment: () => setSlot({ kind: "create-dept" }),
    close: () => setSlot(null),
    members,
    memberTeamId,
    ai,
    onClickCapture,
  };
}

export type ChartActions = ReturnType<typeof useChartActions>;
