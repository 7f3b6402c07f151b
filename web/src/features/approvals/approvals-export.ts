// The export of the approvals list: approval requests only, never time off.
import type { TFunction } from "i18next";

import type { ExportSection } from "../../ui/export/export-columns";
import { relativeTime } from "../../domains/approvals/english-time";
import { humanizeKey } from "../../domains/approvals/vocabulary";

export function approvalExportSections(t: TFunction, now: number): ExportSection[] {
  return [
    {
      key: "request",
      label: t("exportRequestInfo"),
      columns: [
        { key: "entity_type", header: t("exportHeaderEntityType") },
        { key: "action", header: t("exportHeaderAction"), format: (v) => String(v).replace(/_/g, " ") },
        { key: "label", header: t("exportHeaderLabel") },
        { key: "status", header: t("exportHeaderStatus"), format: (v) => humanizeKey(String(v)) },
      ],
    },
    {
      key: "details",
      label: t("exportDetails"),
      columns: [
        { key: "created_at", header: t("exportHeaderRequestedAt"), format: (v) => (v ? relativeTime(v, now) : "") },
        { key: "decision_comment", header: t("exportHeaderComment") },
      ],
    },
  ];
}

export function approvalExportDescription(t: TFunction, approvals: number, leaves: number): string {
  return leaves > 0 ? t("exportDescApprovalsOnly", { count: approvals, leaveCount: leaves }) : t("exportDescCount", { count: approvals });
}
