// One status of the projects list: a collapsible group with a table whose
// columns depend on the group and the user's level, rows in sort order and
// every figure explained in a hover card.
import { ArrowDown, ArrowUp, ArrowUpDown, Calendar, CheckSquare, Users } from "lucide-react";
import type { TFunction } from "i18next";
import { Fragment, memo, useMemo, useRef } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { Employee } from "../../../api/records/people";
import { translateSystemLabel } from "../../../api/records/system-labels";
import { CollapsibleGroup } from "../../../ui/blocks/collapsible-group";
import { useRowWindow } from "../../../ui/blocks/use-row-window";
import { SidewaysScroller } from "../../../ui/frame/sideways-overflow";
import { BudgetTypeChip, MilestoneDots, ProjectProgressBar, ProposalStageStrip, TagChips } from "../widgets/project-badges";
import { ProposalActions } from "../widgets/proposal-actions";
import { leadingInitials } from "../../../ui/selects/initials";
import { PriorityChip } from "../../../ui/status/priority-badge";
import { priorityStyleOf } from "../../../ui/status/status-styles";
import { cn } from "../../../lib/cn";
import { keptResults } from "../../../lib/kept-results";
import { formatMoneyCompact } from "../../../lib/money-format";
import { budgetTypeName, formatDateSpan, isProjectLate, projectCurrency } from "../badge-texts";
import type { ProjectGroup } from "../../../domains/projects/proposal-pipeline";
import { proposalStatusName } from "../../../domains/projects/proposal-pipeline";
import { sortProjects, type SortKey, type SortState } from "../compare-projects";
import { budgetParts, type RegisterProject, type TaskCounts } from "../projects-register";
import { HoverTip } from "./hover-tip";
import { descriptionPreview, gridTemplate, listColumns, tableMinWidth, teamTone, type ListColumn, type TeamTone } from "./list-columns";
import { BudgetTip, BudgetTypeTip, ClientTip, LeadCard, TaskCountTip, TeamStatusTip, TimelineTip, type NameMaps } from "./project-tips";
import { lightIcon } from "../../../ui/design/light-icon";

// Drawn in every row: the light form of each icon.
const CheckSquareIcon = lightIcon(CheckSquare);
const UsersIcon = lightIcon(Users);
const CalendarIcon = lightIcon(Calendar);

export type ProjectStatusGroupProps = {
  statusName: string;
  statusColor: string;
  projects: readonly RegisterProject[];
  projectFilter: ProjectGroup;
  managerMap: ReadonlyMap<string, string>;
  taskCountMap: ReadonlyMap<string, TaskCounts>;
  teamStatusMap: ReadonlyMap<string, number>;
  employeeMap: ReadonlyMap<string, Employee>;
  names: NameMaps;
  teamMemberLevel: boolean;
  today: string;
  sort: SortState;
  onToggleSort: (key: SortKey) => void;
  onSelectProject: (project: RegisterProject) => void;
  onOpenDescription: (name: string, description: string) => void;
};

// What every row of a group shares, the same object from draw to draw: the
// texts and formats of the group's one translation hook, the name lists and
// the handlers, which reach the page's latest through a ref.
export type ProjectRowKit = {
  t: TFunction;
  more: string;
  team: string;
  budgetType: (type: string | null | undefined) => string;
  priority: (priority: string | null | undefined) => string;
  dateSpan: (start: unknown, end: unknown) => string;
  names: NameMaps;
  today: string;
  select: (project: RegisterProject) => void;
  openDescription: (name: string, description: string) => void;
};

function useRowKit(props: ProjectStatusGroupProps, t: TFunction, language: string): ProjectRowKit {
  const latest = useRef(props);
  latest.current = props;
  const { names, today } = props;
  return useMemo(() => {
    const budget = keptResults((type) => budgetTypeName(type || undefined, t));
    const priority = keptResults((value) => t(`common:${priorityStyleOf(value || null).labelKey}`, { defaultValue: value }));
    const span = keptResults((key) => {
      const [start, end] = JSON.parse(key) as [unknown, unknown];
      return formatDateSpan(start, end);
    });
    return {
      t,
      more: t("more", { defaultValue: "more" }),
      team: t("columnTeam", { defaultValue: "Team" }),
      budgetType: (type) => budget(type ?? ""),
      priority: (value) => priority(value ?? ""),
      dateSpan: (start, end) => span(JSON.stringify([start ?? null, end ?? null])),
      names,
      today,
      select: (project) => latest.current.onSelectProject(project),
      openDescription: (name, description) => latest.current.onOpenDescription(name, description),
    };
  }, [t, language, names, today]);
}

export function ProjectStatusGroup(props: ProjectStatusGroupProps) {
  const { t, i18n } = useTranslation(["projects", "common"]);
  const columns = useMemo(() => listColumns(props.projectFilter, props.teamMemberLevel), [props.projectFilter, props.teamMemberLevel]);
  const collator = useMemo(() => new Intl.Collator(i18n.language), [i18n.language]);
  const rows = useMemo(
    () => sortProjects(props.projects, props.sort, props, collator),
    // The maps change together with the projects.
    [props.projects, props.sort, props.managerMap, props.taskCountMap, props.teamStatusMap, collator],
  );
  const template = gridTemplate(columns);
  const kit = useRowKit(props, t, i18n.language);
  return (
    <CollapsibleGroup
      title={translateSystemLabel(props.statusName, "status", props.projects.length)}
      color={props.statusColor}
      count={props.projects.length}
      defaultOpen
    >
      <SidewaysScroller role="table" aria-label={translateSystemLabel(props.statusName, "status")} buttonClassName="top-4" fadeClassName="from-card">
        <div style={{ minWidth: tableMinWidth(columns) }}>
          <div
            role="row"
            className="grid items-center gap-4 border-b border-border bg-muted px-4 py-2 text-[10px] font-semibold tracking-wide whitespace-nowrap text-muted-foreground uppercase"
            style={{ gridTemplateColumns: template }}
          >
            {columns.map((c) => (
              <SortHeader key={c.id} column={c} sort={props.sort} onToggle={props.onToggleSort} label={t(c.header, { defaultValue: c.english })} />
            ))}
          </div>
          <GroupRows rows={rows} columns={columns} template={template} group={props} kit={kit} />
        </div>
      </SidewaysScroller>
    </CollapsibleGroup>
  );
}

// A first guess at a row's height before it is drawn and measured: a row
// with tags under its name, the tallest of the usual rows, so that a row
// drawn for the first time leaves room rather than pushing the groups below
// it down.
const ROW_PX = 66;

const NO_COUNTS: TaskCounts = { total: 0, completed: 0, assigned: 0 };

type GroupRowsProps = { rows: readonly RegisterProject[]; columns: ListColumn[]; template: string; group: ProjectStatusGroupProps; kit: ProjectRowKit };

// Only the rows near the visible part of the page are drawn, each handed
// what it shows, so a row whose project did not change is not drawn again.
function GroupRows({ rows, columns, template, group, kit }: GroupRowsProps) {
  const keys = useMemo(() => rows.map(entityId), [rows]);
  const win = useRowWindow({ keys, guessPx: ROW_PX });
  return (
    <div ref={win.body} role="rowgroup" style={{ paddingTop: win.before, paddingBottom: win.after, minHeight: win.height }}>
      {win.rows.map(({ index, gap }) => {
        const id = keys[index] as string;
        const project = rows[index] as RegisterProject;
        const managerId = String(project.manager_id ?? "");
        return (
          <Fragment key={id}>
            {gap ? <div aria-hidden="true" style={{ height: gap }} /> : null}
            <ProjectListRow
              project={project}
              counts={group.taskCountMap.get(id) ?? NO_COUNTS}
              members={group.teamStatusMap.get(id) ?? 0}
              manager={group.managerMap.get(managerId)}
              lead={managerId ? group.employeeMap.get(managerId) : undefined}
              columns={columns}
              template={template}
              kit={kit}
              measure={win.row}
            />
          </Fragment>
        );
      })}
    </div>
  );
}

function SortHeader({ column, sort, onToggle, label }: { column: ListColumn; sort: SortState; onToggle: (key: SortKey) => void; label: string }) {
  const key = column.sort;
  if (!key) return <span role="columnheader">{label}</span>;
  const active = sort.key === key;
  const Icon = active ? (sort.dir === "asc" ? ArrowUp : ArrowDown) : ArrowUpDown;
  return (
    <span role="columnheader" aria-sort={active ? (sort.dir === "asc" ? "ascending" : "descending") : "none"} className={cn(column.centred && "text-center")}>
      <button type="button" className={cn("inline-flex items-center gap-1 uppercase hover:text-foreground", active && "text-foreground")} onClick={() => onToggle(key)}>
        {label}
        <Icon aria-hidden="true" className={cn("h-3 w-3", !active && "opacity-40")} />
      </button>
    </span>
  );
}

const TEAM_TONES: Readonly<Record<TeamTone, string>> = {
  destructive: "text-destructive",
  amber: "text-amber",
  sage: "text-sage",
  strong: "text-muted-foreground",
  faint: "text-muted-foreground/40",
};

const stop = (e: { stopPropagation(): void }) => e.stopPropagation();

type ProjectListRowProps = {
  project: RegisterProject;
  counts: TaskCounts;
  members: number;
  manager: string | undefined;
  lead: Employee | undefined;
  columns: ListColumn[];
  template: string;
  kit: ProjectRowKit;
  measure: (el: HTMLElement | null) => (() => void) | undefined;
};

// The task counts are worked out afresh whenever any task changes; the same
// figures are the same row.
function sameRow(before: ProjectListRowProps, after: ProjectListRowProps): boolean {
  const a = before.counts;
  const b = after.counts;
  return (
    before.project === after.project &&
    a.total === b.total &&
    a.completed === b.completed &&
    a.assigned === b.assigned &&
    before.members === after.members &&
    before.manager === after.manager &&
    before.lead === after.lead &&
    before.columns === after.columns &&
    before.template === after.template &&
    before.kit === after.kit &&
    before.measure === after.measure
  );
}

// A row is drawn again only when what it shows changes, not each time the
// window moves, a row is measured or another row changes.
const ProjectListRow = memo(function ProjectListRow({ project, counts, members, manager, lead, columns, template, kit, measure }: ProjectListRowProps) {
  const id = entityId(project);
  const managerId = String(project.manager_id ?? "");
  const late = isProjectLate(project, kit.today);

  const cell = (c: ListColumn) => {
    switch (c.id) {
      case "code":
        return (
          <span title={project.code} className="block truncate font-mono text-xs text-muted-foreground">
            {project.code}
          </span>
        );
      case "name":
        return (
          <div className="min-w-0">
            <p className="truncate text-sm font-medium text-foreground">{project.name}</p>
            <TagChips tags={project.tags} />
          </div>
        );
      case "description": {
        const { shown, more } = descriptionPreview(project.description);
        if (!shown) return <span className="text-muted-foreground">--</span>;
        return (
          <div className="flex min-w-0 items-end gap-1 text-xs text-muted-foreground">
            <p className="line-clamp-2 min-w-0">{shown}</p>
            {more ? (
              <button
                type="button"
                className="shrink-0 text-primary hover:underline"
                onClick={(e) => {
                  stop(e);
                  kit.openDescription(project.name ?? "", project.description ?? "");
                }}
              >
                {kit.more}
              </button>
            ) : null}
          </div>
        );
      }
      case "lead": {
        if (!managerId || !manager) return <span className="text-muted-foreground">--</span>;
        return (
          <div onClick={stop}>
            <HoverTip tip={lead ? <LeadCard employee={lead} names={kit.names} /> : null} width={250} placement="lead" disabled={!lead}>
              <span className="inline-flex min-w-0 items-center gap-1.5">
                <span className="inline-flex h-6 w-6 shrink-0 items-center justify-center rounded-full bg-primary/15 text-[10px] font-semibold text-primary">
                  {leadingInitials(manager)}
                </span>
                <span className="truncate text-xs">{manager}</span>
              </span>
            </HoverTip>
          </div>
        );
      }
      case "priority":
        return <PriorityChip priority={project.priority} label={kit.priority(project.priority)} />;
      case "type":
        return (
          <HoverTip tip={<BudgetTypeTip type={project.budget_structure_type} />} width={220}>
            <BudgetTypeChip type={project.budget_structure_type} label={kit.budgetType(project.budget_structure_type)} />
          </HoverTip>
        );
      case "progress":
        return <ProjectProgressBar percentage={project.progress_percentage} />;
      case "status":
        return <ProposalStageStrip currentStatus={proposalStatusName(project)} />;
      case "tasks":
        return (
          <HoverTip tip={<TaskCountTip total={counts.total} completed={counts.completed} assigned={counts.assigned} members={members} />}>
            <span className="inline-flex items-center gap-1 text-xs tabular-nums">
              <CheckSquareIcon aria-hidden="true" className="h-3.5 w-3.5 text-muted-foreground" />
              {counts.completed}/{counts.total}
            </span>
          </HoverTip>
        );
      case "team":
        return (
          <HoverTip tip={<TeamStatusTip tasks={counts.total} assigned={counts.assigned} members={members} />} width={220} className="flex justify-center">
            <UsersIcon aria-label={kit.team} data-team-tone={teamTone(counts.total, counts.assigned, members)} className={cn("h-4 w-4", TEAM_TONES[teamTone(counts.total, counts.assigned, members)])} />
          </HoverTip>
        );
      case "members":
        return (
          <HoverTip tip={<TeamStatusTip tasks={counts.total} assigned={counts.assigned} members={members} />} width={220}>
            <span className="inline-flex items-center gap-1 text-xs tabular-nums">
              <UsersIcon aria-hidden="true" className="h-3.5 w-3.5 text-muted-foreground" />
              {members}
            </span>
          </HoverTip>
        );
      case "budget": {
        const estimated = budgetParts(project)?.overall?.estimated_cost;
        return (
          <HoverTip tip={<BudgetTip project={project} />} width={260}>
            <span className="text-xs tabular-nums">{formatMoneyCompact(typeof estimated === "number" ? estimated : 0, projectCurrency(project))}</span>
          </HoverTip>
        );
      }
      case "client":
        return (
          <HoverTip tip={<ClientTip project={project} />} width={230}>
            <span className="block truncate text-xs">{project.client_name || "--"}</span>
          </HoverTip>
        );
      case "milestones":
        return project.milestones?.length ? <MilestoneDots milestones={project.milestones} /> : <span className="text-muted-foreground">--</span>;
      case "dates":
        return (
          <HoverTip tip={<TimelineTip project={project} today={kit.today} />}>
            <span className={cn("inline-flex items-center gap-1 rounded-full border px-2 py-0.5 text-[11px] whitespace-nowrap", late ? "border-terracotta/40 text-terracotta" : "border-border text-muted-foreground")}>
              <CalendarIcon aria-hidden="true" className="h-3 w-3" />
              {kit.dateSpan(project.start_date, project.end_date)}
            </span>
          </HoverTip>
        );
      case "actions":
        return (
          <div onClick={stop}>
            <ProposalActions project={project} variant="list" />
          </div>
        );
    }
  };

  // Painted apart from its group: a row drawn, dropped or hovered as the
  // page scrolls repaints itself alone, not every other row of the group.
  // Whatever floats out of a row (hover cards, menus) lives in a portal.
  return (
    <div
      ref={measure}
      data-window-key={id}
      role="row"
      data-project-row={id}
      className="grid cursor-pointer items-center gap-4 border-b border-border px-4 py-2.5 contain-paint last:border-b-0 hover:bg-muted/40"
      style={{ gridTemplateColumns: template }}
      onClick={() => kit.select(project)}
    >
      {columns.map((c) => (
        <div key={c.id} role="cell" className={cn("min-w-0", c.centred && "text-center")}>
          {cell(c)}
        </div>
      ))}
    </div>
  );
}, sameRow);
