// Stands in for the tabs that are not built yet.
import { Construction } from "lucide-react";
import { useTranslation } from "react-i18next";

import { EmptyState } from "../../ui/blocks/empty-state";

export function TabComingLater() {
  const { t } = useTranslation("team");
  return <EmptyState icon={Construction} title={t("aiDetailTabLater")} />;
}
