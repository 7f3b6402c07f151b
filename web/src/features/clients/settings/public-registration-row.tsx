// The switch that lets new clients register themselves on the portal login
// page. It sends the opposite of the stored value and follows the refreshed
// record; while its request runs, or before there is a record, it is off
// limits.
import { useTranslation } from "react-i18next";

import { useUpdateCompanySettings } from "../../../api/resources/company/company-settings";
import { useCompanySettingsRecord } from "../../../domains/company/settings/use-company-settings-record";
import { toast } from "../../../ui/toast/toast-store";
import { ToggleSwitch } from "../../../ui/widgets/toggle-switch";

export function PublicRegistrationRow() {
  const { t } = useTranslation("clients");
  const k = (key: string) => t(`clientsSettings.${key}`);
  const { settings, id } = useCompanySettingsRecord();
  const update = useUpdateCompanySettings();
  const on = (settings as { portal_public_registration?: unknown } | undefined)?.portal_public_registration === true;
  const toggle = () => {
    if (!id || update.isPending) return;
    update.mutate(
      { id, data: { portal_public_registration: !on } },
      {
        onSuccess: () => toast.success(k(on ? "publicRegistrationDisabled" : "publicRegistrationEnabled")),
        onError: () => toast.error(k("failedToUpdateRegistrationSettingToast")),
      },
    );
  };
  return (
    <div className="flex items-center justify-between gap-4 rounded-md border border-border px-3 py-2">
      <div className="min-w-0">
        <p className="text-sm font-medium text-foreground">{k("publicRegistrationTitle")}</p>
        <p className="text-xs text-muted-foreground">{k("publicRegistrationDesc")}</p>
      </div>
      <ToggleSwitch checked={on} onToggle={toggle} disabled={!id || update.isPending} label={k("publicRegistrationTitle")} />
    </div>
  );
}
