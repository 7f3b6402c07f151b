// What the team page's export holds for each view: its rows, the sections
// of columns, the file name and the texts of the dialog. The export takes
// every row of the view, whatever its search, filter or grouping. Pure
// apart from the texts passed in.
import { format, isValid, parseISO } from "date-fns";
import type { TFunction } from "i18next";

import { entityId } from "../../api/records/identity";
import type { EmployeeProfile, Role } from "../../api/records/people";
import { assignmentExportRows, type AssignedTask, type GroupProject } from "../../domains/people/assignments/task-groups";
import { activityExport, activityHourCells, hoursExportSection, type ActivityExport } from "../../domains/people/team-figures/activity-export";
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

export type TeamExport = ActivityExport;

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
    ...activityHourCells(row),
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

function sections(view: TeamView, t: TFunction): ExportSection[] {
  if (view === "performance") {
    return [
      {
        key: "employee",
        label: t("team:exportSectionEmployee"),
        columns: [
          { key: "name", header: t("team:exportHeaderEmployee") },
          { key: "team", header: t("team:exportHeaderTeam") },
        ],
      },
      hoursExportSection(
        t("team:exportSectionHours"),
        {
          total_hours: t("team:exportHeaderTotalHours"),
          productive_hours: t("team:exportHeaderProductive"),
          idle_hours: t("team:exportHeaderIdle"),
          break_hours: t("team:exportHeaderBreak"),
          overtime_hours: t("team:exportHeaderOvertime"),
        },
        hours,
      ),
      {
        key: "metrics",
        label: t("team:exportSectionMetrics"),
        columns: [{ key: "productivity", header: t("team:exportHeaderProductivityPct"), format: (v) => `${String(v)}%` }],
      },
    ];
  }
  if (view === "members") {
    return [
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
    ];
  }
  return [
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
  ];
}

const TEXTS = {
  performance: { title: "exportPerformanceTitle", description: "exportPerformanceDesc", pdf: "pdfTeamPerformance", file: "team-performance" },
  members: { title: "exportMembersTitle", description: "exportMembersDesc", pdf: "pdfTeamMembers", file: "team-members" },
  projects: { title: "exportAssignmentsTitle", description: "exportAssignmentsDesc", pdf: "pdfTeamAssignments", file: "team-assignments" },
} as const;

export function teamExport(view: TeamView, inputs: TeamExportInputs, t: TFunction): TeamExport {
  const rows: ExportRow[] =
    view === "performance"
      ? performanceRows(inputs)
      : view === "members"
        ? memberRows(inputs, t)
        : assignmentExportRows(inputs.members.map((m) => ({ ...m, id: entityId(m) })), inputs.projects, inputs.tasks);
  return activityExport("team", TEXTS[view], rows, sections(view, t), t);
}
