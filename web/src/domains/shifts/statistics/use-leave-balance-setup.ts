// Gives an employee without a balance record for the year one made from the
// leave types' yearly allowances, once per employee while the dialog is
// open. The page's list of the year's records may lack a record that exists
// (a list read before it was made, or cut short), so the service is asked
// for this employee's record first and a new one is sent only when there is
// none: a record made twice would split the employee's balances.
import { useQueryClient } from "@tanstack/react-query";
import { useEffect, useRef, useState } from "react";

import { idText } from "../../../api/records/identity";
import { leaveBalanceKeys, leaveBalancesApi, useCreateLeaveBalance } from "../../../api/resources/time/leave";
import { markStale } from "../../../api/resources/query-factories";
import { buildLeaveBalances, listOf, type EmployeeLeaveBalances } from "../page-records";
import { newLeaveBalance } from "./leave-balances";

export type LeaveBalanceSetupInput = {
  employeeId: string;
  year: number;
  hasRecord: boolean;
  mayCreate: boolean;
  leaveTypes: ReadonlyMap<string, Record<string, unknown>>;
};

export function useLeaveBalanceSetup({ employeeId, year, hasRecord, mayCreate, leaveTypes }: LeaveBalanceSetupInput) {
  const queryClient = useQueryClient();
  const create = useCreateLeaveBalance();
  const tried = useRef(new Set<string>());
  const [creating, setCreating] = useState(false);
  const [found, setFound] = useState<ReadonlyMap<string, EmployeeLeaveBalances>>(new Map());
  const createRecord = create.mutateAsync;

  useEffect(() => {
    if (!employeeId || hasRecord || found.has(employeeId) || creating || !mayCreate || tried.current.has(employeeId)) return;
    const body = newLeaveBalance(employeeId, year, leaveTypes);
    if (!body) return;
    tried.current.add(employeeId);
    setCreating(true);
    void (async () => {
      try {
        const stored = listOf(await leaveBalancesApi.getAll({ employee_id: employeeId, year })).find((r) => idText(r.employee_id) === employeeId && String(r.year) === String(year));
        if (stored) {
          const record = buildLeaveBalances([stored]).leaveBalanceRawByEmployee.get(employeeId);
          if (record) setFound((map) => new Map(map).set(employeeId, record));
          void markStale(queryClient, [leaveBalanceKeys.all]);
          return;
        }
        await createRecord(body);
      } catch {
        // Left silent: the empty state stays and no second attempt is made.
      } finally {
        setCreating(false);
      }
    })();
  }, [employeeId, year, hasRecord, found, creating, mayCreate, leaveTypes, createRecord, queryClient]);

  return { creating, found: found.get(employeeId) };
}
