// Saving one dialog of the company details: a PATCH of the record; success
// closes the dialog with its toast, a failure keeps it open with the draft.
import { useTranslation } from "react-i18next";

import { useUpdateCompanySettings } from "../../../../api/resources/company/company-settings";
import { toast } from "../../../../ui/toast/toast-store";

export type SettingsSaveTexts = { saved: string; failed: string };

export function useSettingsSave(id: string | undefined, texts: SettingsSaveTexts, onSaved: () => void) {
  const { t } = useTranslation("organization");
  const update = useUpdateCompanySettings();
  const save = (data: Record<string, unknown>) => {
    if (!id || update.isPending) return;
    update.mutate(
      { id, data },
      {
        onSuccess: () => {
          toast.success(texts.saved, t("companyDetails.savedToastTitle"));
          onSaved();
        },
        onError: () => toast.error(texts.failed, t("companyDetails.errorToastTitle")),
      },
    );
  };
  return { save, saving: update.isPending };
}
