// Choosing a priority from a row's menu writes it at once. While one write of
// an item is on its way, further choices for that item wait and only the
// newest is sent after it, so the item always ends at the last choice and
// answers arriving out of order cannot undo it. Only the newest write's
// outcome is told.
import { useRef } from "react";
import { useTranslation } from "react-i18next";

import { toast } from "../../../../ui/toast/toast-store";
import { failureText, useWorkItemUpdate } from "./work-item-update";

export const PRIORITIES = ["critical", "high", "medium", "low"] as const;
export type WorkPriority = (typeof PRIORITIES)[number];

type Waiting = { next?: WorkPriority };

export function usePriorityWrite(readOnly: boolean) {
  const { t } = useTranslation("projects");
  const { update } = useWorkItemUpdate();
  const running = useRef(new Map<string, Waiting>());

  const run = async (kind: "task" | "subtask", id: string, first: WorkPriority) => {
    const key = `${kind}:${id}`;
    const waiting: Waiting = {};
    running.current.set(key, waiting);
    let priority: WorkPriority | undefined = first;
    let failure: unknown = null;
    while (priority) {
      waiting.next = undefined;
      try {
        await update(kind, id, { priority });
        failure = null;
      } catch (error) {
        failure = error;
      }
      priority = waiting.next;
    }
    running.current.delete(key);
    if (failure) toast.error(failureText(failure, t("failedToUpdatePriorityToast")));
    else toast.success(t("priorityUpdatedToast"));
  };

  return (kind: "task" | "subtask", id: string, priority: WorkPriority) => {
    if (readOnly) return;
    const waiting = running.current.get(`${kind}:${id}`);
    if (waiting) waiting.next = priority;
    else void run(kind, id, priority);
  };
}
