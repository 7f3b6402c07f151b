// `SupportPage`, the route `support`: the support desk's incidents, change
// requests and war rooms in three tabs with their counts. Links from
// elsewhere (notifications, approvals, a client's page) arrive in the
// address and open a tab and a record; the export takes the active tab's rows.
import { Download, Plus } from "lucide-react";
import { useCallback, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { useWarRooms } from "../../api/resources/clients/war-rooms";
import { ExportSetupDialog } from "../../ui/export/export-setup-dialog";
import type { ExportRow } from "../../ui/export/export-columns";
import { buttonPrimary } from "../../ui/design/recipes";
import { PageHeader } from "../../ui/frame/page-header";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import { Tabs } from "../../ui/frame/tabs";
import type { SupportTab } from "../../domains/support/deep-link";
import type { SupportChangeRequest } from "../../domains/support/change/change-record";
import { recordsOf, type SupportIncident } from "../../domains/support/incident-record";
import { ChangeRequestsTab, useSupportChangeRequests } from "./change-requests-tab";
import { IncidentsTab, useSupportIncidents } from "./incidents-tab";
import { supportExport } from "./support-export";
import { useSupportAddress } from "./use-support-address";
import { WarRoomsTab } from "./war-rooms-tab";

const TAB_KEYS: Readonly<Record<SupportTab, string>> = { incidents: "tabIncidents", changes: "tabChanges", warrooms: "tabWarRooms" };

type Opening = { incident: string | null; change: string | null; warRoom: string | null };

export function SupportPage() {
  const { t } = useTranslation("support");
  const [opening, setOpening] = useState<Opening>({ incident: null, change: null, warRoom: null });
  const [tabChoice, setTabChoice] = useState<SupportTab | null>(null);
  const address = useSupportAddress((open) => {
    setTabChoice(open.tab);
    setOpening((o) => ({
      ...o,
      ...(open.kind === "incident" ? { incident: open.id } : open.kind === "change_request" ? { change: open.id } : { warRoom: open.id }),
    }));
  });
  const tab = tabChoice ?? address.tab;
  const [exporting, setExporting] = useState(false);
  const [reported, setReported] = useState<{ incidents: SupportIncident[]; changes: SupportChangeRequest[] }>({ incidents: [], changes: [] });

  const incidents = useSupportIncidents();
  const changes = useSupportChangeRequests();
  const warRooms = useWarRooms();
  const rooms = useMemo(() => recordsOf(warRooms.data) as ExportRow[], [warRooms.data]);
  const counts: Record<SupportTab, number> = {
    incidents: incidents.rows.length,
    changes: changes.rows.length,
    warrooms: rooms.filter((r) => r.status === "open").length,
  };

  const onIncidentsReported = useCallback((rows: SupportIncident[]) => setReported((r) => ({ ...r, incidents: rows })), []);
  const onChangesReported = useCallback((rows: SupportChangeRequest[]) => setReported((r) => ({ ...r, changes: rows })), []);
  const clearIncident = useCallback(() => setOpening((o) => ({ ...o, incident: null })), []);
  const clearWarRoom = useCallback(() => setOpening((o) => ({ ...o, warRoom: null })), []);
  const canEditWarRooms = usePermissions().hasEditAny("support.war_rooms");
  const clearChange = useCallback(() => setOpening((o) => ({ ...o, change: null })), []);
  const canEdit = usePermissions().canManageSupport();
  const [creatingIncident, setCreatingIncident] = useState(false);
  const [creatingChange, setCreatingChange] = useState(false);
  // A record opens another as a link from elsewhere would: on the other's
  // tab, without going through the address, which may not have settled yet.
  const openWarRoom = useCallback((id: string) => {
    setTabChoice("warrooms");
    setOpening((o) => ({ ...o, warRoom: id }));
  }, []);
  const openChange = useCallback((id: string) => {
    setTabChoice("changes");
    setOpening((o) => ({ ...o, change: id }));
  }, []);
  const openIncident = useCallback((id: string) => {
    setTabChoice("incidents");
    setOpening((o) => ({ ...o, incident: id }));
  }, []);
  const setup = supportExport(tab, t, { incidents: reported.incidents, changes: reported.changes as readonly ExportRow[], warRooms: rooms });

  return (
    <div className="flex min-h-full flex-col gap-4 px-6 pb-8 xl:px-8">
      <PageHeader
        title={t("pageTitle")}
        subtitle={t("pageSubtitle")}
        overflowItems={[{ key: "export", label: t("exportBtn"), icon: Download, onClick: () => setExporting(true) }]}
        actions={
          canEdit && tab === "incidents" ? (
            <button type="button" data-action="new-incident" className={buttonPrimary} onClick={() => setCreatingIncident(true)}>
              <Plus aria-hidden="true" className="h-4 w-4" />
              {t("newIncidentBtn")}
            </button>
          ) : canEdit && tab === "changes" ? (
            <button type="button" data-action="new-change" className={buttonPrimary} onClick={() => setCreatingChange(true)}>
              <Plus aria-hidden="true" className="h-4 w-4" />
              {t("newChangeBtn")}
            </button>
          ) : undefined
        }
      />
      <Tabs
        pageTop
        data-tour="support-tabs"
        tabs={(Object.keys(TAB_KEYS) as SupportTab[]).map((id) => ({ id, label: t(TAB_KEYS[id]), count: counts[id] }))}
        activeTab={tab}
        onTabChange={(id) => setTabChoice(id as SupportTab)}
      />
      <div data-tour="support-content">
        {tab === "incidents" ? (
          <IncidentsTab
            crossNavId={opening.incident}
            onClearCrossNav={clearIncident}
            onFilteredDataChange={onIncidentsReported}
            initialClientFilter={address.client}
            creating={creatingIncident}
            onCloseCreate={() => setCreatingIncident(false)}
            onOpenWarRoom={openWarRoom}
            onOpenChange={openChange}
          />
        ) : tab === "changes" ? (
          <ChangeRequestsTab
            createOpen={creatingChange}
            onCreateClose={() => setCreatingChange(false)}
            crossNavId={opening.change}
            onClearCrossNav={clearChange}
            onOpenIncident={openIncident}
            onOpenWarRoom={openWarRoom}
            canEdit={canEdit}
            onFilteredDataChange={onChangesReported}
            initialClientFilter={address.client}
          />
        ) : (
          <WarRoomsTab canEdit={canEditWarRooms} deepLinkedId={opening.warRoom} onClearDeepLink={clearWarRoom} />
        )}
      </div>
      <ExportSetupDialog open={exporting} onClose={() => setExporting(false)} setup={setup} title={t("exportTitle", { title: setup.title })} />
    </div>
  );
}
