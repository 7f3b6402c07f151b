// The clients settings dialog: whether new clients may register on the
// portal login page, and the statuses and tiers tabs with their add
// buttons. What is editable follows the signed-in employee's rights; the
// tab and the add states stay while the clients page is shown, also across
// closing and opening again.
import { Plus } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { useClientStatuses } from "../../../api/resources/clients/client-statuses";
import { useClientTiers } from "../../../api/resources/clients/client-tiers";
import { ClientStatusesManager } from "../../../domains/clients/statuses/client-statuses-manager";
import { ClientTiersManager } from "../../../domains/clients/tiers/client-tiers-manager";
import { usePermissions } from "../../../domains/people/permissions/use-permissions";
import { buttonPrimary } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { Tabs } from "../../../ui/frame/tabs";
import { PublicRegistrationRow } from "./public-registration-row";

export type ClientSettingsPanelProps = { open: boolean; onClose: () => void };

export const CLIENT_SETTINGS_TABS = [
  { id: "statuses", labelKey: "tabStatuses" },
  { id: "tiers", labelKey: "tabTiersSla" },
] as const;
type SettingsTab = (typeof CLIENT_SETTINGS_TABS)[number]["id"];

export function ClientSettingsPanel({ open, onClose }: ClientSettingsPanelProps) {
  const [tab, setTab] = useState<SettingsTab>("statuses");
  const [addingStatus, setAddingStatus] = useState(false);
  const [addingTier, setAddingTier] = useState(false);
  if (!open) return null;
  return (
    <OpenPanel
      onClose={onClose}
      tab={tab}
      setTab={setTab}
      addingStatus={addingStatus}
      setAddingStatus={setAddingStatus}
      addingTier={addingTier}
      setAddingTier={setAddingTier}
    />
  );
}

type OpenPanelProps = {
  onClose: () => void;
  tab: SettingsTab;
  setTab: (tab: SettingsTab) => void;
  addingStatus: boolean;
  setAddingStatus: (adding: boolean) => void;
  addingTier: boolean;
  setAddingTier: (adding: boolean) => void;
};

function OpenPanel({ onClose, tab, setTab, addingStatus, setAddingStatus, addingTier, setAddingTier }: OpenPanelProps) {
  const { t } = useTranslation("clients");
  const k = (key: string) => t(`clientsSettings.${key}`);
  const permissions = usePermissions();
  const manages = permissions.hasEditAny("clients.manage");
  const editStatuses = manages || permissions.hasEditAny("clients.statuses");
  const editTiers = manages || permissions.hasEditAny("clients.tiers");
  const statuses = useClientStatuses();
  const tiers = useClientTiers();
  const counts = { statuses: statuses.data?.length, tiers: tiers.data?.length };

  const footerButton =
    tab === "statuses" && editStatuses && !addingStatus ? (
      <button type="button" className={buttonPrimary} onClick={() => setAddingStatus(true)}>
        <Plus className="h-4 w-4" aria-hidden="true" />
        {k("addStatusBtn")}
      </button>
    ) : tab === "tiers" && editTiers && !addingTier ? (
      <button type="button" className={buttonPrimary} onClick={() => setAddingTier(true)}>
        <Plus className="h-4 w-4" aria-hidden="true" />
        {k("addTierBtn")}
      </button>
    ) : null;

  return (
    <Modal
      open
      onClose={onClose}
      size="lg"
      title={k("clientSettingsTitle")}
      description={k("manageClientStatusesTiersAndSlaConfigurationsHelp")}
      headerBelow={
        <div className="flex flex-col gap-3 px-5 pb-2">
          {permissions.canEditWorkspaceSettings() ? <PublicRegistrationRow /> : null}
          <Tabs
            idPrefix="client-settings"
            tabs={CLIENT_SETTINGS_TABS.map((item) => ({ id: item.id, label: k(item.labelKey), ...(counts[item.id] === undefined ? {} : { count: counts[item.id] }) }))}
            activeTab={tab}
            onTabChange={(id) => setTab(id as SettingsTab)}
          />
        </div>
      }
      footer={footerButton}
    >
      <div role="tabpanel" aria-labelledby={`client-settings-${tab}`}>
        {tab === "statuses" ? (
          <ClientStatusesManager readOnly={!editStatuses} isAdding={addingStatus} setIsAdding={setAddingStatus} />
        ) : (
          <ClientTiersManager readOnly={!editTiers} isAdding={addingTier} setIsAdding={setAddingTier} />
        )}
      </div>
    </Modal>
  );
}
