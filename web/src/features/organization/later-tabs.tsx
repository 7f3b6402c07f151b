// The departments tab until its own view arrives:
// a plain notice in the tab's place, with the tour's anchor kept.
import { Building2 } from "lucide-react";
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
