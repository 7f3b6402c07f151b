// The company's details, working time, the AI employees' workspace-wide
// switches and the language they use among themselves, and the company's
// GitHub connection, for those who may change the workspace's general
// settings.
import { Building2 } from "lucide-react";
import { useTranslation } from "react-i18next";

import { AiLanguageSetting } from "../../domains/ai-employees/language/ai-language-setting";
import { AiCompleteOwnSetting, AiPlanningObserverSetting, AiScoutSetting } from "../../domains/ai-employees/workspace-switches/ai-settings";
import { CompanySettingsForm } from "./company/company-settings-form";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import { GithubConnectionCard } from "../../domains/projects/github/github-connection-card";
import { SettingsSection } from "./settings-section";

export function CompanySection() {
  const { t } = useTranslation("onboarding");
  const { t: tTeam } = useTranslation("team");
  const canEdit = usePermissions().canEditWorkspaceSettings();
  if (!canEdit) return null;
  return (
    <SettingsSection icon={Building2} title={t("companySettings.sectionTitle")}>
      <CompanySettingsForm />
      <hr className="border-border" />
      <h3 className="text-sm font-semibold text-foreground">{tTeam("aiSettingsTitle")}</h3>
      <AiScoutSetting />
      <AiCompleteOwnSetting />
      <AiLanguageSetting />
      <AiPlanningObserverSetting />
      <GithubConnectionCard />
    </SettingsSection>
  );
}
