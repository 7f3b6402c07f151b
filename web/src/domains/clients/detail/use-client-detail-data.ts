// What the client detail dialog reads while it is open: the full client, the
// client statuses and tiers, its contacts and portal users, its projects,
// and the people for the account manager's block.
import { useMemo } from "react";

import { entityId } from "../../../api/records/identity";
import type { Client } from "../../../api/records/clients";
import type { Project } from "../../../api/records/work";
import { useClientContacts } from "../../../api/resources/clients/client-contacts";
import { useClientStatuses } from "../../../api/resources/clients/client-statuses";
import { useClientTiers } from "../../../api/resources/clients/client-tiers";
import { useClient } from "../../../api/resources/clients/clients";
import { usePortalAccess } from "../../../api/resources/clients/portal";
import { useDepartments, useEmployees, useTeams } from "../../../api/resources/people/organisation";
import { useRoles } from "../../../api/resources/people/roles";
import { listOf } from "../../../api/resources/rest-resource";
import { useProjects } from "../../../api/resources/work/projects";
import type { OrgDepartment, OrgEmployee, OrgRole, OrgTeam } from "../../people/selects/org-records";
import { clientView, contactView, type NamedConfig } from "./client-view";

export const DEFAULT_STATUS_COLOR = "#888";
export const DEFAULT_TIER_COLOR = "#42A5F5";

export function useClientDetailData(given: Client) {
  const id = entityId(given);
  const full = useClient(id);
  const statusReply = useClientStatuses();
  const tierReply = useClientTiers();
  const contactReply = useClientContacts({ client_id: id });
  const portal = usePortalAccess(id);
  const projectReply = useProjects({ client_id: id });
  const employees = listOf<OrgEmployee>(useEmployees().data);
  const teams = listOf<OrgTeam>(useTeams().data);
  const departments = listOf<OrgDepartment>(useDepartments().data);
  const roles = listOf<OrgRole>(useRoles().data);

  const statuses = useMemo(
    () =>
      listOf<NamedConfig & { is_system?: boolean; system_type?: string; category?: string }>(statusReply.data).map((s) => ({
        ...s,
        id: entityId(s),
        color: s.color || DEFAULT_STATUS_COLOR,
      })),
    [statusReply.data],
  );
  const tiers = useMemo(
    () => listOf<NamedConfig>(tierReply.data).map((t) => ({ ...t, id: entityId(t), color: t.color || DEFAULT_TIER_COLOR })),
    [tierReply.data],
  );
  const client = useMemo(() => clientView(given, full.data, statuses, tiers), [given, full.data, statuses, tiers]);
  const contacts = useMemo(() => listOf<unknown>(contactReply.data).map(contactView), [contactReply.data]);
  const projects = useMemo(
    () => listOf<Project>(projectReply.data).filter((p) => String(p.client_id ?? "") === id),
    [projectReply.data, id],
  );

  return {
    id,
    client,
    statuses,
    tiers,
    contacts,
    portalUsers: listOf<unknown>(portal.data),
    refetchPortal: portal.refetch,
    projects,
    employees,
    teams,
    departments,
    roles,
  };
}
