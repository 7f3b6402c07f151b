// The filter bar of the support lists: saved views, search, the tab's code
// filters, team, assignee, client, project, the date range, "Clear" while
// anything is set, and the tab's guide button at the right end. The
// incidents tab's is below; the change requests tab passes its own codes.
import { Building2, CircleDot, Clock, Flag, FilterX, FolderOpen, User, Users, type LucideIcon } from "lucide-react";
import { useMemo, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { useEmployees } from "../../api/resources/people/organisation";
import { useRoles } from "../../api/resources/people/roles";
import { useProjects } from "../../api/resources/work/projects";
import { useAuthStore } from "../../stores/auth-store";
import { buttonSecondary } from "../../ui/design/recipes";
import { FilterBar, type FilterItem } from "../../ui/frame/filter-bar";
import { GroupedMultiSelect } from "../../ui/selects/grouped-multi-select";
import { DateRangeFilter, MultiSelectFilter, SearchFilter } from "../../domains/support/filter-controls";
import { buildAssigneeFilterGroups, buildProjectFilterOptions, buildTeamFilterGroups, clientFilterOptions } from "../../domains/support/filter-options";
import { recordsOf, type SupportIncident } from "../../domains/support/incident-record";
import type { SupportListTab } from "../../domains/support/saved-views";
import { hasActiveFilters, type ListFilterState } from "../../domains/support/list-filters";
import { badgeOptions, LIST_INCIDENT_STATUS_BADGES, LIST_PRIORITY_BADGES } from "../../domains/support/list-vocabulary";
import { useSupportDepartments, useSupportTeams } from "../../domains/support/lookups";
import { SavedViewsMenu } from "../../domains/support/saved-views-menu";
import type { ListFilters } from "../../domains/support/use-list-filters";

type Raw = Record<string, unknown>;
const raws = (data: unknown) => recordsOf(data) as Raw[];

export type CodeFilter = { key: string; label: string; icon: LucideIcon; options: { value: string; label: string }[]; field: "statusFilter" | "priorityFilter" | "typeFilter" | "riskFilter" };

export type SupportListFilterBarProps<T> = {
  tab: SupportListTab;
  list: ListFilters;
  rows: readonly T[];
  clientId: (r: T) => string | null;
  clientName: (r: T) => string;
  searchPlaceholder: string;
  codeFilters: readonly CodeFilter[];
  end: { key: string; node: ReactNode };
  dataTour: string;
};

export function SupportListFilterBar<T>({ tab, list, rows, clientId, clientName, searchPlaceholder, codeFilters, end, dataTour }: SupportListFilterBarProps<T>) {
  const { t } = useTranslation("support");
  const me = useAuthStore((s) => s.employee);
  const teams = useSupportTeams();
  const departments = useSupportDepartments();
  const employees = useEmployees();
  const roles = useRoles();
  const projects = useProjects();
  const f = list.filters;

  const teamGroups = useMemo(() => buildTeamFilterGroups(raws(teams.data), raws(departments.data)), [teams.data, departments.data]);
  const assigneeGroups = useMemo(
    () => buildAssigneeFilterGroups(raws(employees.data), raws(teams.data), raws(departments.data), raws(roles.data)),
    [employees.data, teams.data, departments.data, roles.data],
  );
  const clientOptions = useMemo(() => clientFilterOptions(rows, clientId, clientName), [rows, clientId, clientName]);
  const projectOptions = useMemo(() => buildProjectFilterOptions(raws(projects.data), f.clientFilter, f.projectFilter), [projects.data, f.clientFilter, f.projectFilter]);
  const myTeam = me?.team_id ? [String(me.team_id)] : [];
  const myId = me?.id ? [String(me.id)] : [];

  const items: FilterItem[] = [
    {
      key: "views",
      node: (
        <SavedViewsMenu
          tab={tab}
          views={list.views}
          activeViewId={list.activeViewId}
          onSelectView={list.selectView}
          onSaveView={list.saveView}
          onDeleteView={list.deleteView}
          onSetDefault={list.setDefault}
        />
      ),
    },
    { key: "search", node: <SearchFilter value={f.search} onChange={(search) => list.patch({ search })} placeholder={searchPlaceholder} /> },
    ...codeFilters.map((c) => ({
      key: c.key,
      node: <MultiSelectFilter label={c.label} icon={c.icon} options={c.options} selected={f[c.field]} onChange={(chosen) => list.patch({ [c.field]: chosen } as Partial<ListFilterState>)} />,
    })),
    {
      key: "team",
      node: <GroupedMultiSelect label={t("filterTeam")} icon={Users} groups={teamGroups} searchPlaceholder={t("searchTeams")} highlights={myTeam} selected={f.teamFilter} onChange={(teamFilter) => list.patch({ teamFilter })} />,
    },
    {
      key: "assignee",
      node: (
        <GroupedMultiSelect
          label={t("filterAssignee")}
          icon={User}
          groups={assigneeGroups}
          searchPlaceholder={t("searchByNameEmailRole")}
          highlights={myId}
          showAvatars
          selected={f.assigneeFilter}
          onChange={(assigneeFilter) => list.patch({ assigneeFilter })}
        />
      ),
    },
    { key: "client", node: <MultiSelectFilter label={t("filterClient")} icon={Building2} options={clientOptions} selected={f.clientFilter} onChange={(clientFilter) => list.patch({ clientFilter })} /> },
    { key: "project", node: <MultiSelectFilter label={t("filterProject")} icon={FolderOpen} options={projectOptions} selected={f.projectFilter} onChange={(projectFilter) => list.patch({ projectFilter })} /> },
    {
      key: "dates",
      node: (
        <DateRangeFilter
          from={f.dateFrom}
          to={f.dateTo}
          onFromChange={(dateFrom) => list.patch({ dateFrom })}
          onToChange={(dateTo) => list.patch({ dateTo })}
          fromLabel={t("fromDate")}
          toLabel={t("toDate")}
          rangeLabel={t("filterDateRange", { defaultValue: "Date range" })}
        />
      ),
    },
    ...(hasActiveFilters(f)
      ? [
          {
            key: "clear",
            node: (
              <button type="button" title={t("clearAllFilters")} className={`${buttonSecondary} h-9 gap-1.5`} onClick={list.clear}>
                <FilterX aria-hidden="true" className="h-4 w-4" />
                {t("filterClear")}
              </button>
            ),
          },
        ]
      : []),
    { ...end, end: true },
  ];

  return (
    <FilterBar
      data-tour={dataTour}
      items={items}
    />
  );
}

export function IncidentFilterBar({ list, incidents, onOpenGuide }: { list: ListFilters; incidents: readonly SupportIncident[]; onOpenGuide: () => void }) {
  const { t } = useTranslation("support");
  return (
    <SupportListFilterBar
      tab="incidents"
      list={list}
      rows={incidents}
      clientId={incidentClientId}
      clientName={incidentClientName}
      searchPlaceholder={t("searchIncidents")}
      dataTour="support-incident-filters"
      codeFilters={[
        { key: "status", label: t("filterStatus"), icon: CircleDot, options: badgeOptions(LIST_INCIDENT_STATUS_BADGES, t), field: "statusFilter" },
        { key: "priority", label: t("filterPriority"), icon: Flag, options: badgeOptions(LIST_PRIORITY_BADGES, t), field: "priorityFilter" },
      ]}
      end={{
        key: "sla",
        node: (
          <button type="button" title={t("slaReferenceGuideTitle")} className={`${buttonSecondary} h-9 gap-1.5`} onClick={onOpenGuide}>
            <Clock aria-hidden="true" className="h-4 w-4" />
            SLA
          </button>
        ),
      }}
    />
  );
}

const incidentClientId = (r: SupportIncident) => r.client_id;
const incidentClientName = (r: SupportIncident) => r.client_name;
