// What the team page's export holds for each view: its rows, the sections
// of columns, the file name and the texts of the dialog. The export takes
// every row of the view, whatever its search, filter or grouping. Pure
// apart from the texts passed in.
import { format, isValid, parseISO } from "date-fns";
import type { TFunction } from "i18next";

import { entityId } from "../../api/records/identity";
import type { EmployeeProfile, Role } from "../../api/records/people";
import { assignmentExportRows, type AssignedTask, type GroupProject } from "../../domains/people/assignments/task-groups";
import type { TeamMemberActivity } from "../../domains/people/team-figures/member-activity";
import { isActiveMember } from "../../domains/people/team-figures/performance-figures";
import { formatHours } from "../../lib/format-duration";
import type { ExportRow, ExportSection } from "../../ui/export/export-columns";

export type TeamView = "performance" | "members" | "projects";

export type TeamExportInputs = {
  teamName: string;
  members: readonly EmployeeProfile[];
  roles: readonly Role[];
  rows: readonly TeamMemberActivity[];
  projects: readonly GroupProject[];
  tasks: readonly AssignedTask[];
};

export type TeamExport = {
  title: string;
  description: string;
  rows: ExportRow[];
  sections: ExportSection[];
  filename: string;
  pdfTitle: string;
};

const DASH = "--";
const hours = (value: unknown) => formatHours(Number(value));

function startDate(value: string | undefined): string {
  if (!value) return DASH;
  const date = parseISO(value);
  return isValid(date) ? format(date, "MMM d, yyyy") : DASH;
}

export function performanceRows(inputs: TeamExportInputs): ExportRow[] {
  const names = new Map(inputs.members.map((m) => [entityId(m), m.name ?? ""]));
  return inputs.rows.map((row) => ({
    name: row.employee_name || names.get(row.employee_id) || DASH,
    team: inputs.teamName || DASH,
    total_hours: row.total_hours,
    productive_hours: row.productive_hours,
    idle_hours: row.idle_hours,
    break_hours: row.break_hours,
    overtime_hours: row.overtime_hours,
    productivity: row.productivity_percentage,
  }));
}

export function memberRows(inputs: TeamExportInputs, t: TFunction): ExportRow[] {
  const roleNames = new Map(inputs.roles.map((r) => [entityId(r), r.name ?? ""]));
  return inputs.members.map((m) => ({
    name: m.name ?? "",
    email: m.email ?? "",
    role: (m.role_id && roleNames.get(String(m.role_id))) || DASH,
    status: t(isActiveMember(m) ? "team:statusActive" : "team:statusInactive"),
    start_date: startDate(m.hire_date),
  }));
}


export function teamExport(view: TeamView, inputs: TeamExportInputs, t: TFunction): TeamExport {
  if (view === "performance") {
    const rows = performanceRows(inputs);
    return {
      title: t("team:exportPerformanceTitle"),
      description: t("team:exportPerformanceDesc", { count: rows.length }),
      rows,
      filename: "team-performance",
      pdfTitle: t("team:pdfTeamPerformance"),
      sections: [
        {
          key: "employee",
          label: t("team:exportSectionEmployee"),
          columns: [
            { key: "name", header: t("team:exportHeaderEmployee") },
            { key: "team", header: t("team:exportHeaderTeam") },
          ],
        },
        {
          key: "hours",
          label: t("team:exportSectionHours"),
          columns: [
            { key: "total_hours", header: t("team:exportHeaderTotalHours"), format: hours },
            { key: "productive_hours", header: t("team:exportHeaderProductive"), format: hours },
            { key: "idle_hours", header: t("team:exportHeaderIdle"), format: hours },
            { key: "break_hours", header: t("team:exportHeaderBreak"), format: hours },
            { key: "overtime_hours", header: t("team:exportHeaderOvertime"), format: hours },
          ],
        },
        {
          key: "metrics",
          label: t("team:exportSectionMetrics"),
          columns: [{ key: "productivity", header: t("team:exportHeaderProductivityPct"), format: (v) => `${String(v)}%` }],
        },
      ],
    };
  }
  if (view === "members") {
    const rows = memberRows(inputs, t);
    return {
      title: t("team:exportMembersTitle"),
      description: t("team:exportMembersDesc", { count: rows.length }),
      rows,
      filename: "team-members",
      pdfTitle: t("team:pdfTeamMembers"),
      sections: [
        {
          key: "info",
          label: t("team:exportSectionEmployeeInfo"),
          columns: [
            { key: "name", header: t("team:exportHeaderEmployee") },
            { key: "email", header: t("team:exportHeaderEmail") },
            { key: "role", header: t("team:exportHeaderRole") },
          ],
        },
        {
          key: "status",
          label: t("team:exportSectionStatus"),
          columns: [
            { key: "status", header: t("team:exportHeaderStatus") },
            { key: "start_date", header: t("team:exportHeaderStartDate") },
          ],
        },
      ],
    };
  }
  const rows = assignmentExportRows(inputs.members.map((m) => ({ ...m, id: entityId(m) })), inputs.projects, inputs.tasks);
  return {
    title: t("team:exportAssignmentsTitle"),
    description: t("team:exportAssignmentsDesc", { count: rows.length }),
    rows,
    filename: "team-assignments",
    pdfTitle: t("team:pdfTeamAssignments"),
    sections: [
      {
        key: "assignmentInfo",
        label: t("team:exportSectionAssignmentInfo"),
        columns: [
          { key: "employee", header: t("team:exportHeaderEmployee") },
          { key: "project", header: t("team:exportHeaderProject") },
          { key: "task", header: t("team:exportHeaderTask") },
          { key: "status", header: t("team:exportHeaderStatus") },
        ],
      },
    ],
  };
}
