// The columns of the projects list per group: header key, sort key and grid
// track. Team-member-level users get no budget column. Pure.
import type { ProjectGroup } from "../../../domains/projects/proposal-pipeline";
import type { SortKey } from "../compare-projects";

export type ColumnId =
  | "code"
  | "name"
  | "description"
  | "lead"
  | "priority"
  | "type"
  | "progress"
  | "status"
  | "tasks"
  | "team"
  | "members"
  | "budget"
  | "client"
  | "milestones"
  | "dates"
  | "actions";

export type ListColumn = { id: ColumnId; header: string; english: string; sort: SortKey | null; track: string; centred?: boolean };

const col = (id: ColumnId, header: string, english: string, sort: SortKey | null, track: string, centred = false): ListColumn => ({
  id,
  header,
  english,
  sort,
  track,
  centred,
});

const CODE = col("code", "columnCode", "Code", "code", "56px");
const DATES = col("dates", "columnDates", "Dates", "dates", "150px");
const DESCRIPTION = col("description", "columnDescription", "Description", "description", "minmax(150px,1.1fr)");
const CLIENT = col("client", "columnClient", "Client", "client", "minmax(120px,0.7fr)");
const PROGRESS = col("progress", "columnProgress", "Progress", "progress", "minmax(120px,0.7fr)");

export function listColumns(group: ProjectGroup, teamMemberLevel: boolean): ListColumn[] {
  if (group === "internal") {
    return [
      CODE,
      col("name", "pageTitle", "Projects", "name", "minmax(160px,1.1fr)"),
      DESCRIPTION,
      col("priority", "columnPriority", "Priority", "priority", "minmax(84px,100px)"),
      PROGRESS,
      col("tasks", "columnTasks", "Tasks", "tasks", "52px"),
      col("members", "columnMembers", "Members", "team", "66px"),
      col("milestones", "columnMilestones", "Milestones", "milestones", "88px"),
      DATES,
    ];
  }
  if (group === "proposals") {
    return [
      CODE,
      col("name", "pageTitle", "Projects", "name", "minmax(150px,1.1fr)"),
      DESCRIPTION,
      col("priority", "columnPriority", "Priority", "priority", "72px"),
      col("status", "columnStatus", "Status", "status", "minmax(120px,0.9fr)"),
      col("tasks", "columnTasks", "Tasks", "tasks", "46px"),
      CLIENT,
      DATES,
      col("actions", "columnActions", "Actions", null, "96px"),
    ];
  }
  return [
    CODE,
    col("name", "pageTitle", "Projects", "name", "minmax(150px,1.1fr)"),
    DESCRIPTION,
    col("lead", "columnLead", "Lead", "lead", "minmax(120px,0.7fr)"),
    col("priority", "columnPriority", "Priority", "priority", "minmax(84px,100px)"),
    col("type", "columnType", "Type", "type", "minmax(100px,120px)"),
    PROGRESS,
    col("tasks", "columnTasks", "Tasks", "tasks", "48px"),
    col("team", "columnTeam", "Team", "team", "44px", true),
    ...(teamMemberLevel ? [] : [col("budget", "columnBudget", "Budget", "budget", "66px")]),
    CLIENT,
    DATES,
  ];
}

export const gridTemplate = (columns: readonly ListColumn[]) => columns.map((c) => c.track).join(" ");

const COLUMN_GAP = 16;
const ROW_PADDING = 32;

// The narrowest the table may get before it scrolls sideways: every track at
// its least width, so all status groups line their columns up alike.
export function tableMinWidth(columns: readonly ListColumn[]): number {
  const least = (track: string) => Number(/^(?:minmax\()?(\d+)px/.exec(track)?.[1] ?? 0);
  return columns.reduce((sum, c) => sum + least(c.track), 0) + COLUMN_GAP * (columns.length - 1) + ROW_PADDING;
}

export const DESCRIPTION_PREVIEW = 50;

export function descriptionPreview(text: string | undefined): { shown: string; more: boolean } {
  const value = text ?? "";
  if (value.length <= DESCRIPTION_PREVIEW) return { shown: value, more: false };
  return { shown: `${value.slice(0, DESCRIPTION_PREVIEW)}...`, more: true };
}

export type TeamTone = "destructive" | "amber" | "sage" | "strong" | "faint";

// The team icon's colour: how well the tasks are staffed, or, without tasks,
// whether anyone is on the project.
export function teamTone(tasks: number, assigned: number, members: number): TeamTone {
  if (tasks > 0) return assigned === 0 ? "destructive" : assigned < tasks ? "amber" : "sage";
  return members > 0 ? "strong" : "faint";
}
