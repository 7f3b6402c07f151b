// Stands in for this sub-tab's panels until they are built.
import { ShieldCheck } from "lucide-react";
import { useTranslation } from "react-i18next";

import { EmptyState } from "../../../../ui/blocks/empty-state";

export function ComplianceSettingsPanel() {
  const { t } = useTranslation("organization");
  return <EmptyState icon={ShieldCheck} title={t("settingsTab.settingsCompliance")} description={t("tabComingSoon")} />;
}
