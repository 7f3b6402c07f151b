// Everything the clients page reads, each list read whole and cached under
// its own key, and the tables worked out from them once per change of their
// sources: configs, lookup tables, project totals, activity counts and the
// client summaries.
import { replaceEqualDeep } from "@tanstack/react-query";
import { useLayoutEffect, useMemo, useRef } from "react";

import { entityId, withId } from "../../api/records/identity";
import type { Department, Employee, Role, Team } from "../../api/records/people";
import { useClients } from "../../api/resources/clients/clients";
import { useClientStatuses } from "../../api/resources/clients/client-statuses";
import { useClientTiers } from "../../api/resources/clients/client-tiers";
import { useChangeRequests, useIncidents } from "../../api/resources/clients/support";
import { useCompanySettings } from "../../api/resources/company/company-settings";
import { useDepartments, useEmployees, useTeams } from "../../api/resources/people/organisation";
import { useRoles } from "../../api/resources/people/roles";
import { listOf } from "../../api/resources/rest-resource";
import { useProjects } from "../../api/resources/work/projects";
import { buildActivityCounts, monthStartText, type ClientActivityCounts } from "../../domains/clients/summary/activity-counts";
import { buildStatusConfigs, buildTierConfigs, type ClientStatusConfig, type ClientTierConfig } from "../../domains/clients/summary/client-configs";
import { byIdMap, projectTotalsByClient, toClientSummary, type ClientSummary } from "../../domains/clients/summary/client-summary";

export type ClientLookups = {
  employeesById: ReadonlyMap<string, Employee>;
  departmentNames: ReadonlyMap<string, string>;
  teamNames: ReadonlyMap<string, string>;
  roleNames: ReadonlyMap<string, string>;
};

export type ClientsPageData = {
  clients: ClientSummary[];
  statuses: ClientStatusConfig[];
  tiers: ClientTierConfig[];
  activity: ReadonlyMap<string, ClientActivityCounts>;
  lookups: ClientLookups;
  publicRegistration: boolean;
  isLoading: boolean;
  isError: boolean;
  retry: () => void;
};

type Loose = Record<string, unknown>;

const namesById = (list: readonly { _id?: string; id?: string; name?: string }[]) =>
  new Map(list.map((item) => [entityId(item), item.name ?? ""] as const));

// The settings reply is a list or an object holding one in `data`.
function firstSettings(reply: unknown): Loose {
  const list = Array.isArray(reply) ? reply : listOf<unknown>(reply);
  const first: unknown = list[0];
  return first && typeof first === "object" ? (first as Loose) : {};
}

export function useClientsPageData(): ClientsPageData {
  const clientsQuery = useClients();
  const statusesQuery = useClientStatuses();
  const tiersQuery = useClientTiers();
  const employeesQuery = useEmployees();
  const teamsQuery = useTeams();
  const departmentsQuery = useDepartments();
  const rolesQuery = useRoles();
  const projectsQuery = useProjects();
  const incidentsQuery = useIncidents();
  const changesQuery = useChangeRequests();
  const settingsQuery = useCompanySettings();

  const statuses = useMemo(() => buildStatusConfigs(listOf<unknown>(statusesQuery.data)), [statusesQuery.data]);
  const tiers = useMemo(() => buildTierConfigs(listOf<unknown>(tiersQuery.data)), [tiersQuery.data]);
  const employees = useMemo(() => listOf<Employee>(employeesQuery.data).map(withId), [employeesQuery.data]);
  const lookups = useMemo<ClientLookups>(
    () => ({
      employeesById: new Map(employees.map((e) => [entityId(e), e] as const)),
      departmentNames: namesById(listOf<Department>(departmentsQuery.data)),
      teamNames: namesById(listOf<Team>(teamsQuery.data)),
      roleNames: namesById(listOf<Role>(rolesQuery.data)),
    }),
    [employees, departmentsQuery.data, teamsQuery.data, rolesQuery.data],
  );
  const projectTotals = useMemo(() => projectTotalsByClient(listOf(projectsQuery.data)), [projectsQuery.data]);
  // The month is taken when the records last changed, not on every drawing.
  const activity = useMemo(
    () => buildActivityCounts(listOf<unknown>(incidentsQuery.data), listOf<unknown>(changesQuery.data), monthStartText(new Date())),
    [incidentsQuery.data, changesQuery.data],
  );
  const settings = useMemo(() => firstSettings(settingsQuery.data), [settingsQuery.data]);
  const defaultCurrency = typeof settings.default_currency === "string" ? settings.default_currency : null;
  // The summaries are worked out again whenever any of their sources is read
  // again or changes (a refetch, someone's presence, another client's
  // change); each one that comes out as it was stays the object the page
  // drew, and the list stays its own when none changed, so the sort, the
  // groups and the rows of unchanged clients are not worked out or drawn
  // again.
  const drawnClients = useRef<ClientSummary[] | undefined>(undefined);
  const clients = useMemo(() => {
    const now = new Date().toISOString();
    const ctx = {
      statusesById: byIdMap(statuses),
      tiersById: byIdMap(tiers),
      employeesById: lookups.employeesById,
      projectTotals,
      defaultCurrency,
      now: () => now,
    };
    return replaceEqualDeep(
      drawnClients.current,
      listOf<unknown>(clientsQuery.data).map((record) => toClientSummary(record, ctx)),
    );
  }, [clientsQuery.data, statuses, tiers, lookups.employeesById, projectTotals, defaultCurrency]);
  useLayoutEffect(() => {
    drawnClients.current = clients;
  }, [clients]);

  return {
    clients,
    statuses,
    tiers,
    activity,
    lookups,
    publicRegistration: settings.portal_public_registration === true,
    isLoading: clientsQuery.isLoading || statusesQuery.isLoading,
    isError: clientsQuery.isError || statusesQuery.isError,
    retry: () => {
      void clientsQuery.refetch();
      void statusesQuery.refetch();
    },
  };
}
