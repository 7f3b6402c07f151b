// The clients export: its sections and columns over the filtered summaries.
// Revenue is written in each client's own revenue currency, so a list of
// several currencies never reads as one.
import type { TFunction } from "i18next";

import type { ExportSection } from "../../ui/export/export-columns";
import { formatMoney } from "../../lib/money-format";

export function clientExportSections(t: TFunction): ExportSection[] {
  const k = (key: string) => t(`clientsPage.${key}`);
  return [
    {
      key: "info",
      label: k("exportClientInfo"),
      columns: [
        { key: "name", header: k("exportNameColumn") },
        { key: "status", header: k("exportStatusColumn") },
        { key: "tier", header: k("exportTierColumn") },
      ],
    },
    {
      key: "contact",
      label: k("exportContactSection"),
      columns: [
        { key: "account_manager_name", header: k("exportAccountManager") },
        { key: "communication_preference", header: k("exportContactMethod") },
      ],
    },
    {
      key: "business",
      label: k("exportBusinessSection"),
      columns: [
        {
          key: "total_revenue",
          header: k("exportRevenueColumn"),
          format: (value, row) => formatMoney(Number(value) || 0, typeof row.revenue_currency === "string" ? row.revenue_currency : null),
        },
        { key: "active_project_count", header: k("exportActiveProjects") },
        { key: "total_project_count", header: k("exportTotalProjects") },
        { key: "industry", header: k("exportIndustryColumn") },
        { key: "website", header: k("exportWebsiteColumn") },
      ],
    },
  ];
}

// Left untranslated on purpose: the dialog's line under its title.
export const exportDescription = (count: number) => `Export ${count} client${count === 1 ? "" : "s"}.`;
