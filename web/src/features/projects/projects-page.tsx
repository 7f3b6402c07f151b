// `ProjectsPage`, the route `projects`: the company's register of client
// projects, internal projects and proposals, searched and filtered, counted,
// exported, and shown as a list by status, a board of status columns or a
// timeline. The page writes only a project's status (from the board) and the
// status lists the status manager hands back.
import { CalendarRange, Columns3, Download, Flag, FolderKanban, Info, List, Plus, Settings2, SlidersHorizontal } from "lucide-react";
import { lazy, Suspense, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router";

import { entityId } from "../../api/records/identity";
import { usePageSearchParams } from "../../lib/page-search-params";
import { EmptyState } from "../../ui/blocks/empty-state";
import { LoadingState } from "../../ui/blocks/loading-state";
import { SettingsMissingBanner } from "../../ui/blocks/settings-missing-banner";
import type { ActionItem } from "../../ui/frame/action-item";
import { dropdownFilterItem } from "../../ui/frame/dropdown-filter-item";
import { FilterBar } from "../../ui/frame/filter-bar";
import { FilterSearch } from "../../ui/frame/filter-search";
import { PageHeader } from "../../ui/frame/page-header";
import { PAGE_WIDTH_CLASS } from "./widgets/small-widgets";
import { ClientFilter } from "../../domains/clients/selects/client-filter";
import { StatusManagerDialog, useApplyStatusListEdits } from "./status-manager";
import { useToggleOrder } from "../../ui/widgets/use-toggle-order";
import { ViewToggle } from "../../ui/widgets/view-toggle";
import { useFinanceReadiness } from "../../domains/company/finance-readiness";
import { isTeamMemberLevel } from "../../domains/people/permissions/access-levels";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import type { ProjectGroup } from "../../domains/projects/proposal-pipeline";
import { useAuthStore } from "../../stores/auth-store";
import { dateInZone } from "../../timer/time-zone";
import { ProjectBoard } from "./board/project-board";
import { toggledSort, type SortState } from "./compare-projects";
import { ProjectStatusGroup } from "./list/project-status-group";
import { ProjectsExport } from "./projects-export";
import { DescriptionDialog, ProposalFlowGuide } from "./projects-dialogs";
import { ALL, GROUPS, groupCounts, initialGroup, keptGroup, listSections, projectClients, projectsByStatus, shownProjects, visibleGroups, type RegisterProject } from "./projects-register";
import { ProjectTimeline } from "./timeline/project-timeline";
import { useMoveProject } from "./use-move-project";
import { ProjectStats } from "./project-stats";
import { useProjectsRegister } from "./use-projects-register";

// The creation wizard and the presets manager load with their first opening.
const ProjectCreationWizard = lazy(() => import("./wizard/project-creation-wizard").then((m) => ({ default: m.ProjectCreationWizard })));
const ProjectPresetsManager = lazy(() => import("./wizard/presets/project-presets-manager").then((m) => ({ default: m.ProjectPresetsManager })));

const VIEWS = ["list", "board", "timeline"] as const;
type View = (typeof VIEWS)[number];
type OpenDialog = "wizard" | "presets" | "statuses" | "export" | "guide" | null;

const PRIORITY_DOTS: Readonly<Record<string, string>> = { critical: "#B56B5B", high: "#C9A765", medium: "#6F8FB0", low: "#8A8A82" };

export function ProjectsPage() {
  const { t } = useTranslation("projects");
  const navigate = useNavigate();
  const [params] = usePageSearchParams();
  const checks = usePermissions();
  const me = useAuthStore((s) => s.employee);
  const register = useProjectsRegister();
  const readiness = useFinanceReadiness();
  const [today] = useState(() => dateInZone(Date.now(), me?.timezone ?? null));

  const mayManage = checks.hasEditAny("projects.manage");
  const atManagement = checks.isAtLeast("mLevelExecutive");
  const teamMemberLevel = isTeamMemberLevel(checks.accessLevel);
  const statusRights = {
    production: checks.hasEditAny("projects.statuses"),
    task: checks.hasEditAny("projects.task_statuses"),
    milestone: checks.hasEditAny("projects.milestones"),
    subtask: checks.hasEditAny("projects.subtask_statuses"),
  };
  const mayManageStatuses = Object.values(statusRights).some(Boolean);

  const viewOrder = useToggleOrder("projects.view", VIEWS);
  const segmentOrder = useToggleOrder("projects.segment", GROUPS);
  // The address is read once, when the page opens.
  const [view, setView] = useState<View>(() => (viewOrder.first as View | undefined) ?? "list");
  const [chosenGroup, setGroup] = useState<ProjectGroup>(() => initialGroup(params.get("view"), segmentOrder.first));
  const [client, setClient] = useState(() => params.get("client") || ALL);
  const [search, setSearch] = useState("");
  const [priority, setPriority] = useState(ALL);
  const [sort, setSort] = useState<SortState>({ key: null, dir: "asc" });
  const [dialog, setDialog] = useState<OpenDialog>(null);
  const [description, setDescription] = useState<{ name: string; text: string } | null>(null);

  const { projects, statuses, figures } = register;
  const counts = useMemo(() => groupCounts(projects, client, today), [projects, client, today]);
  const rules = { atManagement, clientFilterSet: client !== ALL };
  const group = keptGroup(chosenGroup, rules, counts);
  const shown = useMemo(() => shownProjects(projects, { group, search, priority, client }, figures), [projects, group, search, priority, client, figures]);
  const groupStatuses = group === "proposals" ? statuses.proposal : statuses.production;
  const byStatus = useMemo(() => projectsByStatus(shown, groupStatuses), [shown, groupStatuses]);
  const sections = useMemo(() => listSections(byStatus, groupStatuses), [byStatus, groupStatuses]);
  const extraClients = useMemo(() => projectClients(projects), [projects]);

  const { move, confirmDialog } = useMoveProject(register.allProjectStatuses, group, mayManage);
  const applyEdits = useApplyStatusListEdits({
    production: statuses.production,
    proposal: statuses.proposal,
    task: register.taskStatuses,
    milestone: register.milestoneStatuses,
    subtask: register.subtaskStatuses,
  });
  const open = (project: RegisterProject) => navigate(`/projects/${encodeURIComponent(entityId(project))}`);

  if (register.loading) return <LoadingState message={t("loadingProjects", { defaultValue: "Loading projects..." })} />;

  const actions: ActionItem[] = [
    ...(mayManage ? [{ key: "new-project", label: t("newProject", { defaultValue: "New Project" }), icon: Plus, primary: true, onClick: () => setDialog("wizard") }] : []),
    ...(mayManage && atManagement ? [{ key: "manage-presets", label: t("managePresets", { defaultValue: "Manage presets" }), icon: SlidersHorizontal, onClick: () => setDialog("presets") }] : []),
    ...(mayManageStatuses ? [{ key: "manage-statuses", label: t("manageStatuses", { defaultValue: "Manage statuses" }), icon: Settings2, onClick: () => setDialog("statuses") }] : []),
    {
      key: "export",
      label: t("exportTitle", { defaultValue: "Export Projects" }).split(" ")[0] ?? "",
      icon: Download,
      separatorAbove: true,
      onClick: () => setDialog("export"),
    },
  ];
  const groupCount: Record<ProjectGroup, number> = { client: counts.client, internal: counts.internal, proposals: counts.proposals };
  const groupLabels: Record<ProjectGroup, string> = {
    client: t("filterClientProjects", { defaultValue: "Client Projects" }),
    internal: t("filterInternal", { defaultValue: "Internal" }),
    proposals: t("filterProposals", { defaultValue: "Proposals" }),
  };
  const filtered = search.trim() !== "" || priority !== ALL;
  const emptyHint = filtered
    ? t("emptyFilterHint", { defaultValue: "Try adjusting your search or filters to find what you are looking for." })
    : group === "proposals"
      ? t("emptyProposalHint")
      : t("emptyHint", { defaultValue: "Get started by creating your first project." });

  return (
    <div className="@container/page flex min-h-full flex-col gap-4 px-6 pb-8 xl:px-8">
      <PageHeader
        title={t("pageTitle", { defaultValue: "Projects" })}
        subtitle={t("pageSubtitle", { defaultValue: "Manage and track all your projects" })}
        actions={
          <ViewToggle
            groupId="projects.view"
            size="md"
            ariaLabel={t("viewLabel", { defaultValue: "View" })}
            value={view}
            onChange={(id) => setView(id as View)}
            order={viewOrder.order}
            onOrderChange={viewOrder.setOrder}
            dataTour="project-view-toggle"
            options={[
              { id: "list", label: t("viewList", { defaultValue: "List" }), icon: List },
              { id: "board", label: t("viewBoard", { defaultValue: "Board" }), icon: Columns3 },
              { id: "timeline", label: t("viewTimeline", { defaultValue: "Timeline" }), icon: CalendarRange },
            ]}
          />
        }
        overflowItems={actions}
      />
      <div className={PAGE_WIDTH_CLASS}>
        <div className="flex flex-col gap-4">
          {mayManage && !readiness.isLoading && !(readiness.hasCurrency && readiness.hasTaxRate && readiness.hasWorkingHours) ? (
            <SettingsMissingBanner
              icon={Info}
              title={t("settingsSoftTitle", { defaultValue: "Heads up" })}
              message={t("settingsSoftDefaultsMessage")}
              ctaLabel={t("settingsSoftCta", { defaultValue: "Configure" })}
              settingsSubTab="general"
            />
          ) : null}
          <ProjectStats counts={counts} labels={groupLabels} atManagement={atManagement} />
          <div className="flex flex-col gap-3" data-tour="project-filters">
            <ViewToggle
              groupId="projects.segment"
              ariaLabel={t("groupLabel", { defaultValue: "Group" })}
              value={group}
              onChange={(id) => setGroup(id as ProjectGroup)}
              order={segmentOrder.order.filter((id) => visibleGroups(rules).includes(id as ProjectGroup))}
              onOrderChange={segmentOrder.setOrder}
              options={visibleGroups(rules).map((g) => ({ id: g, label: groupLabels[g], badge: groupCount[g] > 0 ? groupCount[g] : undefined }))}
            />
            <FilterBar
              lead={<FilterSearch label={t("searchProjects", { defaultValue: "Search projects..." })} value={search} onChange={setSearch} />}
              items={[
                dropdownFilterItem("priority", {
                  ariaLabel: t("filterAllPriorities", { defaultValue: "All Priorities" }),
                  icon: Flag,
                  value: priority,
                  onChange: setPriority,
                  options: [
                    { value: ALL, label: t("filterAllPriorities", { defaultValue: "All Priorities" }) },
                    ...(["critical", "high", "medium", "low"] as const).map((p) => ({
                      value: p,
                      label: t(`filter${p[0]!.toUpperCase()}${p.slice(1)}`),
                      dotColor: PRIORITY_DOTS[p],
                    })),
                  ],
                }),
                {
                  key: "client",
                  node: (
                    <ClientFilter
                      value={client}
                      onChange={setClient}
                      allLabel={t("filterAllClients", { defaultValue: "All Clients" })}
                      extraClients={extraClients}
                    />
                  ),
                },
                ...(group === "proposals"
                  ? [
                      {
                        key: "guide",
                        node: (
                          <button
                            type="button"
                            title={t("proposalFlowGuide", { defaultValue: "Proposal Flow Guide" })}
                            aria-label={t("proposalFlowGuide", { defaultValue: "Proposal Flow Guide" })}
                            className="inline-flex h-9 w-9 items-center justify-center rounded-md border border-border bg-card text-muted-foreground hover:bg-muted"
                            onClick={() => setDialog("guide")}
                          >
                            <Info aria-hidden="true" className="h-4 w-4" />
                          </button>
                        ),
                      },
                    ]
                  : []),
              ]}
            />
          </div>
          <div data-tour="project-list" className="min-h-0 flex-1">
            {shown.length === 0 ? (
              <EmptyState icon={FolderKanban} title={t("noProjectsFound", { defaultValue: "No projects found" })} description={emptyHint} />
            ) : view === "list" ? (
              <div className="flex flex-col gap-3">
                {sections.map((s) => (
                  <ProjectStatusGroup
                    key={s.name}
                    statusName={s.name}
                    statusColor={s.color}
                    projects={s.projects}
                    projectFilter={group}
                    managerMap={register.managerMap}
                    taskCountMap={figures.taskCounts}
                    teamStatusMap={figures.members}
                    employeeMap={register.employeeMap}
                    names={register.names}
                    teamMemberLevel={teamMemberLevel}
                    today={today}
                    sort={sort}
                    onToggleSort={(key) => setSort((current) => toggledSort(current, key))}
                    onSelectProject={open}
                    onOpenDescription={(name, text) => setDescription({ name, text })}
                  />
                ))}
              </div>
            ) : view === "board" ? (
              <ProjectBoard
                statuses={groupStatuses}
                projectsByStatus={byStatus}
                isProposalView={group === "proposals"}
                onMoveProject={move}
                onSelectProject={open}
                readOnly={!mayManage}
                showBudget={!teamMemberLevel}
                today={today}
              />
            ) : (
              <ProjectTimeline projects={shown} onSelectProject={open} today={today} />
            )}
          </div>
        </div>
      </div>
      {confirmDialog}
      <DescriptionDialog shown={description} onClose={() => setDescription(null)} />
      <ProposalFlowGuide open={dialog === "guide"} onClose={() => setDialog(null)} />
      <Suspense fallback={null}>
        {dialog === "wizard" ? <ProjectCreationWizard open onClose={() => setDialog(null)} /> : null}
        {dialog === "presets" && mayManage && atManagement ? <ProjectPresetsManager open onClose={() => setDialog(null)} /> : null}
      </Suspense>
      <StatusManagerDialog
        open={dialog === "statuses"}
        onClose={() => setDialog(null)}
        productionStatuses={statuses.production}
        proposalStatuses={statuses.proposal}
        taskStatuses={register.taskStatuses}
        milestoneStatuses={register.milestoneStatuses}
        subtaskStatuses={register.subtaskStatuses}
        onUpdate={applyEdits}
      />
      <ProjectsExport open={dialog === "export"} onClose={() => setDialog(null)} projects={shown} />
    </div>
  );
}
