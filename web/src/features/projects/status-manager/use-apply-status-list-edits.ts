// Turns each report of the status manager into service requests: the kind's
// edit right is checked first, the requests of one report go out together,
// and each failure has its own toast. The returned promise settles only once
// the kind's lists have been read again, so a caller that holds its editor
// back until then never computes a second edit against a stale list.
import { useQueryClient } from "@tanstack/react-query";
import { useCallback, useRef } from "react";
import { useTranslation } from "react-i18next";

import type { WorkStatus } from "../../../api/records/work";
import {
  milestoneStatusKeys,
  projectStatusKeys,
  subtaskStatusKeys,
  taskStatusKeys,
  useCreateMilestoneStatus,
  useCreateProjectStatus,
  useCreateSubtaskStatus,
  useCreateTaskStatus,
  useDeleteMilestoneStatus,
  useDeleteProjectStatus,
  useDeleteSubtaskStatus,
  useDeleteTaskStatus,
  useUpdateMilestoneStatus,
  useUpdateProjectStatus,
  useUpdateSubtaskStatus,
  useUpdateTaskStatus,
} from "../../../api/resources/work/work-statuses";
import { usePermissions } from "../../../domains/people/permissions/use-permissions";
import {
  applyStatusListEdits,
  STATUS_KIND_ENTITY,
  STATUS_KIND_RIGHT,
  type StatusEntity,
  type StatusKind,
} from "./status-list-edits";
import { toast } from "../../../ui/toast/toast-store";

export type StatusListsBefore = Readonly<Record<StatusKind, readonly WorkStatus[]>>;

const FAILURE_TOASTS: Readonly<Record<StatusEntity, { delete: string; update: string; create: string }>> = {
  project: { delete: "failedToDeleteStatusToast", update: "failedToUpdateStatusGenericToast", create: "failedToCreateStatusToast" },
  task: { delete: "failedToDeleteTaskStatusToast", update: "failedToUpdateTaskStatusToast", create: "failedToCreateTaskStatusToast" },
  milestone: {
    delete: "failedToDeleteMilestoneStatusToast",
    update: "failedToUpdateMilestoneStatusToast",
    create: "failedToCreateMilestoneStatusToast",
  },
  subtask: { delete: "failedToDeleteSubtaskStatusToast", update: "failedToUpdateSubtaskStatusToast", create: "failedToCreateSubtaskStatusToast" },
};

const ROOT_KEYS: Readonly<Record<StatusEntity, readonly string[]>> = {
  project: projectStatusKeys.all,
  task: taskStatusKeys.all,
  milestone: milestoneStatusKeys.all,
  subtask: subtaskStatusKeys.all,
};

export function useApplyStatusListEdits(before: StatusListsBefore) {
  const { t } = useTranslation("projects");
  const permissions = usePermissions();
  const queryClient = useQueryClient();
  const latestBefore = useRef(before);
  latestBefore.current = before;

  const project = { create: useCreateProjectStatus(), update: useUpdateProjectStatus(), remove: useDeleteProjectStatus() };
  const task = { create: useCreateTaskStatus(), update: useUpdateTaskStatus(), remove: useDeleteTaskStatus() };
  const milestone = { create: useCreateMilestoneStatus(), update: useUpdateMilestoneStatus(), remove: useDeleteMilestoneStatus() };
  const subtask = { create: useCreateSubtaskStatus(), update: useUpdateSubtaskStatus(), remove: useDeleteSubtaskStatus() };
  const mutations = { project, task, milestone, subtask };
  const latestMutations = useRef(mutations);
  latestMutations.current = mutations;

  return useCallback(
    async (kind: StatusKind, edited: WorkStatus[]): Promise<void> => {
      if (!permissions.hasEditAny(STATUS_KIND_RIGHT[kind])) return;
      const entity = STATUS_KIND_ENTITY[kind];
      const { deletes, updates, creates } = applyStatusListEdits(kind, edited, latestBefore.current[kind]);
      const calls = deletes.length + updates.length + creates.length;
      if (calls === 0) return;
      const { create, update, remove } = latestMutations.current[entity];
      const texts = FAILURE_TOASTS[entity];
      const failed = (key: string) => () => {
        toast.error(t(key));
      };
      await Promise.all([
        ...deletes.map((id) => remove.mutateAsync(id).then(undefined, failed(texts.delete))),
        ...updates.map(({ id, body }) => update.mutateAsync({ id, data: body }).then(undefined, failed(texts.update))),
        ...creates.map((body) => create.mutateAsync(body).then(undefined, failed(texts.create))),
      ]);
      // Read the lists again whatever succeeded, and wait for the answer.
      await queryClient.invalidateQueries({ queryKey: ROOT_KEYS[entity] });
    },
    [permissions, queryClient, t],
  );
}
