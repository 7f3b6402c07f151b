// What the statuses tab does: add, rename and recolour, delete after a
// question naming how many clients use the status, and move, asking first
// when the move carries clients into or out of the archived zone. A move
// whose requests fail in part says so and reads the list again.
import { useQueryClient } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { WorkStatus } from "../../../api/records/work";
import {
  clientStatusKeys,
  useCreateClientStatus,
  useDeleteClientStatus,
  useUpdateClientStatus,
} from "../../../api/resources/clients/client-statuses";
import { toast } from "../../../ui/toast/toast-store";
import { sendOrderMove } from "./order-move";
import { archiveCrossings, moveStatusPatches, newStatusOrder, type MoveDirection, type OrderPatch } from "./status-order";

export type StatusQuestion =
  | { kind: "delete"; status: WorkStatus; clients: number }
  | { kind: "move"; patches: OrderPatch[]; status: WorkStatus; clients: number; intoArchived: boolean };

export function useStatusActions(statuses: readonly WorkStatus[], clientCounts: ReadonlyMap<string, number>, closeAdd: () => void) {
  const { t } = useTranslation("clients");
  const k = (key: string, options?: Record<string, unknown>) => t(`clientStatuses.${key}`, options);
  const queryClient = useQueryClient();
  const create = useCreateClientStatus();
  const update = useUpdateClientStatus();
  const remove = useDeleteClientStatus();
  const [editingId, setEditingId] = useState<string | null>(null);
  const [question, setQuestion] = useState<StatusQuestion | null>(null);

  const add = (name: string, color: string) => {
    create.mutate(
      { name, color, order: newStatusOrder(statuses) },
      { onSuccess: () => (toast.success(k("statusCreatedToast")), closeAdd()), onError: () => toast.error(k("failedToCreateStatusToast")) },
    );
  };

  const save = (id: string, name: string, color: string) => {
    update.mutate(
      { id, data: { name, color } },
      { onSuccess: () => (toast.success(k("statusUpdatedToast")), setEditingId(null)), onError: () => toast.error(k("failedToUpdateStatusToast")) },
    );
  };

  const askDelete = (status: WorkStatus) => setQuestion({ kind: "delete", status, clients: clientCounts.get(entityId(status)) ?? 0 });

  const deleteNow = (status: WorkStatus) => {
    remove.mutate(entityId(status), {
      onSuccess: () => toast.success(k("statusDeletedToast")),
      onError: () => toast.error(k("failedToDeleteStatusToast")),
    });
  };

  const sendMove = (patches: OrderPatch[]) =>
    sendOrderMove(
      patches,
      (p) => update.mutateAsync({ id: p.id, data: { order: p.order } }),
      { partlyFailed: (count) => k("reorderPartlyFailed", { count }), failed: k("failedToReorderToast") },
      () => void queryClient.invalidateQueries({ queryKey: clientStatusKeys.all }),
    );

  const move = (status: WorkStatus, direction: MoveDirection) => {
    const patches = moveStatusPatches(statuses, entityId(status), direction);
    if (patches.length === 0) return;
    const [crossing] = archiveCrossings(statuses, patches, clientCounts);
    if (!crossing) return void sendMove(patches);
    setQuestion({ kind: "move", patches, ...crossing });
  };

  const confirm = () => {
    if (!question) return;
    setQuestion(null);
    if (question.kind === "delete") deleteNow(question.status);
    else void sendMove(question.patches);
  };

  return {
    editingId,
    setEditingId,
    question,
    dismissQuestion: () => setQuestion(null),
    confirm,
    add,
    save,
    askDelete,
    move,
    creating: create.isPending,
    updating: update.isPending,
  };
}
