// `CompanySettingsTab`: the organization page's company settings, split into
// sub-tabs named by `sub`, with the setup checklist above them for the
// C-level. Only the chosen sub-tab's panels are mounted, so each fetches its
// records when it is opened.
import { SetupChecklist } from "../../../domains/company/setup-checklist/setup-checklist";
import type { SettingsSubTab } from "../../../domains/organization/page/org-tabs";
import { usePermissions } from "../../../domains/people/permissions/use-permissions";
import { GeneralSettingsPanel } from "./general-settings-panel";
import { LeaveSettingsPanel } from "./leave/leave-settings-panel";
import { PayrollSettingsPanel } from "./payroll/payroll-settings-panel";
import { PortalDomainPanel } from "./portal-domain-panel";
import { SettingsSubTabBar } from "./settings-sub-tab-bar";
import { useSettingsSubTab } from "./use-settings-sub-tab";
import { ComplianceSettingsPanel } from "./working-time/compliance-settings-panel";

function SubTabPanel({ sub }: { sub: SettingsSubTab }) {
  if (sub === "leave") return <LeaveSettingsPanel />;
  if (sub === "compliance") return <ComplianceSettingsPanel />;
  if (sub === "payroll") return <PayrollSettingsPanel />;
  if (sub === "domain") return <PortalDomainPanel />;
  return <GeneralSettingsPanel />;
}

export function CompanySettingsTab() {
  const permissions = usePermissions();
  const [sub, chooseSub] = useSettingsSubTab();
  return (
    <div className="flex flex-col gap-4">
      {permissions.isAtLeast("cLevelExecutive") ? <SetupChecklist /> : null}
      <SettingsSubTabBar active={sub} onChange={chooseSub} />
      <div role="tabpanel" aria-labelledby={`org-settings-sub-${sub}`} className="flex flex-col gap-6">
        <SubTabPanel sub={sub} />
      </div>
    </div>
  );
}
