// `ClientDetailView`: everything about one client, built once and framed as
// the client's page or in a dialog over another page. The header with its
// status and tier menus, the four figures and five tabs; the tabs get what
// they show from here. Those without the right to manage clients see it all
// read-only.
import { Banknote, FolderOpen, Info, LifeBuoy, Users, type LucideIcon } from "lucide-react";
import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router";

import type { Project } from "../../../api/records/work";
import { usePermissions } from "../../people/permissions/use-permissions";
import { ProjectDetailModal } from "../../projects/detail/project-detail-modal";
import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import { Modal } from "../../../ui/dialogs/modal";
import { Tabs } from "../../../ui/frame/tabs";
import { ClientContactsTab } from "./client-contacts-tab";
import { ClientDetailHeader } from "./client-detail-header";
import { ClientFinancialOverview } from "./client-financial-tab";
import { ClientKpiTiles } from "./client-kpi-tiles";
import { tierDisplayOf } from "./client-options";
import { ClientOverviewPanel } from "./client-overview-panel";
import { ClientProjectsSegment } from "./client-projects-tab";
import { ClientSupportTab } from "./client-support-tab";
import { useClientActions } from "./use-client-actions";
import type { ClientDetailData } from "./use-client-detail-data";

export type ClientPageTab = "overview" | "projects" | "contacts" | "financial" | "support";

export const CLIENT_PAGE_TABS: ReadonlyArray<readonly [ClientPageTab, string, LucideIcon]> = [
  ["overview", "detailTabOverview", Info],
  ["projects", "detailTabProjects", FolderOpen],
  ["contacts", "detailTabContacts", Users],
  ["financial", "detailTabFinancial", Banknote],
  ["support", "detailTabSupport", LifeBuoy],
];

export type ClientDetailViewProps = {
  data: ClientDetailData;
  frame: "page" | "modal";
  // Called before the view sends the user to another page, and after the
  // client was deleted.
  onLeave: () => void;
  onDeleted: () => void;
  // The page's way back to the client list, above the header.
  backBar?: ReactNode;
};

export function ClientDetailView({ data, frame, onLeave, onDeleted, backBar }: ClientDetailViewProps) {
  const { t } = useTranslation("clients");
  const navigate = useNavigate();
  const editable = usePermissions().hasEditAny("clients.manage");
  const actions = useClientActions(data, editable, onDeleted);
  const [tab, setTab] = useState<ClientPageTab>("overview");
  const [openProject, setOpenProject] = useState<Project | null>(null);
  const { client } = data;
  const readOnly = !editable;

  const onOpenProject = (projectId: string) => {
    const found = [...data.productionProjects, ...data.proposalProjects].find((p) => String(p.id ?? p._id ?? "") === projectId);
    if (found) setOpenProject(found);
  };

  const panel = () => {
    if (data.tabsLoading) return <Spinner />;
    switch (tab) {
      case "overview":
        return (
          <ClientOverviewPanel
            client={client}
            contacts={data.contacts}
            projects={data.projects}
            invoices={data.invoices}
            accountManagerName={data.accountManagerName}
            tierDisplay={tierDisplayOf(client.tier_id, data.tiers, t("tierNone"))}
            readOnly={readOnly}
            people={data}
          />
        );
      case "projects":
        return (
          <ClientProjectsSegment
            clientId={data.id}
            clientZone={data.phase}
            productionProjects={data.productionProjects}
            proposalProjects={data.proposalProjects}
            onOpenProject={onOpenProject}
            onLeave={onLeave}
          />
        );
      case "contacts":
        return <ClientContactsTab data={data} editable={editable} />;
      case "financial":
        return (
          <ClientFinancialOverview
            client={client}
            projects={data.productionProjects}
            invoices={data.invoices}
            incidents={data.incidents}
            changeRequests={data.changeRequests}
            tier={data.tier ?? null}
            financial={data.financials}
            readOnly={readOnly}
            onAllInvoices={() => {
              onLeave();
              void navigate("/billing");
            }}
          />
        );
      case "support":
        return (
          <ClientSupportTab
            data={data}
            tier={data.tier}
            editable={editable}
            patch={actions.patch}
            incidents={data.supportLists.incidents}
            changeRequests={data.supportLists.changeRequests}
            onLeave={onLeave}
          />
        );
    }
  };

  const header = <ClientDetailHeader data={data} actions={actions} editable={editable} headingLevel={frame === "page" ? 1 : 2} />;
  const tabs = (
    <Tabs
      tabs={CLIENT_PAGE_TABS.map(([id, key, Icon]) => ({
        id,
        label: (
          <>
            <Icon aria-hidden="true" className="h-4 w-4" />
            {t(key)}
          </>
        ),
        count: id === "projects" && data.projects.length > 0 ? data.projects.length : id === "contacts" && data.contacts.length > 0 ? data.contacts.length : undefined,
      }))}
      activeTab={tab}
      onTabChange={(id) => setTab(id as ClientPageTab)}
      className={frame === "modal" ? "px-5" : undefined}
    />
  );
  const dialogs = (
    <>
      <ConfirmDialog
        open={actions.archiving !== null}
        onClose={actions.cancelArchive}
        onConfirm={actions.confirmArchive}
        variant="danger"
        title={t("archiveClientTitle")}
        description={t("archiveClientDesc", { name: client.name })}
        confirmLabel={t("archiveClientConfirmBtn")}
      />
      <ConfirmDialog
        open={actions.deleting}
        onClose={actions.cancelDelete}
        onConfirm={actions.confirmDelete}
        closeOnConfirm={false}
        disabled={actions.deletePending}
        variant="danger"
        title={t("deleteClientTitle")}
        description={t("deleteClientPermanentDesc", { name: client.name })}
        confirmLabel={t("deleteClientTitle")}
      />
      {openProject ? <ProjectDetailModal open project={openProject} onClose={() => setOpenProject(null)} /> : null}
    </>
  );

  if (frame === "modal") {
    return (
      <>
        <Modal
          open
          onClose={onLeave}
          size="2xl"
          className="max-h-[92vh] max-w-[72rem]"
          title={client.name}
          header={
            <div className="flex flex-col gap-3">
              {header}
              <ClientKpiTiles data={data} />
            </div>
          }
          headerBelow={tabs}
        >
          {panel()}
        </Modal>
        {dialogs}
      </>
    );
  }
  return (
    <div className="@container/page flex min-h-full flex-col gap-4 px-6 pb-8 xl:px-8">
      {backBar}
      {header}
      <ClientKpiTiles data={data} />
      {tabs}
      <div className="min-h-0 flex-1">{panel()}</div>
      {dialogs}
    </div>
  );
}

function Spinner() {
  return (
    <div role="status" className="flex justify-center py-10">
      <span aria-hidden="true" className="h-6 w-6 animate-spin rounded-full border-2 border-primary border-t-transparent" />
    </div>
  );
}
