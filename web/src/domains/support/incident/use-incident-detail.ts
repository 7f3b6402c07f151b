// What the incident detail modal works with: the shown record (the
// opener's, the fresh one over it, the kept values over both), the lists
// its pickers and names need, the incident's open war room, and the one
// save step. The open record names the window while the modal is open.
import { useCallback, useEffect, useMemo } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import { useClientContacts } from "../../../api/resources/clients/client-contacts";
import { useClientStatuses } from "../../../api/resources/clients/client-statuses";
import { useClientOptions } from "../../../api/resources/clients/clients";
import { useIncident, useUpdateIncident } from "../../../api/resources/clients/support";
import { useWarRooms } from "../../../api/resources/clients/war-rooms";
import { useDepartments, useEmployees, useTeams } from "../../../api/resources/people/organisation";
import { useRoles } from "../../../api/resources/people/roles";
import { useProjects } from "../../../api/resources/work/projects";
import { useAuthStore } from "../../../stores/auth-store";
import { useWindowTitleStore } from "../../../stores/window-title/window-title-store";
import type { Employee } from "../../../api/records/people";
import { filterAssignableEmployees, type AssignableEmployee, type SupportProject } from "../../ai-employees/support-assignees";
import { recordsOf } from "../incident-record";
import { useDetailSave } from "../detail/use-detail-save";
import { useKeptValues } from "../detail/use-kept-values";
import type { ContactChoice } from "./client-project-options";
import { detailFlags, detailIncident, type DetailIncident } from "./detail-record";

const stampOf = (raw: unknown): string | null => {
  const value = raw && typeof raw === "object" ? (raw as { updated_at?: unknown }).updated_at : undefined;
  return value === undefined || value === null ? null : String(value);
};

export function useIncidentDetailData(opener: unknown, open: boolean) {
  const id = open && opener ? entityId(opener as { id?: unknown; _id?: unknown }) || null : null;
  const fresh = useIncident(id);
  const record = useMemo(() => detailIncident(opener, fresh.data), [opener, fresh.data]);
  const kept = useKeptValues<DetailIncident>(record, id, stampOf(fresh.data) ?? stampOf(opener));
  const enabled = { enabled: open };
  const lists = {
    employees: useEmployees(undefined, enabled).data ?? [],
    teams: useTeams(undefined, enabled).data ?? [],
    departments: useDepartments(undefined, enabled).data ?? [],
    roles: useRoles(undefined, enabled).data ?? [],
    clients: useClientOptions().data ?? [],
    clientStatuses: useClientStatuses().data ?? [],
    projects: useProjects(undefined, enabled).data ?? [],
  };
  const clientId = kept.shown.client_id;
  const contacts = useClientContacts(clientId ? { client_id: clientId } : undefined, { enabled: open && Boolean(clientId) });
  const rooms = useWarRooms({ subject_type: "incident", subject_id: id ?? "", status: "open" }, Boolean(id));
  const openRoom = recordsOf(rooms.data)[0] as { _id?: string; id?: string } | undefined;
  const assignable = filterAssignableEmployees(lists.employees as (Employee & AssignableEmployee)[], kept.shown, lists.projects as SupportProject[], kept.shown.assigned_to_id);
  return { id, fresh, record, kept, shown: kept.shown, lists, assignable, contacts: (clientId ? recordsOf(contacts.data) : []) as ContactChoice[], openRoomId: openRoom ? entityId(openRoom) : null };
}

export function useIncidentSave(id: string | null, kept: ReturnType<typeof useIncidentDetailData>["kept"]) {
  const { t } = useTranslation("support");
  const { mutateAsync, isPending } = useUpdateIncident();
  const send = useCallback((body: Record<string, unknown>) => mutateAsync({ id: id ?? "", data: body }), [mutateAsync, id]);
  const save = useDetailSave<DetailIncident>(send, kept, { saved: t("incidentUpdatedToast"), failed: t("failedToUpdateIncidentToast") });
  return { save, saving: isPending };
}

export function useIncidentFlags(shown: DetailIncident, canEdit: boolean) {
  const me = useAuthStore((s) => s.employee);
  return { me, flags: detailFlags(shown, canEdit, me?.id ?? null) };
}

export function useIncidentWindowTitle(id: string | null, title: string, projectId: string | null) {
  const push = useWindowTitleStore((s) => s.pushEntity);
  const pop = useWindowTitleStore((s) => s.popEntity);
  useEffect(() => {
    if (!id || !title) return;
    const key = `incident:${id}`;
    push(key, { type: "incident", id, label: title, projectId });
    return () => pop(key);
  }, [id, title, projectId, push, pop]);
}
