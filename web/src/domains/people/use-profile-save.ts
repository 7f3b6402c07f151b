// Saves one field of an employee record (PATCH /employees/:id with that field
// alone) and reports the outcome as a toast. Answers whether it was saved, so
// an inline editor can stay open with its values after a refusal.
import { useCallback } from "react";
import { useTranslation } from "react-i18next";

import { useUpdateEmployee } from "../../api/resources/people/organisation";
import { toast } from "../../ui/toast/toast-store";

export type SaveField = (field: string, value: unknown) => Promise<boolean>;

export function useProfileSave(employeeId: string): SaveField {
  const { t } = useTranslation("team");
  const { mutateAsync } = useUpdateEmployee();
  return useCallback(
    async (field, value) => {
      if (!employeeId) return false;
      try {
        await mutateAsync({ id: employeeId, data: { [field]: value } });
        toast.success(t("updatedSuccessfully"));
        return true;
      } catch {
        toast.error(t("failedToUpdate"));
        return false;
      }
    },
    [employeeId, mutateAsync, t],
  );
}
