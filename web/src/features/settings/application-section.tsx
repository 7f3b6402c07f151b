// Application: the employee's time zone and how AI employees address them.
// The interface language is chosen elsewhere, not here.
import { AppWindow } from "lucide-react";
import { useTranslation } from "react-i18next";

import { AddressFormSetting } from "./address-form-setting";
import { SettingsSection } from "./settings-section";
import { TimeZoneSetting } from "./time-zone-setting";

export function ApplicationSection() {
  const { t } = useTranslation("settings");
  return (
    <SettingsSection icon={AppWindow} title={t("application.title")}>
      <TimeZoneSetting />
      <div className="border-t border-border pt-4">
        <AddressFormSetting />
      </div>
    </SettingsSection>
  );
}
