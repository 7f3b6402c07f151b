// `PayrollPage`, the route `payroll`: the company's pay per month by
// company, department and team, the runs and their payslips, and every
// employee's own payroll. The page owns the frame (period, export, tabs,
// readiness banner); each tab builds its own content and registers its
// export here.
import { startOfMonth } from "date-fns";
import { Download } from "lucide-react";
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { usePayslips } from "../../api/resources/company/payroll";
import { localDateOf } from "../../domains/payroll/dates";
import { usePayrollReadiness } from "../../domains/payroll/use-payroll-readiness";
import { useAuthStore } from "../../stores/auth-store";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import { ExportDialog } from "../../ui/export/export-dialog";
import type { ExportRow, ExportSection } from "../../ui/export/export-columns";
import { PageHeader } from "../../ui/frame/page-header";
import { Tabs } from "../../ui/frame/tabs";
import { CompanyPayrollTab } from "./company/company-payroll-tab";
import { MyPayrollTab } from "./my-payroll/my-payroll-tab";
import { PayrollPeriod } from "./payroll-period";
import { PayslipsTab } from "./payslips/payslips-tab";
import { PayrollReadinessBanner } from "./readiness-banner";
import { DepartmentBreakdownTab } from "./units/department-breakdown-tab";
import { TeamBreakdownTab } from "./units/team-breakdown-tab";

export type PayrollExportConfig = {
  data: readonly ExportRow[];
  sections: readonly ExportSection[];
  filename: string;
  pdfTitle: string;
  pdfSubtitle?: string;
};
export type OnExportConfigReady = (config?: PayrollExportConfig) => void;

const ALL_TABS = ["company", "departments", "teams", "my-payroll", "payslips"] as const;
type TabId = (typeof ALL_TABS)[number];
const TAB_LABELS: Readonly<Record<TabId, string>> = {
  company: "tabCompanyPayroll",
  departments: "tabDepartments",
  teams: "tabTeams",
  "my-payroll": "tabMyPayroll",
  payslips: "tabPayslips",
};

// The latest `period_start` among the payslips, as its month's first day.
export function latestPayslipMonth(slips: readonly { period_start?: string }[]): Date | null {
  let latest = "";
  for (const s of slips) if (s.period_start && s.period_start > latest) latest = s.period_start;
  const date = localDateOf(latest);
  return date ? startOfMonth(date) : null;
}

export function PayrollPage() {
  const { t } = useTranslation("payroll");
  const permissions = usePermissions();
  const fullView = permissions.isAtLeast("mLevelExecutive") || permissions.hasViewAny("payroll.company");
  const tabs: TabId[] = fullView ? [...ALL_TABS] : ["my-payroll"];
  const [chosen, setChosen] = useState<TabId>(tabs[0]!);
  const active = tabs.includes(chosen) ? chosen : tabs[0] ?? "my-payroll";
  const [period, setPeriod] = useState(() => startOfMonth(new Date()));
  const moved = useRef(false);
  const [exporting, setExporting] = useState(false);
  const [exportsByTab, setExports] = useState<Partial<Record<TabId, PayrollExportConfig>>>({});
  const readiness = usePayrollReadiness();
  // Only those with the full view read the company's payslips; anyone else
  // finds the latest month among their own.
  const me = useAuthStore((st) => st.employee?.id);
  const slips = usePayslips(fullView ? undefined : { employee_id: me ?? "" }, { enabled: fullView || Boolean(me) });

  useEffect(() => {
    if (moved.current || !slips.data || slips.data.length === 0) return;
    const latest = latestPayslipMonth(slips.data);
    if (!latest) return;
    moved.current = true;
    setPeriod(latest);
  }, [slips.data]);

  const register = useCallback(
    (tab: TabId): OnExportConfigReady =>
      (config) =>
        setExports((all) => {
          const next = { ...all };
          if (config) next[tab] = config;
          else delete next[tab];
          return next;
        }),
    [],
  );
  const onExport = useMemo(() => Object.fromEntries(ALL_TABS.map((id) => [id, register(id)])) as Record<TabId, OnExportConfigReady>, [register]);
  const config = active === "my-payroll" ? undefined : exportsByTab[active];
  const month = period.getMonth();
  const year = period.getFullYear();

  return (
    <div className="flex min-h-full flex-col gap-4 px-6 pb-8 xl:px-8">
      <PageHeader
        title={t("pageTitle")}
        subtitle={t("pageSubtitle")}
        actions={active === "payslips" ? null : <PayrollPeriod period={period} onChange={setPeriod} />}
        overflowItems={config ? [{ key: "export", label: t("exportBtn"), icon: Download, onClick: () => setExporting(true) }] : []}
      />
      <Tabs pageTop data-tour="payroll-tabs" tabs={tabs.map((id) => ({ id, label: t(TAB_LABELS[id]) }))} activeTab={active} onTabChange={(id) => setChosen(id as TabId)} />
      {permissions.hasEditAny("payroll.company") ? <PayrollReadinessBanner readiness={readiness} /> : null}
      <div data-tour="payroll-content" className="flex flex-col gap-4">
        {active === "company" ? <CompanyPayrollTab month={month} year={year} onExportConfigReady={onExport.company} /> : null}
        {active === "departments" ? <DepartmentBreakdownTab month={month} year={year} onExportConfigReady={onExport.departments} /> : null}
        {active === "teams" ? <TeamBreakdownTab month={month} year={year} onExportConfigReady={onExport.teams} /> : null}
        {active === "my-payroll" ? <MyPayrollTab selectedDate={period} /> : null}
        {active === "payslips" ? <PayslipsTab onExportConfigReady={onExport.payslips} /> : null}
      </div>
      {config ? (
        <ExportDialog
          open={exporting}
          onClose={() => setExporting(false)}
          title={`${t("exportTitlePrefix")} ${config.pdfTitle}`}
          data={config.data}
          sections={config.sections}
          filename={config.filename}
          pdfTitle={config.pdfTitle}
          {...(config.pdfSubtitle ? { pdfSubtitle: config.pdfSubtitle } : {})}
        />
      ) : null}
    </div>
  );
}
