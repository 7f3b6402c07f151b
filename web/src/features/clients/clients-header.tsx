// The clients page header: its actions in their fixed order and the list or
// board switch pinned beside them.
import { Check, Columns3, Download, List, Plus, Settings2, X } from "lucide-react";
import { useTranslation } from "react-i18next";

import type { ActionItem } from "../../ui/frame/action-item";
import { PageHeader } from "../../ui/frame/page-header";
import { ViewToggle } from "../../ui/widgets/view-toggle";
import type { ToggleOrder } from "../../ui/widgets/use-toggle-order";

export type ClientsView = "list" | "board";
export const CLIENT_VIEWS: readonly ClientsView[] = ["list", "board"];

export type ClientsHeaderProps = {
  mayCreate: boolean;
  mayConfigure: boolean;
  publicRegistration: boolean;
  view: ClientsView;
  onViewChange: (view: ClientsView) => void;
  viewOrder: ToggleOrder;
  onNewClient: () => void;
  onSettings: () => void;
  onExport: () => void;
};

export function ClientsHeader(props: ClientsHeaderProps) {
  const { t } = useTranslation("clients");
  const k = (key: string) => t(`clientsPage.${key}`);
  const actions: ActionItem[] = [
    ...(props.mayCreate ? [{ key: "new-client", label: k("newClientBtn"), icon: Plus, primary: true, onClick: props.onNewClient }] : []),
    ...(props.mayConfigure ? [{ key: "manage-statuses-tiers", label: k("manageStatusesTiers"), icon: Settings2, onClick: props.onSettings }] : []),
    {
      key: "client-registration",
      label: props.publicRegistration ? k("clientRegistrationOpen") : k("clientRegistrationClosed"),
      icon: props.publicRegistration ? Check : X,
      disabled: !props.mayConfigure,
      onClick: props.onSettings,
    },
    { key: "export", label: k("exportBtn"), icon: Download, separatorAbove: true, onClick: props.onExport },
  ];
  return (
    <PageHeader
      title={k("pageTitle")}
      subtitle={k("pageSubtitle")}
      actions={
        <ViewToggle
          groupId="clients.view"
          size="md"
          ariaLabel={k("viewLabel")}
          value={props.view}
          onChange={(id) => props.onViewChange(id as ClientsView)}
          order={props.viewOrder.order}
          onOrderChange={props.viewOrder.setOrder}
          dataTour="clients-view-toggle"
          options={[
            { id: "list", label: k("listView"), icon: List },
            { id: "board", label: k("boardView"), icon: Columns3 },
          ]}
        />
      }
      overflowItems={actions}
    />
  );
}
