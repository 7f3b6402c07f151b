// What the department page's export holds for each view: its rows, the
// sections of columns, the file name and the dialog's texts. Pure apart
// from the texts passed in.
import type { TFunction } from "i18next";

import { entityId, idText } from "../../api/records/identity";
import type { Employee, Team } from "../../api/records/people";
import { assignmentExportRows, type AssignedTask, type GroupProject } from "../../domains/people/assignments/task-groups";
import { activityExport, activityHourCells, hoursExportSection, type ActivityExport } from "../../domains/people/team-figures/activity-export";
import type { TeamPerformanceMap } from "../../domains/people/team-figures/member-activity";
import { roundTo } from "../../lib/format-duration";
import type { ExportRow, ExportSection } from "../../ui/export/export-columns";

export type DepartmentView = "performance" | "teams" | "projects";

export type DepartmentExportInputs = {
  teams: readonly Team[];
  members: readonly Employee[];
  map: TeamPerformanceMap;
  projects: readonly GroupProject[];
  tasks: readonly AssignedTask[];
};

export type DepartmentExport = ActivityExport;

const hours = (value: unknown) => String(roundTo(Number(value)));

export function performanceRows(inputs: DepartmentExportInputs, unknownTeam: string): ExportRow[] {
  const names = new Map(inputs.teams.map((team) => [entityId(team), team.name ?? ""]));
  return [...inputs.map].flatMap(([teamId, rows]) =>
    rows.map((row) => ({
      team: names.get(teamId) || unknownTeam,
      employee: row.employee_name,
      ...activityHourCells(row),
      productivity: `${row.productivity_percentage}%`,
    })),
  );
}

// The manager is named only when a member; the count takes members active or not.
export function teamRows(inputs: DepartmentExportInputs): ExportRow[] {
  const names = new Map(inputs.members.map((m) => [entityId(m), m.name ?? ""]));
  return inputs.teams.map((team) => {
    const id = entityId(team);
    const manager = idText(team.manager_id);
    return {
      name: team.name ?? "",
      leader: (manager && names.get(manager)) || "--",
      members: inputs.members.filter((m) => idText(m.team_id) === id).length,
    };
  });
}

function sections(view: DepartmentView, t: TFunction): ExportSection[] {
  if (view === "performance") {
    return [
      {
        key: "employee",
        label: t("department:exportSectionEmployee"),
        columns: [
          { key: "team", header: t("department:columnTeam") },
          { key: "employee", header: t("department:exportSectionEmployee") },
        ],
      },
      hoursExportSection(
        t("department:exportSectionHours"),
        {
          total_hours: t("department:totalHours"),
          productive_hours: t("department:chartProductive"),
          idle_hours: t("department:chartIdle"),
          break_hours: t("department:chartBreak"),
          overtime_hours: t("department:chartOvertime"),
        },
        hours,
      ),
      { key: "metrics", label: t("department:exportSectionMetrics"), columns: [{ key: "productivity", header: t("department:columnProductivity") }] },
    ];
  }
  if (view === "teams") {
    return [
      {
        key: "teamInfo",
        label: t("department:exportSectionTeamInfo"),
        columns: [
          { key: "name", header: t("department:columnTeam") },
          { key: "leader", header: t("department:columnManager") },
          { key: "members", header: t("department:columnMembers"), format: (v) => String(v) },
        ],
      },
    ];
  }
  return [
    {
      key: "assignmentInfo",
      label: t("department:exportSectionAssignmentInfo"),
      columns: [
        { key: "employee", header: t("department:exportSectionEmployee") },
        { key: "project", header: t("department:tabAssignments") },
        { key: "task", header: t("department:tabAssignments") },
        { key: "status", header: t("department:columnStatus") },
      ],
    },
  ];
}

const TEXTS = {
  performance: { title: "exportPerformanceTitle", description: "exportPerformanceDesc", pdf: "pdfDeptPerformance", file: "department-performance" },
  teams: { title: "exportTeamsTitle", description: "exportTeamsDesc", pdf: "pdfDeptTeams", file: "department-teams" },
  projects: { title: "exportAssignmentsTitle", description: "exportAssignmentsDesc", pdf: "pdfDeptAssignments", file: "department-assignments" },
} as const;

export function departmentExport(view: DepartmentView, inputs: DepartmentExportInputs, t: TFunction): DepartmentExport {
  const rows: ExportRow[] =
    view === "performance"
      ? performanceRows(inputs, t("common:unknown"))
      : view === "teams"
        ? teamRows(inputs)
        : assignmentExportRows(inputs.members.map((m) => ({ ...m, id: entityId(m) })), inputs.projects, inputs.tasks);
  return activityExport("department", TEXTS[view], rows, sections(view, t), t);
}
