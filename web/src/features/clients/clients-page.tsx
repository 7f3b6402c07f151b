// `ClientsPage` (/clients): the company's clients with their stats, searched
// and filtered, listed by status or shown on a board of status columns, and
// the dialogs that create a client, configure statuses and tiers, export
// the list and confirm an archiving move.
import { useCallback, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router";

import { ClientFormDialog } from "../../domains/clients/client-form/client-form-dialog";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import { ConfirmDialog } from "../../ui/dialogs/confirm-dialog";
import { ExportDialog } from "../../ui/export/export-dialog";
import { useToggleOrder } from "../../ui/widgets/use-toggle-order";
import { ClientStatusBoard } from "./board/client-status-board";
import { ClientsContent } from "./clients-content";
import { clientExportSections, exportDescription } from "./clients-export";
import { ClientsFilterBar } from "./clients-filter-bar";
import { CLIENT_VIEWS, ClientsHeader, type ClientsView } from "./clients-header";
import { boardClients, keepFiltered, NO_FILTERS, sortClients, type ClientFilters } from "./clients-view";
import { ClientStatsHeader } from "./list/client-stats-header";
import { ClientSettingsPanel } from "./settings/client-settings-panel";
import { useClientMove } from "./use-client-move";
import { useClientsPageData } from "./use-clients-page-data";

type OpenDialog = "none" | "new" | "settings" | "export";

export function ClientsPage() {
  const { t } = useTranslation("clients");
  const navigate = useNavigate();
  const permissions = usePermissions();
  const mayManage = permissions.hasEditAny("clients.manage");
  const mayConfigure = mayManage || permissions.hasEditAny("clients.statuses") || permissions.hasEditAny("clients.tiers");
  const data = useClientsPageData();
  const viewOrder = useToggleOrder("clients.view", CLIENT_VIEWS);
  const [view, setView] = useState<ClientsView>(() => (viewOrder.first === "board" ? "board" : "list"));
  const [filters, setFilters] = useState<ClientFilters>(NO_FILTERS);
  const [dialog, setDialog] = useState<OpenDialog>("none");
  const move = useClientMove(data.clients, data.statuses, mayManage);

  // Sorted once per read of the clients; a filter only keeps from them.
  const sorted = useMemo(() => sortClients(data.clients), [data.clients]);
  const filtered = useMemo(() => keepFiltered(sorted, filters), [sorted, filters]);
  const sections = useMemo(() => clientExportSections(t), [t]);
  const select = useCallback((clientId: string) => void navigate(`/clients/${encodeURIComponent(clientId)}`), [navigate]);
  const close = () => setDialog("none");

  return (
    <div className="@container/page flex min-h-full flex-col gap-4 px-6 pb-8 xl:px-8">
      <ClientsHeader
        mayCreate={mayManage}
        mayConfigure={mayConfigure}
        publicRegistration={data.publicRegistration}
        view={view}
        onViewChange={setView}
        viewOrder={viewOrder}
        onNewClient={() => setDialog("new")}
        onSettings={() => setDialog("settings")}
        onExport={() => setDialog("export")}
      />
      <ClientStatsHeader clients={data.clients} />
      <ClientsFilterBar filters={filters} onChange={setFilters} statuses={data.statuses} tiers={data.tiers} showSelects={view === "list"} />
      <div data-tour="clients-table" className="flex flex-col gap-3">
        {view === "board" && !data.isLoading && !data.isError ? (
          <ClientStatusBoard
            clients={boardClients(data.clients, filtered, filters.search)}
            statuses={data.statuses}
            tiers={data.tiers}
            activity={data.activity}
            readOnly={!mayManage}
            onMove={move.moveClient}
            onSelect={select}
          />
        ) : (
          <ClientsContent data={data} filtered={filtered} onSelect={select} />
        )}
      </div>
      <ClientFormDialog open={dialog === "new"} onClose={close} />
      <ClientSettingsPanel open={dialog === "settings"} onClose={close} />
      <ExportDialog
        open={dialog === "export"}
        onClose={close}
        title={t("clientsPage.exportClients")}
        description={exportDescription(filtered.length)}
        data={filtered}
        sections={sections}
        filename="clients"
        pdfTitle={t("clientsPage.exportClientsReport")}
      />
      <ConfirmDialog
        open={move.pendingArchive !== null}
        onClose={move.cancelArchive}
        onConfirm={move.confirmArchive}
        variant="danger"
        title={t("clientsPage.archiveClientTitle")}
        description={t("clientsPage.archiveClientDesc", { name: move.pendingArchive?.clientName ?? "" })}
        confirmLabel={t("clientsPage.archiveClientConfirmBtn")}
      />
    </div>
  );
}
