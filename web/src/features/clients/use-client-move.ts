// The board's move of a client to another status: refused without the
// right, confirmed first when it archives the client, then one PATCH of the
// status alone. The board keeps the card where it was until the list is
// read again.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { useUpdateClient } from "../../api/resources/clients/clients";
import type { ClientStatusConfig } from "../../domains/clients/summary/client-configs";
import type { ClientSummary } from "../../domains/clients/summary/client-summary";
import { toast } from "../../ui/toast/toast-store";
import { planClientMove } from "./client-move";

export type PendingArchive = { clientId: string; clientName: string; targetStatusId: string };

export type ClientMove = {
  moveClient: (clientId: string, fromKey: string, toKey: string) => void;
  pendingArchive: PendingArchive | null;
  confirmArchive: () => void;
  cancelArchive: () => void;
};

export function useClientMove(clients: readonly ClientSummary[], statuses: readonly ClientStatusConfig[], mayManage: boolean): ClientMove {
  const { t } = useTranslation("clients");
  const update = useUpdateClient();
  const [pendingArchive, setPendingArchive] = useState<PendingArchive | null>(null);

  const send = (clientId: string, statusId: string) => {
    update.mutate({ id: clientId, data: { status_id: statusId } }, { onError: () => toast.error(t("clientsPage.failedToUpdateClientStatusToast")) });
  };

  return {
    moveClient: (clientId, fromKey, toKey) => {
      const plan = planClientMove(statuses, fromKey, toKey, mayManage);
      if (plan.kind === "ignored") return;
      if (plan.kind === "unknownStatus") {
        toast.error(t("clientsPage.statusNotFound"));
        return;
      }
      if (plan.kind === "confirmArchive") {
        const name = clients.find((c) => c.id === clientId)?.name ?? "";
        setPendingArchive({ clientId, clientName: name, targetStatusId: plan.target.id });
        return;
      }
      send(clientId, plan.target.id);
    },
    pendingArchive,
    confirmArchive: () => {
      if (!pendingArchive) return;
      setPendingArchive(null);
      send(pendingArchive.clientId, pendingArchive.targetStatusId);
    },
    cancelArchive: () => setPendingArchive(null),
  };
}
