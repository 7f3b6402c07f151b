// `OrgChart`: the whole company as a zoomable picture of departments, teams
// and people, with live status and pending transfers on the cards, search
// and focus, a person's reporting line highlighted, and every card button
// leading to the dialog that makes its change.
import "@xyflow/react/dist/style.css";
import "./card-looks.css";

import { ReactFlowProvider, useReactFlow } from "@xyflow/react";
import { Building2 } from "lucide-react";
import { lazy, Suspense, useLayoutEffect, useMemo, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { idText } from "../../../api/records/identity";
import type { Department, Employee, Role, Team } from "../../../api/records/people";
import { dropSelfReports } from "../../../api/resources/people/organisation";
import { useActiveTransferRequests } from "../../../api/resources/people/transfer-requests";
import { useAuthStore } from "../../../stores/auth-store";
import { themeClass, useThemeStore } from "../../../stores/theme-store";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { usePermissions } from "../../people/permissions/use-permissions";
import { idOf } from "../../people/selects/org-records";
import type { EmployeeCardData } from "./card-data";
import { CardLooksContext, createCardLooks } from "./card-looks";
import { CARD_NAMESPACES, CardTextsContext, chartTexts } from "./card-texts";
import { searchResults } from "./chart-structure";
import { ChartToolbar } from "./chart-toolbar";
import type { EnrichContext } from "./enrich";
import { ReportsToLabels } from "./reports-to-labels";
import { canvasBoxes } from "./chart-arrows";
import { ChartCanvas } from "./chart-canvas";
import { activeTransfers, pendingActionCounts, pendingTransferByEmployee } from "./transfers";
import { useChartActions } from "./use-chart-actions";
import { useChartLayout, useChartModel } from "./use-chart-model";
import { useChartFocus } from "./use-chart-focus";
import { useChartSelection } from "./use-chart-selection";

const ChartDialogs = lazy(async () => ({ default: (await import("./chart-dialogs")).ChartDialogs }));

export type OrgChartProps = {
  departments: readonly Department[];
  teams: readonly Team[];
  employees: readonly Employee[];
  roles: readonly Role[];
};

export function OrgChart(props: OrgChartProps) {
  return (
    <ReactFlowProvider>
      <OrgChartView {...props} />
    </ReactFlowProvider>
  );
}

export function OrgChartView({ departments, teams, employees: given, roles }: OrgChartProps) {
  const { t, i18n } = useTranslation([...CARD_NAMESPACES]);
  const language = i18n.language;
  const cardTexts = useMemo(() => (language ? chartTexts(t, i18n) : null), [t, i18n, language]);
  const checks = usePermissions();
  const me = useAuthStore((s) => s.employee);
  const theme = themeClass(useThemeStore((s) => s.theme));
  const flow = useReactFlow();
  const container = useRef<HTMLDivElement>(null);
  const employees = useMemo(() => dropSelfReports(given), [given]);
  const { selection, onNodeClick, onNodeMouseEnter, onNodeMouseLeave, onPaneClick, onSearch, onFocused } = useChartSelection();

  const { approver, requester } = useActiveTransferRequests();
  const transfers = useMemo(() => activeTransfers(approver.data, requester.data), [approver.data, requester.data]);
  const counts = useMemo(() => pendingActionCounts(transfers, employees, departments, teams), [transfers, employees, departments, teams]);
  const pending = useMemo(() => pendingTransferByEmployee(transfers), [transfers]);

  const userId = idText(me?.id) || null;
  const grantsRef = useRef(new Map<string, Readonly<Record<string, boolean>> | undefined>());
  const actions = useChartActions({ departments, teams, employees, checks, cardGrants: (id) => grantsRef.current.get(id) });
  // Once first asked for, the dialogs stay mounted, as they were when they
  // came with the page, so closing one keeps what it kept before.
  const [dialogsWanted, setDialogsWanted] = useState(false);
  if (!dialogsWanted && (actions.slot !== null || Boolean(actions.members.open))) setDialogsWanted(true);
  const { nodePermissions, canHire } = actions.ai;
  const nodePermissionsRef = useRef(nodePermissions);
  nodePermissionsRef.current = nodePermissions;

  const ctx = useMemo<EnrichContext>(
    () => ({
      departments,
      teams,
      employees,
      roles,
      pendingTransfers: pending,
      pendingCounts: counts,
      checks,
      userId,
      canHireAi: canHire,
      aiPermissions: (id) => nodePermissionsRef.current({ id }),
      t: (key) => t(key.includes(":") ? key : `organization:${key}`),
    }),
    // The language is a dependency: the cards' texts are built here.
    [departments, teams, employees, roles, pending, counts, checks, userId, canHire, t, i18n.language],
  );
  const layout = useChartLayout(ctx);
  const model = useChartModel(layout, ctx, selection);
  const [cardLooks] = useState(createCardLooks);
  useLayoutEffect(() => cardLooks.set(model.looks), [cardLooks, model.looks]);
  const grants = useMemo(
    () => new Map(model.nodes.filter((n) => n.type === "employeeCard").map((n) => [(n.data as EmployeeCardData).empId, (n.data as EmployeeCardData).actionPermissions])),
    [model.nodes],
  );
  grantsRef.current = grants;

  const boxes = useMemo(() => (layout ? canvasBoxes(layout) : null), [layout]);
  const focus = useChartFocus({ flow, nodes: model.nodes, userId, onFocused, boxOf: (id) => boxes?.get(id) });

  const results = useMemo(() => {
    const deptName = new Map(departments.map((d) => [idOf(d), d.name ?? ""]));
    const teamName = new Map(teams.map((x) => [idOf(x), x.name ?? ""]));
    return searchResults(selection.search, employees).map((e) => ({
      id: idOf(e),
      name: e.name || e.email || "",
      place: [deptName.get(idText(e.department_id)), teamName.get(idText(e.team_id))].filter(Boolean).join(" / "),
    }));
  }, [selection.search, employees, departments, teams]);

  if (!layout) return <LoadingState message={t("chart.buildingOrgChart")} className="rounded-lg border border-border" />;
  if (layout.nodes.length === 0) {
    return <EmptyState icon={Building2} title={t("chart.noDepartmentsYet")} description={t("chart.createDepartmentsHint")} className="rounded-lg border border-border" />;
  }

  const mayAddDepartment = checks.hasEditAny("dept_teams.management");
  const ownCard = userId != null && grants.has(userId);

  return (
    <div className="flex flex-col gap-3" data-testid="org-chart">
      <ChartToolbar
        search={selection.search}
        onSearch={onSearch}
        results={results}
        onFocus={focus.focusPerson}
        onFocusMe={me && userId && ownCard ? () => focus.focusPerson(userId) : null}
        onZoomIn={() => void flow.zoomIn()}
        onZoomOut={() => void flow.zoomOut()}
        onFit={() => void flow.fitView({ padding: 0.1, duration: 300 })}
        onAddDepartment={mayAddDepartment ? actions.openCreateDepartment : null}
      />
      <div
        ref={container}
        className="relative overflow-hidden rounded-lg border border-border"
        style={{ height: "max(400px, calc(100vh - 280px))" }}
        data-dimming={model.dimming}
        onClickCapture={actions.onClickCapture}
        aria-label={t("chart.chartLabel")}
        role="region"
      >
        <CardTextsContext.Provider value={cardTexts}>
          <CardLooksContext.Provider value={cardLooks}>
            <ChartCanvas
              layout={layout}
              nodes={model.nodes}
              arrows={model.arrows}
              highlighted={model.highlighted}
              departmentColours={model.departmentColours}
              theme={theme}
              onNodeClick={onNodeClick}
              onNodeMouseEnter={onNodeMouseEnter}
              onNodeMouseLeave={onNodeMouseLeave}
              onPaneClick={onPaneClick}
            />
          </CardLooksContext.Provider>
        </CardTextsContext.Provider>
        <ReportsToLabels edgeIds={model.labelled} container={container} />
      </div>
      {dialogsWanted ? (
        <Suspense fallback={null}>
          <ChartDialogs actions={actions} departments={departments} teams={teams} employees={employees} roles={roles} />
        </Suspense>
      ) : null}
      {actions.ai.dialogs}
    </div>
  );
}
