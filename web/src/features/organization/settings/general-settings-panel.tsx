// The general sub-tab: the company's details, then the AI employees'
// workspace switches and language, then the code host connection.
import { Bot } from "lucide-react";
import { useTranslation } from "react-i18next";

import { AiLanguageSetting } from "../../../domains/ai-employees/language/ai-language-setting";
import { AiCompleteOwnSetting, AiPlanningObserverSetting, AiScoutSetting } from "../../../domains/ai-employees/workspace-switches/ai-settings";
import { GithubConnectionCard } from "../../../domains/projects/github/github-connection-card";
import { SettingsSection } from "../../../ui/settings-blocks/settings-section";
import { CompanyDetailsSettings } from "./company-details/company-details-settings";

export function GeneralSettingsPanel() {
  const { t } = useTranslation("team");
  return (
    <>
      <CompanyDetailsSettings />
      <SettingsSection title={t("aiSettingsTitle")} icon={Bot}>
        <div className="flex flex-col gap-4">
          <AiScoutSetting />
          <AiCompleteOwnSetting />
          <AiLanguageSetting />
          <AiPlanningObserverSetting />
        </div>
      </SettingsSection>
      <GithubConnectionCard />
    </>
  );
}
