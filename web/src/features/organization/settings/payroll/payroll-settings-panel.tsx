// Stands in for this sub-tab's panels until they are built.
import { Wallet } from "lucide-react";
import { useTranslation } from "react-i18next";

import { EmptyState } from "../../../../ui/blocks/empty-state";

export function PayrollSettingsPanel() {
  const { t } = useTranslation("organization");
  return <EmptyState icon={Wallet} title={t("settingsTab.settingsPayroll")} description={t("tabComingSoon")} />;
}
