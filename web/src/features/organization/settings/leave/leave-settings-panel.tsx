// Stands in for this sub-tab's panels until they are built.
import { CalendarDays } from "lucide-react";
import { useTranslation } from "react-i18next";

import { EmptyState } from "../../../../ui/blocks/empty-state";

export function LeaveSettingsPanel() {
  const { t } = useTranslation("organization");
  return <EmptyState icon={CalendarDays} title={t("settingsTab.settingsLeave")} description={t("tabComingSoon")} />;
}
