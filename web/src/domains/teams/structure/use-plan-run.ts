// Runs a dialog's plan of requests and remembers, between a failure and the
// retry, what the plan already created, so the retry sends only the missing
// steps with those ids. One press runs one plan however fast the second
// press comes; every cache the structure dialogs touch is marked stale once
// any step has gone through, failed run or not.
import { useQueryClient } from "@tanstack/react-query";
import { useCallback, useRef, useState } from "react";

import { apiClient } from "../../../api/client";
import { departmentKeys, employeeKeys, teamKeys } from "../../../api/resources/people/organisation";
import { markStale } from "../../../api/resources/query-factories";
import { useSingleRun } from "../../../lib/use-single-run";
import { NO_PROGRESS, runPlan, type PlanClient, type PlanOutcome, type PlanProgress, type RequestPlan } from "../../../lib/request-plan";

export const sendPlanRequest: PlanClient = (request) => {
  switch (request.method) {
    case "POST":
      return apiClient.post(request.path, request.body);
    case "PATCH":
      return apiClient.patch(request.path, request.body);
    case "PUT":
      return apiClient.put(request.path, request.body);
    case "DELETE":
      return apiClient.delete(request.path);
  }
};

const STRUCTURE_KEYS = [teamKeys.all, employeeKeys.all, departmentKeys.all];

export type PlanRun = {
  run: (plan: RequestPlan) => Promise<PlanOutcome | null>;
  running: boolean;
  /** Something was created or changed by a run that then failed. */
  partlyDone: boolean;
  forget: () => void;
};

export function usePlanRun(client: PlanClient = sendPlanRequest): PlanRun {
  const queryClient = useQueryClient();
  const progress = useRef<PlanProgress>(NO_PROGRESS);
  const { running, run: once } = useSingleRun();
  const [partlyDone, setPartlyDone] = useState(false);

  const run = useCallback(
    async (plan: RequestPlan) => {
      const outcome = await once(async () => {
        const outcome = await runPlan(plan, client, progress.current);
        progress.current = outcome.ok ? NO_PROGRESS : outcome.progress;
        setPartlyDone(!outcome.ok && outcome.progress.done.length > 0);
        if (outcome.ok || outcome.progress.done.length > 0) void markStale(queryClient, STRUCTURE_KEYS);
        return outcome;
      });
      return outcome ?? null;
    },
    [client, queryClient, once],
  );

  const forget = useCallback(() => {
    progress.current = NO_PROGRESS;
    setPartlyDone(false);
  }, []);

  return { run, running, partlyDone, forget };
}
