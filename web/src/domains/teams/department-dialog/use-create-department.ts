// The submit of the create department dialog: refuse in band `hidden`, file
// one approval request holding the whole change in band `request`, else run
// the create plan. A failure names the step that failed and keeps what was
// made, so the next press runs only the steps still missing; the progress
// lives as long as the dialog is open. One press sends one run.
import { useQueryClient } from "@tanstack/react-query";
import { useCallback, useRef } from "react";
import { useTranslation } from "react-i18next";

import { apiClient } from "../../../api/client";
import { departmentKeys, employeeKeys, teamKeys, teamsApi } from "../../../api/resources/people/organisation";
import { markStale } from "../../../api/resources/query-factories";
import { formatMoney } from "../../../lib/money-format";
import { useSingleRun } from "../../../lib/use-single-run";
import type { PlanClient, PlanProgress } from "../../../lib/request-plan";
import { toast } from "../../../ui/toast/toast-store";
import { aiErrorMessageKey } from "../../ai-employees/ai-errors";
import type { ApprovalGate } from "../../people/approval-gate/use-approval-gate";
import { CREATE_TARGET, createApprovalPayload, executiveTeamId, runDepartmentCreate, type CreateInput, type CreateStep } from "./department-plan";
import { belowMinimum } from "./department-rules";

const planClient: PlanClient = ({ method, path, body }) => {
  if (method === "POST") return apiClient.post(path, body);
  if (method === "PATCH") return apiClient.patch(path, body);
  if (method === "PUT") return apiClient.put(path, body);
  return apiClient.delete(path);
};

const findExecutiveTeam = async (departmentId: string) => executiveTeamId(await teamsApi.getAll({ department_id: departmentId }));

export const STEP_LABEL_KEYS: Record<CreateStep, string> = {
  department: "createStepDepartment",
  headReportsTo: "createStepHeadReportsTo",
  executiveTeam: "createStepExecutiveTeam",
  newHead: "createStepNewHead",
  teamManager: "createStepHeadFlags",
  departmentHead: "createStepHeadFlags",
  headFlag: "createStepHeadFlags",
};

export type CreateSubmit = { input: CreateInput; newHeadValid: boolean; minimum: number | null };

export function useCreateDepartment(gate: ApprovalGate, onClose: () => void) {
  const { t } = useTranslation(["department", "common", "team"]);
  const queryClient = useQueryClient();
  const { running: submitting, run, isRunning } = useSingleRun();
  const progress = useRef<PlanProgress | undefined>(undefined);

  const reset = useCallback(() => {
    progress.current = undefined;
  }, []);

  const submit = useCallback(
    async ({ input, newHeadValid, minimum }: CreateSubmit) => {
      if (gate.band === "hidden") {
        toast.error(t("common:noPermission"));
        return;
      }
      if (isRunning()) return;
      if (input.mode === "create") {
        if (!newHeadValid) {
          toast.error(t("pleaseFillInAllRequiredFieldsForTheNewEmployeeToas"));
          return;
        }
        if (belowMinimum(input.newHead.base_salary, minimum)) {
          toast.error(t("compensationBelowRoleDefaultToast", { value: formatMoney(minimum ?? 0, input.currency) }));
          return;
        }
      }
      await run(async () => {
        if (gate.requiresApproval) {
          // A request that could not be filed keeps the dialog and its values.
          const filed = await gate.requestApproval("new", createApprovalPayload(input.values, input.mode, input.existingReportsTo, input.newHead), CREATE_TARGET);
          if (filed) onClose();
          return;
        }
        const outcome = await runDepartmentCreate(input, planClient, findExecutiveTeam, progress.current);
        progress.current = outcome.progress;
        if (outcome.progress.done.length > 0) void markStale(queryClient, [departmentKeys.all, teamKeys.all, employeeKeys.all]);
        if (!outcome.ok) {
          const key = aiErrorMessageKey(outcome.error);
          const reason = key ? t(key) : outcome.error instanceof Error && outcome.error.message ? outcome.error.message : t("failedToCreateDepartmentToast");
          const step = t(STEP_LABEL_KEYS[outcome.failedStep as CreateStep] ?? "createStepDepartment");
          toast.error(reason, t("createStoppedAtStep", { step }));
          return;
        }
        if (outcome.noExecutiveTeam) toast.warning(t("departmentCreatedWithoutHeadToast"));
        else toast.success(t("departmentCreatedSuccessfullyToast"));
        progress.current = undefined;
        onClose();
      });
    },
    [gate, onClose, queryClient, t, run, isRunning],
  );

  return { submit, reset, submitting, busy: submitting || gate.isPending };
}
