// `OrganizationPage` (/organization): the company's departments, teams and
// people read once, a header with the company's snapshot, and four tabs
// (performance, departments, the organization chart and the company
// settings) named by `tab` in the address. The page keeps the period the
// reporting tabs show and one export dialog for whatever the shown tab
// registered.
import { lazy, Suspense, useCallback, useEffect, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { orgChartExport } from "../../domains/organization/page/org-chart-export";
import { exportOfTab, registerExport, type ExportRegistry, type OrgExportConfig } from "../../domains/organization/page/org-export";
import type { OrgPeriod } from "../../domains/organization/page/org-period";
import { ORGANIZATION_TABS, showsPeriod, visibleTabs, type OrganizationTab } from "../../domains/organization/page/org-tabs";
import { useSetupReadiness } from "../../domains/company/setup-checklist/setup-readiness";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import { LoadingState } from "../../ui/blocks/loading-state";
import { ExportDialog } from "../../ui/export/export-dialog";
import { Tabs } from "../../ui/frame/tabs";
import { ChartTab } from "./chart-tab";
import { OrganizationHeader } from "./organization-header";
import { OrgPerformanceTab } from "./org-performance-tab";
import { useOrganizationLists } from "./use-organization-lists";
import { useOrganizationTab } from "./use-organization-tab";

// The departments and company settings tabs come with their first showing:
// with their tables, dialogs and ten settings panels they would weigh as
// much again as the rest of the page, which most visits never open.
const DepartmentsTab = lazy(() => import("./departments/departments-tab").then((m) => ({ default: m.DepartmentsTab })));
const CompanySettingsTab = lazy(() => import("./settings/settings-tab").then((m) => ({ default: m.CompanySettingsTab })));

export function OrganizationPage() {
  const { t } = useTranslation(["organization", "common"]);
  const permissions = usePermissions();
  const executive = permissions.isAtLeast("mLevelExecutive");
  const teamPerformance = permissions.hasViewAny("dept_teams.performance") || permissions.hasEditAny("dept_teams.performance");
  const visible = useMemo(() => visibleTabs({ executive, teamPerformance }), [executive, teamPerformance]);
  const [tab, chooseTab] = useOrganizationTab(visible);
  const lists = useOrganizationLists();
  const [period, setPeriod] = useState<OrgPeriod>("day");
  const [selectedDate, setSelectedDate] = useState(() => new Date());
  const [exportOpen, setExportOpen] = useState(false);
  const [registry, setRegistry] = useState<ExportRegistry>({});

  const register = useCallback((id: OrganizationTab, config: OrgExportConfig | null) => setRegistry((current) => registerExport(current, id, config)), []);
  const onPerformanceExport = useCallback((config: OrgExportConfig | null) => register("performance", config), [register]);
  const onDepartmentsExport = useCallback((config: OrgExportConfig | null) => register("departments", config), [register]);

  const { departments, teams, employees, roles } = lists;
  // `t` changes with the language, so the texts follow a switch.
  useEffect(() => {
    register("orgchart", orgChartExport({ departments, teams, employees, roles }, t));
  }, [departments, teams, employees, roles, t, register]);

  const setup = useSetupReadiness();
  const shownExport = exportOfTab(registry, tab);

  return (
    <div className="flex min-h-full flex-col gap-4 px-6 pb-6 xl:px-8">
      <OrganizationHeader
        departmentCount={departments.length}
        employeeCount={employees.length}
        setupCompleteChip={tab === "settings" && permissions.isAtLeast("cLevelExecutive") && setup.isComplete}
        showPeriod={showsPeriod(tab)}
        period={period}
        date={selectedDate}
        onPeriodChange={setPeriod}
        onDateChange={setSelectedDate}
        onExport={shownExport ? () => setExportOpen(true) : null}
      />
      <Tabs
        data-tour="org-tabs"
        idPrefix="org-tab"
        tabs={ORGANIZATION_TABS.filter((entry) => visible.includes(entry.id)).map((entry) => ({ id: entry.id, label: t(entry.labelKey) }))}
        activeTab={tab}
        onTabChange={(id) => chooseTab(id as OrganizationTab)}
      />
      <div data-tour="org-content" role="tabpanel" aria-labelledby={`org-tab-${tab}`} className="flex-1">
        <Suspense fallback={<LoadingState message={t("loadingOrganization")} />}>
          {lists.isLoading ? (
            <LoadingState message={t("loadingOrganization")} />
          ) : tab === "performance" ? (
            <OrgPerformanceTab teams={teams} employees={employees} period={period} selectedDate={selectedDate} onExportConfigReady={onPerformanceExport} />
          ) : tab === "departments" ? (
            <DepartmentsTab departments={departments} teams={teams} employees={employees} period={period} selectedDate={selectedDate} onExportDataReady={onDepartmentsExport} />
          ) : tab === "orgchart" ? (
            <ChartTab departments={departments} teams={teams} employees={employees} roles={roles} />
          ) : (
            <CompanySettingsTab />
          )}
        </Suspense>
      </div>
      {shownExport ? (
        <ExportDialog
          open={exportOpen}
          onClose={() => setExportOpen(false)}
          title={t("exportDialogTitle", { title: shownExport.pdfTitle })}
          data={shownExport.data}
          sections={shownExport.sections}
          filename={shownExport.filename}
          pdfTitle={shownExport.pdfTitle}
        />
      ) : null}
    </div>
  );
}
