// A project moved to another status from the board: the target is found by
// name among all project statuses, a client's own decision is confirmed
// first, and the project is patched with the target's id.
import { useTranslation } from "react-i18next";

import { ApiError } from "../../api/api-error";
import { entityId } from "../../api/records/identity";
import type { WorkStatus } from "../../api/records/work";
import { useUpdateProject } from "../../api/resources/work/projects";
import { archivedClientLockMessage } from "../../domains/people/approval-gate/archived-client-lock";
import { useClientDecisionGuard } from "./client-decision-guard";
import type { ProjectGroup } from "../../domains/projects/proposal-pipeline";
import { toast } from "../../ui/toast/toast-store";

const messageOf = (error: unknown) => (error instanceof ApiError || error instanceof Error ? error.message : "");

export function useMoveProject(statuses: readonly WorkStatus[], group: ProjectGroup, mayManage: boolean) {
  const { t } = useTranslation("projects");
  const update = useUpdateProject();
  const { guard, confirmDialog } = useClientDecisionGuard();

  const move = (projectId: string, _from: string, to: string) => {
    if (!mayManage) return;
    const target = statuses.find((s) => s.name === to);
    if (!target) {
      console.error(
        "[Projects] Target status not found:",
        to,
        statuses.map((s) => s.name),
      );
      toast.error(t("statusNotFoundToast", { name: to, defaultValue: 'Status "{{name}}" not found' }));
      return;
    }
    guard(to, () =>
      update.mutateAsync({ id: projectId, data: { status_id: entityId(target) } }).catch((error: unknown) => {
        console.error("[Projects] Status transition failed:", error);
        const fallback =
          group === "proposals"
            ? t("failedToUpdateProposalStatus", { defaultValue: "Failed to update proposal status" })
            : t("failedToUpdateProjectStatus", { defaultValue: "Failed to update project status" });
        toast.error(archivedClientLockMessage(error) || messageOf(error) || fallback);
      }),
    );
  };

  return { move, confirmDialog };
}
