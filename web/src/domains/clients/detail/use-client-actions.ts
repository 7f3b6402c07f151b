// The changes a client's detail view makes to the client itself: a status
// (an archived one asked first), a tier, the partial updates of its tabs,
// and deletion, which the service allows only for an archived client. One
// change runs at a time; the client is read again only after a success, so
// a refused change leaves what is shown as it was.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { isApiError } from "../../../api/api-error";
import { useDeleteClient, useUpdateClient } from "../../../api/resources/clients/clients";
import { toast } from "../../../ui/toast/toast-store";
import { isArchivedStatus, systemArchivedStatus } from "./client-options";
import type { ClientPatch } from "./client-view";
import type { ClientDetailData } from "./use-client-detail-data";

const errorCode = (error: unknown) =>
  isApiError(error) && error.data && typeof error.data === "object" ? (error.data as { code?: unknown }).code : undefined;

export function useClientActions(data: ClientDetailData, editable: boolean, onDeleted: () => void) {
  const { t } = useTranslation("clients");
  const update = useUpdateClient();
  const remove = useDeleteClient();
  const [archiving, setArchiving] = useState<string | null>(null);
  const [deleting, setDeleting] = useState(false);
  const { client } = data;
  const loaded = !data.loading && !data.missing && !data.failed;

  const patch: ClientPatch = async (fields, okKey, failKey) => {
    if (!editable || update.isPending) return false;
    try {
      await update.mutateAsync({ id: data.id, data: fields });
      toast.success(t(okKey));
      return true;
    } catch {
      toast.error(t(failKey));
      return false;
    }
  };

  const chooseStatus = (statusId: string) => {
    if (!editable || !loaded || statusId === client.status_id) return;
    if (isArchivedStatus(statusId, data.phases) && !data.archived) {
      setArchiving(statusId);
      return;
    }
    void patch({ status_id: statusId }, "statusUpdatedToast", "failedToUpdateStatusToast");
  };

  const confirmArchive = async () => {
    const statusId = archiving;
    setArchiving(null);
    if (!statusId || !editable) return;
    try {
      await update.mutateAsync({ id: data.id, data: { status_id: statusId } });
      toast.success(t("clientArchivedToast", { name: client.name }));
    } catch {
      toast.error(t("failedToUpdateStatusToast"));
    }
  };

  const chooseTier = (tierId: string | null) => {
    if (!editable || !loaded || (tierId ?? "") === client.tier_id) return;
    void patch({ tier_id: tierId }, "tierUpdatedToast", "failedToUpdateTierToast");
  };

  const archivedStatus = systemArchivedStatus(data.statuses);
  // The header's button: delete an archived client, else archive it.
  const startArchiveOrDelete = () => {
    if (data.archived) setDeleting(true);
    else if (archivedStatus) setArchiving(archivedStatus.id);
  };

  const confirmDelete = async () => {
    if (remove.isPending) return;
    try {
      await remove.mutateAsync(data.id);
      toast.success(t("clientDeletedToast"));
      setDeleting(false);
      onDeleted();
    } catch (error) {
      if (errorCode(error) === "CLIENT_NOT_ARCHIVED") {
        toast.error(t("archiveBeforeDeleteToast"));
        setDeleting(false);
      } else {
        toast.error(t("failedToDeleteClientToast"));
      }
    }
  };

  return {
    patch,
    busy: update.isPending,
    chooseStatus,
    chooseTier,
    archiving,
    cancelArchive: () => setArchiving(null),
    confirmArchive,
    canArchiveOrDelete: data.archived || archivedStatus !== undefined,
    startArchiveOrDelete,
    deleting,
    deletePending: remove.isPending,
    cancelDelete: () => setDeleting(false),
    confirmDelete,
  };
}

export type ClientActions = ReturnType<typeof useClientActions>;
