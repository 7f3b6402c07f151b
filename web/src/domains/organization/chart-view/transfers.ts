// The open transfer requests the chart shows: the requests where the user
// approves and where the user asked, once each, and for each person how many
// of them wait in their approval chain. Pure.
import { reportingChain } from "../../people/selects/org-hierarchy";
import { idOf } from "../../people/selects/org-records";
import type { TransferRecord, ViewDepartment, ViewEmployee, ViewTeam } from "./view-records";

const OPEN = new Set(["pending", "awaiting_target"]);

function listOf(answer: unknown): TransferRecord[] {
  if (Array.isArray(answer)) return answer as TransferRecord[];
  const data = (answer as { data?: unknown } | null | undefined)?.data;
  return Array.isArray(data) ? (data as TransferRecord[]) : [];
}

export function activeTransfers(approver: unknown, requester: unknown): TransferRecord[] {
  const seen = new Set<string>();
  const out: TransferRecord[] = [];
  for (const request of [...listOf(approver), ...listOf(requester)]) {
    const id = idOf(request);
    if (id && seen.has(id)) continue;
    if (id) seen.add(id);
    if (OPEN.has(request.status ?? "")) out.push(request);
  }
  return out;
}

export function pendingTransferByEmployee(requests: readonly TransferRecord[]): Map<string, TransferRecord> {
  const out = new Map<string, TransferRecord>();
  for (const request of requests) {
    const employee = request.employee_id;
    if (employee && !out.has(employee)) out.set(employee, request);
  }
  return out;
}

export function pendingActionCounts(
  requests: readonly TransferRecord[],
  employees: readonly ViewEmployee[],
  departments: readonly ViewDepartment[],
  teams: readonly ViewTeam[],
): Map<string, number> {
  const counts = new Map<string, number>();
  for (const request of requests) {
    const approvers = new Set<string>();
    if (request.employee_id) for (const id of reportingChain(request.employee_id, employees, departments, teams)) approvers.add(id);
    const target = teams.find((t) => idOf(t) === request.target_team_id);
    if (target?.manager_id) {
      approvers.add(target.manager_id);
      for (const id of reportingChain(target.manager_id, employees, departments, teams)) approvers.add(id);
    }
    for (const id of approvers) counts.set(id, (counts.get(id) ?? 0) + 1);
  }
  return counts;
}
