// The owner's cards: company figures with revenue and profit in the display
// currency, the revenue trend of the last six months and the departments
// with their headcount.
import { Building2, DollarSign, FolderKanban, TrendingUp, Users, Wallet } from "lucide-react";
import { useTranslation } from "react-i18next";

import { entityId, idText } from "../../api/records/identity";
import type { Department } from "../../api/records/people";
import { translateSystemLabel } from "../../api/records/system-labels";
import type { ProfitAndLoss } from "../../api/records/replies";
import { StatCard, StatGrid } from "../../ui/blocks/stat-grid";
import { useDisplayCurrency } from "../../domains/company/display-currency-hooks";
import { formatMoney } from "../../lib/money-format";
import { useProfitAndLoss } from "./api/dashboard-queries";
import { useCompanyLists, useDepartmentList } from "./company-reads";
import { RevenueTrendChart } from "./dashboard-charts";
import { CardNote, DashboardCard } from "./dashboard-card";
import { profitFigures, profitPeriod, trendPoints } from "./profit-figures";

function useProfit() {
  const now = new Date();
  return useProfitAndLoss(profitPeriod(now)).data as ProfitAndLoss | undefined;
}

export function OwnerStatCards() {
  const { t, i18n } = useTranslation("dashboard");
  const currency = useDisplayCurrency();
  const { employees, projects } = useCompanyLists();
  const now = new Date();
  const figures = profitFigures(useProfit(), now);
  const monthYear = new Intl.DateTimeFormat(i18n.language, { month: "long", year: "numeric" }).format(now);
  return (
    <StatGrid cols={4}>
      <StatCard title={t("ceoTotalEmployees")} value={employees.length} icon={Users} variant="primary" />
      <StatCard title={t("ceoActiveProjects")} value={projects.length} icon={FolderKanban} variant="success" />
      <StatCard
        title={t("ceoMonthlyRevenue")}
        value={figures.revenue === null ? "—" : formatMoney(figures.revenue, currency)}
        subtitle={monthYear}
        icon={DollarSign}
        variant="warning"
      />
      <StatCard
        title={t("ceoNetProfit")}
        value={figures.netProfit === null ? "—" : formatMoney(figures.netProfit, currency)}
        subtitle={figures.margin === null ? t("noData") : t("ceoMarginSuffix", { value: figures.margin.toFixed(1) })}
        icon={Wallet}
        variant={figures.netProfit !== null && figures.netProfit < 0 ? "danger" : "default"}
      />
    </StatGrid>
  );
}

export function RevenueTrendCard() {
  const { t, i18n } = useTranslation("dashboard");
  const currency = useDisplayCurrency();
  const points = trendPoints(useProfit(), i18n.language);
  return (
    <DashboardCard title={t("revenueTrend")} icon={TrendingUp}>
      {points.length === 0 ? (
        <CardNote>{t("noRevenueData")}</CardNote>
      ) : (
        <RevenueTrendChart
          points={points}
          currency={currency}
          label={t("revenueTrend")}
          revenueName={t("chartRevenue")}
          profitName={t("chartProfit")}
        />
      )}
    </DashboardCard>
  );
}

// The service names its system departments in English; their kind carries
// the translated name.
function departmentName(dept: Department): string {
  const system = dept.system_type ? translateSystemLabel(dept.system_type, "systemDept") : "";
  return system && system !== dept.system_type ? system : dept.name ?? "";
}

export function DepartmentOverviewCard() {
  const { t } = useTranslation("dashboard");
  const departments = useDepartmentList();
  const { employees } = useCompanyLists();
  return (
    <DashboardCard title={t("departmentOverview")} icon={Building2}>
      {departments.length === 0 ? (
        <CardNote>{t("noDepartmentsFound")}</CardNote>
      ) : (
        <ul className="flex flex-col divide-y divide-border">
          {departments.map((dept, i) => {
            const id = entityId(dept);
            const people = employees.filter((e) => idText(e.department_id) === id).length;
            return (
              <li key={id || i} className="flex items-center gap-3 py-2 first:pt-0 last:pb-0">
                <span aria-hidden="true" className="h-2.5 w-2.5 shrink-0 rounded-full" style={{ background: dept.color_code || "var(--color-slate)" }} />
                <span className="min-w-0 flex-1 truncate text-sm font-medium text-foreground">{departmentName(dept)}</span>
                <span className="text-xs text-muted-foreground tabular-nums">{t("people", { count: people })}</span>
              </li>
            );
          })}
        </ul>
      )}
    </DashboardCard>
  );
}
