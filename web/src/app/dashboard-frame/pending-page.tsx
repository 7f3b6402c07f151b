// The page frame of a route whose page is not built yet: its title and an
// empty state, so navigation and guards work before the page itself exists.
import { Hourglass } from "lucide-react";
import { useTranslation } from "react-i18next";

import { EmptyState } from "../../ui/blocks/empty-state";
import { PageHeader } from "../../ui/frame/page-header";

export type PendingPageProps = { titleKey: string };

export function PendingPage({ titleKey }: PendingPageProps) {
  const { t } = useTranslation("sidebar");
  return (
    <div className="flex min-h-full flex-col px-6">
      <PageHeader title={t(titleKey)} />
      <EmptyState icon={Hourglass} title={t("pendingTitle")} description={t("pendingDescription")} />
    </div>
  );
}
