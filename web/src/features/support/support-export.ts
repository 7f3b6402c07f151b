// What the support page hands the export dialog for its active tab: the
// rows the tab last reported, or every war room as the service listed it.
// The report titles are fixed English; the headers are translated except "ID".
import type { ExportRow, ExportSection } from "../../ui/export/export-columns";
import { badgeOf, LIST_CHANGE_STATUS_BADGES, LIST_CHANGE_TYPE_BADGES, LIST_INCIDENT_STATUS_BADGES, LIST_PRIORITY_BADGES, LIST_RISK_BADGES, type ListBadge } from "../../domains/support/list-vocabulary";
import { formatSupportDate } from "../../domains/support/list-format";
import type { SupportTab } from "../../domains/support/deep-link";

export type ExportSetup = { title: string; rows: readonly ExportRow[]; sections: ExportSection[]; filename: string; pdfTitle: string; pdfSubtitle: string };

type T = (key: string) => string;

const counted = (n: number, word: string) => `${n} ${word}${n === 1 ? "" : "s"}`;
const day = (v: unknown) => formatSupportDate(String(v), "MMM d, yyyy").replace("—", "");
const dueTime = (v: unknown) => formatSupportDate(String(v), "MMM d, HH:mm").replace("—", "");
const badge = (table: Readonly<Record<string, ListBadge>>, t: T) => (v: unknown) => badgeOf(table, String(v), t).label;

// A report's title stands on the PDF too, over the count of its rows.
function report(title: string, filename: string, rows: readonly ExportRow[], noun: string, sections: ExportSection[]): ExportSetup {
  return { title, rows, filename, pdfTitle: title, pdfSubtitle: counted(rows.length, noun), sections };
}

export function supportExport(tab: SupportTab, t: T, lists: { incidents: readonly ExportRow[]; changes: readonly ExportRow[]; warRooms: readonly ExportRow[] }): ExportSetup {
  if (tab === "incidents") {
    return report("Incidents Report", "incidents", lists.incidents, "incident", [
      {
        key: "incident-info",
        label: t("exportIncidentInfoSection"),
        columns: [
          { key: "incident_number", header: "ID" },
          { key: "title", header: t("columnTitle"), widthWeight: 3 },
          { key: "status", header: t("columnStatus"), format: badge(LIST_INCIDENT_STATUS_BADGES, t) },
          { key: "priority", header: t("priorityLabel"), format: badge(LIST_PRIORITY_BADGES, t) },
        ],
      },
      { key: "assignment", label: t("exportAssignment"), columns: [{ key: "client_name", header: t("columnClient") }, { key: "assigned_to_name", header: t("columnAssignee") }] },
      {
        key: "sla",
        label: t("exportSla"),
        columns: [
          { key: "created_at", header: t("columnCreated"), format: day },
          { key: "sla_response_due", header: t("exportSlaResponse"), format: dueTime },
          { key: "sla_resolution_due", header: t("exportSlaResolution"), format: dueTime },
        ],
      },
    ]);
  }
  if (tab === "changes") {
    return report("Change Requests Report", "change-requests", lists.changes, "change request", [
      {
        key: "change-info",
        label: t("exportChangeInfoSection"),
        columns: [
          { key: "change_number", header: "ID" },
          { key: "title", header: t("columnTitle"), widthWeight: 3 },
          { key: "status", header: t("columnStatus"), format: badge(LIST_CHANGE_STATUS_BADGES, t) },
          { key: "type", header: t("columnType"), format: badge(LIST_CHANGE_TYPE_BADGES, t) },
          { key: "risk_level", header: t("columnRisk"), format: badge(LIST_RISK_BADGES, t) },
        ],
      },
      { key: "assignment", label: t("exportAssignment"), columns: [{ key: "client_name", header: t("columnClient") }, { key: "implementer_name", header: t("columnAssignee") }] },
      { key: "timeline", label: t("exportTimeline"), columns: [{ key: "created_at", header: t("columnCreated"), format: day }] },
    ]);
  }
  return report("War Rooms Report", "war-rooms", lists.warRooms, "war room", [
    {
      key: "room-info",
      label: t("exportWarRoomInfoSection"),
      columns: [
        { key: "room_number", header: "ID" },
        { key: "title", header: t("columnTitle"), widthWeight: 3 },
        { key: "status", header: t("columnStatus") },
        { key: "subject_number", header: t("columnSubject") },
      ],
    },
    { key: "timeline", label: t("exportTimeline"), columns: [{ key: "created_at", header: t("columnCreated"), format: day }] },
  ]);
}
