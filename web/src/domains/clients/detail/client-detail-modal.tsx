// `ClientDetailModal`: one client over whatever page opened it, in five tabs
// (overview, projects, contacts, financial, support). Those who may edit
// clients change its status, tier and details here; every change is one
// PATCH of the changed fields. Opened by the global search with the client
// alone and by the clients pages with their status and tier configurations.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import type { Client } from "../../../api/records/clients";
import { useUpdateClient } from "../../../api/resources/clients/clients";
import { usePermissions } from "../../people/permissions/use-permissions";
import { toast } from "../../../ui/toast/toast-store";
import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import { Modal } from "../../../ui/dialogs/modal";
import { Tabs } from "../../../ui/frame/tabs";
import { ClientContactsTab } from "./client-contacts-tab";
import { ClientDetailHeader } from "./client-detail-header";
import { ClientFinancialTab } from "./client-financial-tab";
import { ClientOverviewTab } from "./client-overview-tab";
import { ClientProjectsTab } from "./client-projects-tab";
import { ClientSupportTab } from "./client-support-tab";
import type { ClientPatch } from "./client-view";
import { tierConfigOf, type TierConfig } from "./tier-config";
import { useClientDetailData } from "./use-client-detail-data";

export type ClientStatusConfig = { name?: string; color?: string; [field: string]: unknown };

export type ClientDetailModalProps = {
  client: Client;
  statusConfigs?: readonly ClientStatusConfig[];
  tierConfigs?: readonly TierConfig[];
  onClose: () => void;
};

type TabKey = "overview" | "projects" | "contacts" | "financial" | "support";
const TABS: ReadonlyArray<[TabKey, string]> = [
  ["overview", "tabOverview"],
  ["projects", "tabProjects"],
  ["contacts", "tabContacts"],
  ["financial", "tabFinancial"],
  ["support", "tabSupport"],
];

export function ClientDetailModal({ client: given, statusConfigs = [], tierConfigs = [], onClose }: ClientDetailModalProps) {
  const { t } = useTranslation("clients");
  const data = useClientDetailData(given);
  const { client } = data;
  const editable = usePermissions().hasEditAny("clients.manage");
  const update = useUpdateClient();
  const [tab, setTab] = useState<TabKey>("overview");
  const [archiving, setArchiving] = useState<string | null>(null);
  // The tier the header names is the one every tab reads: a page's own
  // configuration of that name, else the service's record of the tier.
  const tier = tierConfigOf(tierConfigs, client.tier) ?? (data.tiers.find((t) => client.tier_id !== "" && t.id === client.tier_id) as TierConfig | undefined);
  // A page's own status configuration colours the chip of the same name.
  const statuses = data.statuses.map((s) => {
    const config = statusConfigs.find((c) => (c.name ?? "").toLowerCase() === (s.name ?? "").toLowerCase());
    return config?.color ? { ...s, color: config.color } : s;
  });

  const patch: ClientPatch = async (fields, okKey, failKey) => {
    try {
      await update.mutateAsync({ id: data.id, data: fields });
      toast.success(t(okKey));
      return true;
    } catch {
      toast.error(t(failKey));
      return false;
    }
  };

  const isArchived = (statusId: string) => {
    const status = data.statuses.find((s) => s.id === statusId);
    return status?.system_type === "archived" || status?.category === "archived";
  };
  const chooseStatus = (statusId: string) => {
    if (statusId === client.status_id) return;
    if (isArchived(statusId) && !isArchived(client.status_id)) {
      setArchiving(statusId);
      return;
    }
    void patch({ status_id: statusId }, "statusUpdatedToast", "failedToUpdateStatusToast");
  };

  const body = () => {
    switch (tab) {
      case "overview":
        return <ClientOverviewTab data={data} editable={editable} patch={patch} />;
      case "projects":
        return <ClientProjectsTab clientId={data.id} projects={data.projects} onLeave={onClose} />;
      case "contacts":
        return <ClientContactsTab data={data} editable={editable} />;
      case "financial":
        return <ClientFinancialTab client={client} projects={data.projects} tier={tier} />;
      case "support":
        return <ClientSupportTab data={data} tier={tier} editable={editable} patch={patch} />;
    }
  };

  return (
    <>
      <Modal
        open
        onClose={onClose}
        size="2xl"
        className="max-h-[92vh] max-w-[72rem]"
        title={client.name}
        header={
          <ClientDetailHeader
            client={client}
            statuses={statuses}
            tiers={data.tiers}
            projects={data.projects}
            editable={editable}
            busy={update.isPending}
            onStatus={chooseStatus}
            onTier={(tierId) => void patch({ tier_id: tierId }, "tierUpdatedToast", "failedToUpdateTierToast")}
          />
        }
        headerBelow={
          <Tabs
            tabs={TABS.map(([id, key]) => ({ id, label: t(key) }))}
            activeTab={tab}
            onTabChange={(id) => setTab(id as TabKey)}
            className="px-5"
          />
        }
      >
        {body()}
      </Modal>
      <ConfirmDialog
        open={archiving !== null}
        onClose={() => setArchiving(null)}
        onConfirm={() => {
          if (archiving) void patch({ status_id: archiving }, "statusUpdatedToast", "failedToUpdateStatusToast");
        }}
        variant="danger"
        title={t("archiveClientTitle")}
        description={t("archiveClientDesc", { name: client.name })}
        confirmLabel={t("archiveClientConfirmBtn")}
      />
    </>
  );
}
