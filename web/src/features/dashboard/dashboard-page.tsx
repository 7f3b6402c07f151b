// `DashboardPage`, the home route of the dashboard window: a greeting with
// today's date and the user's role, then the cards of the user's access
// level. It only reads; changes happen in the dialogs it opens.
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { chip, chipText } from "../../ui/design/recipes";
import { PageHeader } from "../../ui/frame/page-header";
import { BadgeDot } from "../../ui/status/badge-dot";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import { useAuthStore } from "../../stores/auth-store";
import { SetupChecklist } from "../../domains/company/setup-checklist/setup-checklist";
import { dashboardCards, dashboardLevel, ROLE_LABEL_KEYS, type DashboardCardId } from "./dashboard-cards";
import { EmployeeStatCards } from "./employee-stat-cards";
import { DepartmentTeamsCard, ExecutiveStatCards, ProjectsOverviewCard, TeamHeadcountCard } from "./executive-cards";
import { greetedName, greetingKey } from "./greeting";
import { ManagerStatCards, ProjectsAndResourcesCard, TeamOverviewCard } from "./manager-cards";
import { MyTasksCard } from "./my-tasks-card";
import { DepartmentOverviewCard, OwnerStatCards, RevenueTrendCard } from "./owner-cards";
import { PendingPlacementCard } from "./pending-placement-card";
import { SetupProgressCard } from "./setup-progress-card";
import { TeamActivityCard, TeamLeaderStatCards } from "./team-leader-cards";
import { UpcomingShiftsCard } from "./upcoming-shifts-card";

const CARDS: Record<DashboardCardId, () => ReactNode> = {
  companySetup: () => <SetupChecklist compact />,
  setupProgress: () => <SetupProgressCard />,
  pendingPlacement: () => <PendingPlacementCard />,
  ownerStats: () => <OwnerStatCards />,
  revenueTrend: () => <RevenueTrendCard />,
  departmentOverview: () => <DepartmentOverviewCard />,
  executiveStats: () => <ExecutiveStatCards />,
  teamHeadcount: () => <TeamHeadcountCard />,
  projectsOverview: () => <ProjectsOverviewCard />,
  departmentTeams: () => <DepartmentTeamsCard />,
  managerStats: () => <ManagerStatCards />,
  teamOverview: () => <TeamOverviewCard />,
  projectsAndResources: () => <ProjectsAndResourcesCard />,
  teamLeaderStats: () => <TeamLeaderStatCards />,
  employeeStats: () => <EmployeeStatCards />,
  teamActivity: () => <TeamActivityCard />,
  myTasks: () => <MyTasksCard />,
  upcomingShifts: () => <UpcomingShiftsCard />,
};

function RoleBadge({ label }: { label: string }) {
  return (
    <span className={chip.md}>
      <BadgeDot color="var(--color-sage)" size="md" />
      <span className={chipText}>{label}</span>
    </span>
  );
}

export function DashboardPage() {
  const { t, i18n } = useTranslation("dashboard");
  const name = useAuthStore((s) => s.employee?.name);
  const level = dashboardLevel(usePermissions().accessLevel);
  const now = new Date();
  const today = new Intl.DateTimeFormat(i18n.language, { weekday: "long", month: "long", day: "numeric", year: "numeric" }).format(now);
  const greeting = `${t(greetingKey(now.getHours()))}, ${greetedName(name) ?? t("userFallback")}`;

  return (
    <div className="@container/page flex min-h-full flex-col px-6 pb-8 xl:px-8">
      <PageHeader title={greeting} subtitle={today} actions={<RoleBadge label={t(ROLE_LABEL_KEYS[level])} />} />
      <div className="grid grid-cols-1 gap-4 pt-4 @min-[900px]/page:grid-cols-2">
        {dashboardCards(level).map((id) => (
          <div key={id} data-card={id} data-tour={TOUR_ANCHORS[id]} className={WIDE.has(id) ? "empty:hidden @min-[900px]/page:col-span-2" : "empty:hidden"}>
            {CARDS[id]()}
          </div>
        ))}
      </div>
    </div>
  );
}

// The cards the dashboard's tour explains: the level's figures, its chart and
// its projects.
const TOUR_ANCHORS: Partial<Record<DashboardCardId, string>> = {
  ownerStats: "stat-cards",
  executiveStats: "stat-cards",
  managerStats: "stat-cards",
  teamLeaderStats: "stat-cards",
  employeeStats: "stat-cards",
  revenueTrend: "charts-section",
  teamHeadcount: "charts-section",
  teamOverview: "charts-section",
  teamActivity: "charts-section",
  projectsOverview: "project-overview",
  projectsAndResources: "project-overview",
};

// Cards that span both columns on a wide page; the rest pair up.
const WIDE = new Set<DashboardCardId>([
  "companySetup",
  "setupProgress",
  "pendingPlacement",
  "ownerStats",
  "executiveStats",
  "managerStats",
  "teamLeaderStats",
  "employeeStats",
]);
