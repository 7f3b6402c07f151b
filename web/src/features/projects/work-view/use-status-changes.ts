// Runs the status changes of the work view: each plan's steps one after
// another (a step's requests side by side), its toasts as they come, and
// the first failure ends it with the plan's failure text. A completed
// milestone with open work waits for the decision dialog. Each change is
// planned on the lists it cascades into as the page's cache holds them once
// they are there (cascade-lists.ts): a card dropped on a slow machine or
// line, before they had arrived, waits for them, and a list that could not
// be read fails the change, with the plan's failure text, before anything
// is sent.
import i18next from "i18next";
import { useMutation, useQueryClient } from "@tanstack/react-query";
import { useState } from "react";

import { entityId, idText } from "../../../api/records/identity";
import type { Subtask, Task } from "../../../api/records/work";
import { useUpdateMilestone } from "../../../api/resources/work/milestones";
import { useUpdateSubtask } from "../../../api/resources/work/subtasks";
import { useUpdateTask } from "../../../api/resources/work/tasks";
import { archivedClientLockMessage } from "../../../domains/people/approval-gate/archived-client-lock";
import { toast } from "../../../ui/toast/toast-store";
import { milestoneTaskIds, readCascadeInput, type CascadeScope } from "./cascade-lists";
import {
  planDecision,
  planMilestoneStatusChange,
  planSubtaskStatusChange,
  planTaskStatusChange,
  type CascadeFailure,
  type CascadeInput,
  type CascadePlan,
  type ChosenStatus,
  type PendingDecision,
  type WorkRequest,
} from "./status-cascade";

const FAILURE_TEXTS: Record<CascadeFailure, [key: string, english: string]> = {
  status: ["projects:failedToUpdateStatusToast", "Failed to update status"],
  milestone: ["projects:failedToUpdateMilestoneStatusToast", "Failed to update milestone status"],
  statuses: ["projects:failedToUpdateStatusesToast", "Failed to update statuses"],
};

export function failureText(failure: CascadeFailure, error: unknown): string {
  const [key, english] = FAILURE_TEXTS[failure];
  const fallback = i18next.t(key, { defaultValue: english });
  return failure === "status" ? (archivedClientLockMessage(error) ?? fallback) : fallback;
}

export type StatusChanges = {
  changeTaskStatus: (task: Task, status: ChosenStatus) => Promise<void>;
  changeSubtaskStatus: (subtask: Subtask, status: ChosenStatus) => Promise<void>;
  changeMilestoneStatus: (milestoneId: string, status: ChosenStatus) => Promise<void>;
  decision: PendingDecision | null;
  decide: (completeAll: boolean) => Promise<void>;
  dropDecision: () => void;
};

type StatusChange =
  | { kind: "task"; task: Task; status: ChosenStatus }
  | { kind: "subtask"; subtask: Subtask; status: ChosenStatus }
  | { kind: "milestone"; milestoneId: string; status: ChosenStatus }
  | { kind: "decision"; decision: PendingDecision; completeAll: boolean };

const READ_FAILURES: Record<StatusChange["kind"], CascadeFailure> = { task: "status", subtask: "status", milestone: "milestone", decision: "statuses" };

function concernedTasks(change: StatusChange, scope: CascadeScope): string[] {
  switch (change.kind) {
    case "task":
      return [entityId(change.task)];
    case "subtask": {
      const parent = idText(change.subtask.task_id);
      return parent ? [parent] : [];
    }
    case "milestone":
      return milestoneTaskIds(scope.tasks, change.milestoneId);
    case "decision":
      return milestoneTaskIds(scope.tasks, change.decision.milestoneId);
  }
}

function sendsNothing(change: StatusChange, scope: CascadeScope): boolean {
  if (change.kind === "milestone") return scope.readOnlyMilestones;
  return change.kind !== "decision" && scope.readOnly;
}

export function useStatusChanges(scope: CascadeScope): StatusChanges {
  const client = useQueryClient();
  const task = useUpdateTask();
  const subtask = useUpdateSubtask();
  const milestone = useUpdateMilestone();
  const [decision, setDecision] = useState<PendingDecision | null>(null);

  const send = (r: WorkRequest) => {
    const hook = r.kind === "task" ? task : r.kind === "subtask" ? subtask : milestone;
    return hook.mutateAsync({ id: r.id, data: r.data });
  };

  const run = async (plan: CascadePlan) => {
    try {
      for (const step of plan.steps) {
        if ("toast" in step) toast.success(i18next.t(step.toast.key, { defaultValue: step.toast.english }));
        else await Promise.all(step.requests.map(send));
      }
    } catch (error) {
      toast.error(failureText(plan.failure, error));
    }
  };

  // A mutation, not the view's state, holds a change from the user's choice
  // to its last request: one asked for before its lists have arrived is sent
  // once they have, whatever the user has gone on to by then. It settles
  // with the question to ask, if any.
  const changes = useMutation<PendingDecision | null, Error, { change: StatusChange; scope: CascadeScope }>({
    mutationFn: async ({ change, scope: asked }) => {
      if (sendsNothing(change, asked)) return null;
      let input: CascadeInput;
      try {
        input = await readCascadeInput(client, asked, concernedTasks(change, asked));
      } catch (error) {
        toast.error(failureText(READ_FAILURES[change.kind], error));
        return null;
      }
      switch (change.kind) {
        case "task":
          await run(planTaskStatusChange(input, change.task, change.status));
          return null;
        case "subtask":
          await run(planSubtaskStatusChange(input, change.subtask, change.status));
          return null;
        case "milestone": {
          const planned = planMilestoneStatusChange(input, change.milestoneId, change.status);
          if (planned.kind === "decide") return planned.decision;
          await run(planned.plan);
          return null;
        }
        case "decision":
          await run(planDecision(input, change.decision, change.completeAll));
          return null;
      }
    },
  });
  const ask = (change: StatusChange) =>
    changes.mutateAsync({ change, scope }).then((question) => {
      if (question) setDecision(question);
    });

  return {
    changeTaskStatus: (t, status) => ask({ kind: "task", task: t, status }),
    changeSubtaskStatus: (s, status) => ask({ kind: "subtask", subtask: s, status }),
    changeMilestoneStatus: (milestoneId, status) => ask({ kind: "milestone", milestoneId, status }),
    decision,
    decide: async (completeAll) => {
      if (!decision) return;
      setDecision(null);
      await ask({ kind: "decision", decision, completeAll });
    },
    dropDecision: () => setDecision(null),
  };
}
