// The organization page's tabs, which of them a user sees and the address
// that names one: `tab` holds the tab, and `sub` (the company settings'
// own sub-tab) is kept only while the settings tab is chosen. Pure.

export const ORGANIZATION_TABS = [
  { id: "performance", labelKey: "tabPerformance" },
  { id: "departments", labelKey: "tabDepartments" },
  { id: "orgchart", labelKey: "tabOrgChart" },
  { id: "settings", labelKey: "tabCompanySettings" },
] as const;

export type OrganizationTab = (typeof ORGANIZATION_TABS)[number]["id"];

export function isOrganizationTab(value: unknown): value is OrganizationTab {
  return ORGANIZATION_TABS.some((tab) => tab.id === value);
}

export function initialTab(tab: string | null): OrganizationTab {
  return isOrganizationTab(tab) ? tab : "performance";
}

export type TabRights = {
  // At least an M-level executive.
  executive: boolean;
  // A view or edit right on the teams' performance in some scope.
  teamPerformance: boolean;
};

export function visibleTabs(rights: TabRights): OrganizationTab[] {
  return ORGANIZATION_TABS.map((tab) => tab.id).filter((id) => {
    if (id === "settings") return rights.executive;
    if (id === "performance") return rights.teamPerformance;
    return true;
  });
}

// The tab to move to when the shown one is not offered, or null to stay.
export function fallbackTab(active: OrganizationTab, visible: readonly OrganizationTab[]): OrganizationTab | null {
  if (visible.length === 0 || visible.includes(active)) return null;
  return visible[0] ?? null;
}

export function addressForTab(current: URLSearchParams, tab: OrganizationTab): URLSearchParams {
  const next = new URLSearchParams(current);
  next.set("tab", tab);
  if (tab !== "settings") next.delete("sub");
  return next;
}

// The period and date navigation belongs to the tabs that report on a period.
export function showsPeriod(tab: OrganizationTab): boolean {
  return tab === "performance" || tab === "departments";
}

// The company settings' sub-tabs, in the order of their bar; `sub` in the
// address names the shown one.
export const SETTINGS_SUB_TABS = [
  { id: "general", labelKey: "settingsTab.settingsGeneral" },
  { id: "leave", labelKey: "settingsTab.settingsLeave" },
  { id: "compliance", labelKey: "settingsTab.settingsCompliance" },
  { id: "payroll", labelKey: "settingsTab.settingsPayroll" },
  { id: "domain", labelKey: "settingsTab.settingsDomain" },
] as const;

export type SettingsSubTab = (typeof SETTINGS_SUB_TABS)[number]["id"];

export function isSettingsSubTab(value: unknown): value is SettingsSubTab {
  return SETTINGS_SUB_TABS.some((tab) => tab.id === value);
}

export function initialSubTab(sub: string | null): SettingsSubTab {
  return isSettingsSubTab(sub) ? sub : "general";
}
