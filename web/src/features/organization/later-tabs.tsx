// The departments and company settings tabs until their own views arrive:
// a plain notice in the tab's place, with the tour's anchor kept.
import { Building2, Settings } from "lucide-react";
import { useTranslation } from "react-i18next";

import { EmptyState } from "../../ui/blocks/empty-state";

export function DepartmentsTabPlaceholder() {
  const { t } = useTranslation("organization");
  return (
    <div data-tour="org-departments-list">
      <EmptyState icon={Building2} title={t("tabDepartments")} description={t("tabComingSoon")} />
    </div>
  );
}

export function SettingsTabPlaceholder() {
  const { t } = useTranslation("organization");
  return (
    <div data-tour="org-settings-tabs">
      <EmptyState icon={Settings} title={t("tabCompanySettings")} description={t("tabComingSoon")} />
    </div>
  );
}
