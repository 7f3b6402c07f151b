// What the roles page does to a role at once: a duplicate under "Copy of",
// and a deletion, refused while active employees hold the role and
// otherwise confirmed first. A second press while a request runs sends no
// second one.
import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../api/records/identity";
import type { Role } from "../../api/records/people";
import { useCreateRole, useDeleteRole } from "../../api/resources/people/roles";
import { accessLevelOf } from "../../domains/people/permissions/access-levels";
import { toast } from "../../ui/toast/toast-store";
import { deleteGuard, duplicateRoleBody, type HolderLike } from "./role-rules";

export function useRoleActions(employees: readonly HolderLike[]) {
  const { t } = useTranslation("roles");
  const create = useCreateRole();
  const remove = useDeleteRole();
  const running = useRef(false);
  const [confirming, setConfirming] = useState<Role | null>(null);

  const once = async (work: () => Promise<void>) => {
    if (running.current) return;
    running.current = true;
    try {
      await work();
    } finally {
      running.current = false;
    }
  };

  const duplicate = (role: Role) =>
    once(async () => {
      try {
        await create.mutateAsync(duplicateRoleBody(role, accessLevelOf(role)));
        toast.success(t("roleDuplicatedToast", { name: role.name ?? "" }));
      } catch {
        toast.error(t("failedToDuplicateRoleToast"));
      }
    });

  const askDelete = (role: Role) => {
    const guard = deleteGuard(role, employees);
    if (guard.kind === "blocked") toast.error(t("cannotDeleteRoleToast", { name: role.name ?? "", count: guard.count }));
    else setConfirming(role);
  };

  const confirmDelete = () =>
    once(async () => {
      const role = confirming;
      if (!role) return;
      try {
        await remove.mutateAsync({ id: entityId(role) });
        toast.success(t("roleDeletedToast", { name: role.name ?? "" }));
      } catch {
        toast.error(t("failedToDeleteRoleToast"));
      } finally {
        setConfirming(null);
      }
    });

  return { duplicate, askDelete, confirming, confirmDelete, cancelDelete: () => setConfirming(null), deleting: remove.isPending };
}
