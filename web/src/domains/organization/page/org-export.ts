// What a tab of the organization page hands to the page's export dialog, and
// the registry that keeps one per tab. Pure.
import type { ExportRow, ExportSection } from "../../../ui/export/export-columns";
import type { OrganizationTab } from "./org-tabs";

export type OrgExportConfig = {
  data: ExportRow[];
  sections: ExportSection[];
  filename: string;
  pdfTitle: string;
};

export type ExportRegistry = Partial<Record<OrganizationTab, OrgExportConfig>>;

// A missing configuration removes the tab's entry; an unchanged one keeps
// the registry as it was, so the page does not draw again for nothing.
export function registerExport(registry: ExportRegistry, tab: OrganizationTab, config: OrgExportConfig | null | undefined): ExportRegistry {
  if (!config) {
    if (!(tab in registry)) return registry;
    const next = { ...registry };
    delete next[tab];
    return next;
  }
  if (registry[tab] === config) return registry;
  return { ...registry, [tab]: config };
}

const EXPORTING_TABS: readonly OrganizationTab[] = ["performance", "departments", "orgchart"];

export function exportOfTab(registry: ExportRegistry, tab: OrganizationTab): OrgExportConfig | null {
  return EXPORTING_TABS.includes(tab) ? (registry[tab] ?? null) : null;
}
