// What a client's detail view reads, framed as a page or in a dialog: the
// full client, the client statuses and tiers, the people, and for the client
// its projects, contacts and their portal access, invoices, incidents and
// change requests; and what is worked out from them once for every tab (the
// client as shown, its phase, tier and account manager, its projects split
// into production and proposals, and its financial summary).
import { useMemo } from "react";

import { isApiError } from "../../../api/api-error";
import type { Client } from "../../../api/records/clients";
import type { Project } from "../../../api/records/work";
import { useClientContacts } from "../../../api/resources/clients/client-contacts";
import { useClientInvoices } from "../../../api/resources/clients/client-invoices";
import { useClientStatuses } from "../../../api/resources/clients/client-statuses";
import { useClientTiers } from "../../../api/resources/clients/client-tiers";
import { useClient } from "../../../api/resources/clients/clients";
import { usePortalAccess } from "../../../api/resources/clients/portal";
import { useChangeRequests, useIncidents } from "../../../api/resources/clients/support";
import { useDepartments, useEmployees, useTeams } from "../../../api/resources/people/organisation";
import { useRoles } from "../../../api/resources/people/roles";
import { listOf } from "../../../api/resources/rest-resource";
import { useProjects } from "../../../api/resources/work/projects";
import type { OrgDepartment, OrgEmployee, OrgRole, OrgTeam } from "../../people/selects/org-records";
import { ofClient } from "../support/support-plan";
import { computeClientFinancials } from "./client-money";
import {
  accountManagerNameOf,
  clientPhase,
  isArchivedStatus,
  splitProjects,
  statusOptionsOf,
  statusPhases,
  tierOf,
  tierOptionsOf,
} from "./client-options";
import { clientView, contactView } from "./client-view";

export { DEFAULT_STATUS_COLOR, DEFAULT_TIER_COLOR } from "./client-options";

type Loose = Record<string, unknown>;

const notFound = (error: unknown) => isApiError(error) && error.status === 404;

// `listed` is the record a list already holds, shown until the full one arrives.
export function useClientDetailData(id: string, listed?: Client) {
  const full = useClient(id);
  const statusReply = useClientStatuses();
  const tierReply = useClientTiers();
  const byClient = { client_id: id };
  const on = { enabled: id !== "" };
  const contactReply = useClientContacts(byClient, on);
  const portal = usePortalAccess(id);
  const projectReply = useProjects(byClient, on);
  const invoiceReply = useClientInvoices(byClient, on);
  const incidentReply = useIncidents(byClient, on);
  const changeReply = useChangeRequests(byClient, on);
  const employeeReply = useEmployees();
  const employees = useMemo(() => listOf<OrgEmployee>(employeeReply.data), [employeeReply.data]);
  const teams = listOf<OrgTeam>(useTeams().data);
  const departments = listOf<OrgDepartment>(useDepartments().data);
  const roles = listOf<OrgRole>(useRoles().data);

  const statuses = useMemo(() => statusOptionsOf(statusReply.data), [statusReply.data]);
  const tiers = useMemo(() => tierOptionsOf(tierReply.data), [tierReply.data]);
  const phases = useMemo(() => statusPhases(statuses), [statuses]);
  const client = useMemo(() => clientView(listed, full.data, statuses, tiers), [listed, full.data, statuses, tiers]);
  const contacts = useMemo(() => listOf<unknown>(contactReply.data).map((c) => contactView(c, id)), [contactReply.data, id]);
  // The service filters by client; a reply that did not is filtered here.
  const projects = useMemo(
    () => listOf<Project>(projectReply.data).filter((p) => String(p.client_id ?? "") === id),
    [projectReply.data, id],
  );
  const split = useMemo(() => splitProjects(projects), [projects]);
  const invoices = useMemo(() => listOf<Loose>(invoiceReply.data), [invoiceReply.data]);
  const incidents = useMemo(() => ofClient(listOf<Loose>(incidentReply.data), id), [incidentReply.data, id]);
  const changeRequests = useMemo(() => ofClient(listOf<Loose>(changeReply.data), id), [changeReply.data, id]);
  const financials = useMemo(() => computeClientFinancials(split.production, invoices, client), [split.production, invoices, client]);

  return {
    id,
    client,
    // The full record is still on its way, is not there, or could not be
    // read for another reason (which a retry may mend).
    loading: full.isPending && id !== "",
    missing: !full.isPending && (notFound(full.error) || (!full.isError && !full.data)),
    failed: full.isError && !notFound(full.error),
    retry: () => void full.refetch(),
    // Projects and contacts are what the tabs wait for.
    tabsLoading: projectReply.isPending || contactReply.isPending,
    statuses,
    tiers,
    phases,
    phase: clientPhase(client, phases),
    archived: isArchivedStatus(client.status_id, phases),
    tier: tierOf(client.tier_id, tiers),
    accountManagerName: accountManagerNameOf(client, employees),
    contacts,
    portalUsers: listOf<unknown>(portal.data),
    refetchPortal: portal.refetch,
    projects,
    productionProjects: split.production,
    proposalProjects: split.proposals,
    invoices,
    incidents,
    changeRequests,
    // Until a list has arrived the support tab shows its own loading and
    // error states (from the same query, so nothing is read twice).
    supportLists: {
      incidents: incidentReply.isSuccess ? incidents : undefined,
      changeRequests: changeReply.isSuccess ? changeRequests : undefined,
    },
    financials,
    employees,
    teams,
    departments,
    roles,
  };
}

export type ClientDetailData = ReturnType<typeof useClientDetailData>;
