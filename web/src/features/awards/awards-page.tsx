// `AwardsPage` (/awards): the awards people earned as collectible cards with
// their tiers, the signed-in employee's own awards and rank, and, for those
// who may see the organization's awards, every department's points, one
// member's awards and the top earners. A card opens the award's
// certificate. The page only reads awards; goals create them.
import { BookOpen, Download } from "lucide-react";
import { useEffect, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { filterAwards } from "../../domains/awards/award-filters";
import type { AwardView } from "../../domains/awards/award-view";
import { AwardsStatsStrip } from "../../domains/awards/rarity/awards-stats-strip";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import { LoadFailedState } from "../../ui/blocks/load-failed-state";
import { LoadingState } from "../../ui/blocks/loading-state";
import type { ActionItem } from "../../ui/frame/action-item";
import { PageHeader } from "../../ui/frame/page-header";
import { Tabs } from "../../ui/frame/tabs";
import { awardsExport, type AwardsTab } from "./awards-export";
import { AwardsFilterBar } from "./awards-filter-bar";
import { NO_AWARD_FILTERS, type AwardFilters } from "./awards-filters";
import { AwardsLeaderboard } from "./awards-leaderboard";
import { AwardsPageDialogs, type AwardsDialog } from "./awards-page-dialogs";
import { DepartmentAwards } from "./department/department-awards";
import { EmployeeAwardsView } from "./employee-awards-view";
import { MyAwardsList } from "./my-awards-list";
import { useAwardsPageData } from "./use-awards-page-data";

type Chosen = { id: string; name: string };

export function AwardsPage() {
  const { t } = useTranslation(["awards", "common"]);
  const canViewOrgAwards = usePermissions().hasViewAny("awards.org_view");
  const data = useAwardsPageData();
  const [chosenTab, setTab] = useState<AwardsTab>("my_awards");
  const tab: AwardsTab = canViewOrgAwards ? chosenTab : "my_awards";
  useEffect(() => {
    if (!canViewOrgAwards && chosenTab !== "my_awards") setTab("my_awards");
  }, [canViewOrgAwards, chosenTab]);
  const [filters, setFilters] = useState<AwardFilters>(NO_AWARD_FILTERS);
  const [chosen, setChosen] = useState<Chosen | null>(null);
  const [dialog, setDialog] = useState<AwardsDialog>(null);

  const tabSet = tab === "my_awards" ? data.mine : data.awards;
  const exported = useMemo(() => awardsExport(filterAwards(tabSet, filters.search, filters.type, filters.period, filters.tier), tab, t), [tabSet, filters, tab, t]);
  const openCertificate = (award: AwardView) => setDialog({ kind: "certificate", awardId: award.id });

  const overflow: ActionItem[] = [
    { key: "how-it-works", label: t("howItWorksTitle", "How it works"), icon: BookOpen, onClick: () => setDialog({ kind: "guide" }) },
    { key: "export", label: t("common:export"), icon: Download, onClick: () => setDialog({ kind: "export" }) },
  ];

  if (data.isLoading) return <LoadingState className="min-h-full" />;

  const drillDown = canViewOrgAwards && chosen ? chosen : null;
  return (
    <div className="@container/page flex min-h-full flex-col gap-4 px-6 pb-6 xl:px-8">
      <PageHeader title={t("pageTitle", "Awards")} subtitle={t("pageSubtitle", "Recognition earned by completing goals")} overflowItems={overflow} />
      {data.isError ? (
        <LoadFailedState message={t("loadFailed", "Could not load the awards.")} onRetry={data.retry} />
      ) : drillDown ? (
        <EmployeeAwardsView
          name={drillDown.name}
          awards={data.awards.filter((a) => a.recipient_id === drillDown.id)}
          onBack={() => setChosen(null)}
          onAwardClick={openCertificate}
        />
      ) : (
        <>
          <Tabs
            data-tour="awards-tabs"
            idPrefix="awards-tab"
            pageTop
            tabs={[
              { id: "my_awards", label: t("tabMyAwards", "My Awards"), count: data.mine.length },
              ...(canViewOrgAwards ? [{ id: "organization", label: t("tabOrganization", "Organization") }] : []),
            ]}
            activeTab={tab}
            onTabChange={(id) => setTab(id as AwardsTab)}
          />
          <div role="tabpanel" aria-labelledby={`awards-tab-${tab}`} className="flex flex-1 gap-6">
            <div className="flex min-w-0 flex-1 flex-col gap-4">
              <div data-tour="awards-stats">
                <AwardsStatsStrip awards={tabSet} />
              </div>
              <AwardsFilterBar filters={filters} onChange={setFilters} />
              <div data-tour="awards-content">
                {tab === "my_awards" ? (
                  <div data-tour="awards-my-list">
                    <MyAwardsList
                      awards={data.awards}
                      userId={data.myId}
                      search={filters.search}
                      typeFilter={filters.type}
                      periodFilter={filters.period}
                      rarityFilter={filters.tier}
                      onAwardClick={openCertificate}
                    />
                  </div>
                ) : (
                  <div data-tour="awards-dept-list">
                    <DepartmentAwards awards={data.awards} onEmployeeClick={(id, name) => setChosen({ id, name })} />
                  </div>
                )}
              </div>
            </div>
            {canViewOrgAwards ? (
              <aside data-tour="awards-leaderboard" className="hidden w-72 shrink-0 xl:block">
                <AwardsLeaderboard awards={data.awards} />
              </aside>
            ) : null}
          </div>
        </>
      )}
      <AwardsPageDialogs dialog={dialog} onClose={() => setDialog(null)} awards={data.awards} exported={exported} />
    </div>
  );
}
