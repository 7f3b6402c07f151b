// What the tiers tab does: add, save, delete after a question naming how
// many clients are on the tier, and move by exchanging orders with the
// neighbour. A move whose two requests fail in part says so and reads the
// list again.
import { useQueryClient } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import type { ClientTier } from "../../../api/records/clients";
import { entityId } from "../../../api/records/identity";
import { clientTierKeys, useCreateClientTier, useDeleteClientTier, useUpdateClientTier } from "../../../api/resources/clients/client-tiers";
import { toast } from "../../../ui/toast/toast-store";
import { sendOrderMove } from "../statuses/order-move";
import type { TierPayload } from "./tier-draft";
import { newTierOrder, tierSwapPatches } from "./tier-order";

export type TierQuestion = { tier: ClientTier; clients: number };

export function useTierActions(tiers: readonly ClientTier[], clientCounts: ReadonlyMap<string, number>, closeAdd: () => void) {
  const { t } = useTranslation("clients");
  const k = (key: string) => t(`clientTiers.${key}`);
  const queryClient = useQueryClient();
  const create = useCreateClientTier();
  const update = useUpdateClientTier();
  const remove = useDeleteClientTier();
  const [editingId, setEditingId] = useState<string | null>(null);
  const [question, setQuestion] = useState<TierQuestion | null>(null);

  const add = (payload: TierPayload) => {
    create.mutate(
      { ...payload, order: newTierOrder(tiers) },
      { onSuccess: () => (toast.success(k("tierCreatedToast")), closeAdd()), onError: () => toast.error(k("failedToCreateTierToast")) },
    );
  };

  const save = (id: string, payload: TierPayload) => {
    update.mutate(
      { id, data: payload },
      { onSuccess: () => (toast.success(k("tierUpdatedToast")), setEditingId(null)), onError: () => toast.error(k("failedToUpdateTierToast")) },
    );
  };

  const confirmDelete = () => {
    if (!question) return;
    setQuestion(null);
    remove.mutate(entityId(question.tier), {
      onSuccess: () => toast.success(k("tierDeletedToast")),
      onError: () => toast.error(k("failedToDeleteTierToast")),
    });
  };

  const move = async (index: number, direction: "up" | "down") => {
    const patches = tierSwapPatches(tiers, index, direction);
    if (patches.length === 0) return;
    await sendOrderMove(
      patches,
      (p) => update.mutateAsync({ id: p.id, data: { order: p.order } }),
      { partlyFailed: () => k("reorderPartlyFailed"), failed: k("failedToReorderToast") },
      () => void queryClient.invalidateQueries({ queryKey: clientTierKeys.all }),
    );
  };

  return {
    editingId,
    setEditingId,
    question,
    askDelete: (tier: ClientTier) => setQuestion({ tier, clients: clientCounts.get(entityId(tier)) ?? 0 }),
    dismissQuestion: () => setQuestion(null),
    confirmDelete,
    add,
    save,
    move: (index: number, direction: "up" | "down") => void move(index, direction),
    creating: create.isPending,
    updating: update.isPending,
  };
}
