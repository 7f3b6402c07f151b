// Runs the status changes of the work view: each plan's steps one after
// another (a step's requests side by side), its toasts as they come, and
// the first failure ends it with the plan's failure text. A completed
// milestone with open work waits for the decision dialog. A change asked for
// while the lists it cascades into are still on their way (a card dropped on
// a slow machine or line) waits for them: planned at once, it would complete
// a task and leave its open subtasks or its milestone as they were.
import i18next from "i18next";
import { useEffect, useRef, useState } from "react";

import type { Subtask, Task } from "../../../api/records/work";
import { useUpdateMilestone } from "../../../api/resources/work/milestones";
import { useUpdateSubtask } from "../../../api/resources/work/subtasks";
import { useUpdateTask } from "../../../api/resources/work/tasks";
import { archivedClientLockMessage } from "../../../domains/people/approval-gate/archived-client-lock";
import { toast } from "../../../ui/toast/toast-store";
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

// The latest input once it is complete: at once when it is, else when it
// becomes so. A change still waiting when the view goes away is dropped.
function useCompleteInput(input: CascadeInput, ready: boolean): () => Promise<CascadeInput> {
  const latest = useRef(input);
  latest.current = input;
  const readyNow = useRef(ready);
  readyNow.current = ready;
  const waiting = useRef<((input: CascadeInput) => void)[]>([]);
  useEffect(() => {
    if (!ready) return;
    const woken = waiting.current.splice(0);
    for (const wake of woken) wake(latest.current);
  }, [ready]);
  return () => (readyNow.current ? Promise.resolve(latest.current) : new Promise((wake) => waiting.current.push(wake)));
}

export function useStatusChanges(input: CascadeInput, ready = true): StatusChanges {
  const complete = useCompleteInput(input, ready);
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

  return {
    changeTaskStatus: async (t, status) => run(planTaskStatusChange(await complete(), t, status)),
    changeSubtaskStatus: async (s, status) => run(planSubtaskStatusChange(await complete(), s, status)),
    changeMilestoneStatus: async (milestoneId, status) => {
      const change = planMilestoneStatusChange(await complete(), milestoneId, status);
      if (change.kind === "decide") setDecision(change.decision);
      else await run(change.plan);
    },
    decision,
    decide: async (completeAll) => {
      if (!decision) return;
      const plan = planDecision(input, decision, completeAll);
      setDecision(null);
      await run(plan);
    },
    dropDecision: () => setDecision(null),
  };
}
