// The awards page's export: one row per award of the tab after the
// page's filters, in two sections.
import { formatAwardDate } from "../../domains/awards/award-filters";
import { awardTypeEntry, type AwardView } from "../../domains/awards/award-view";
import type { ExportRow, ExportSection } from "../../ui/export/export-columns";

type Translate = (key: string, options?: Record<string, unknown>) => string;

export type AwardsTab = "my_awards" | "organization";

export type AwardsExport = { title: string; description: string; data: ExportRow[]; sections: ExportSection[]; filename: string; pdfTitle: string };

export function awardsExport(awards: readonly AwardView[], tab: AwardsTab, t: Translate): AwardsExport {
  const data = awards.map((award) => {
    const type = awardTypeEntry(award.type);
    return {
      title: award.title,
      recipient_name: award.recipient_name,
      type: type ? t(type.labelKey) : award.type,
      issued_at: formatAwardDate(award.issued_at, "MMM d, yyyy"),
      reward_points: String(award.reward_points),
    };
  });
  const sections: ExportSection[] = [
    {
      key: "info",
      label: t("exportAwardInfo"),
      columns: [
        { key: "title", header: t("exportAwardColumn") },
        { key: "recipient_name", header: t("exportRecipientColumn") },
        { key: "type", header: t("typeLabel") },
      ],
    },
    {
      key: "details",
      label: t("exportDetails"),
      columns: [
        { key: "issued_at", header: t("dateEarnedLabel") },
        { key: "reward_points", header: t("exportPointsColumn") },
      ],
    },
  ];
  return {
    title: t("exportTitle"),
    description: t("exportDescription", { count: data.length }),
    data,
    sections,
    filename: tab === "my_awards" ? "my-awards" : "organization-awards",
    pdfTitle: t(tab === "my_awards" ? "pdfMyAwards" : "pdfOrgAwards"),
  };
}
