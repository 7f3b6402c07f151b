// The client's support: who is its primary support contact and its change
// authority, what its tier promises (hours, incidents, change rates, SLA
// times, operations), its change-freeze periods, and its newest incidents
// and change requests with the way into the support page. Without the right
// to manage clients nothing here is edited.
import { Phone, Settings } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router";

import { useChangeRequests, useIncidents } from "../../../api/resources/clients/support";
import { listOf } from "../../../api/resources/rest-resource";
import { useDisplayCurrency } from "../../company/display-currency-hooks";
import { FreezePeriodsBlock } from "../support/freeze-periods-block";
import { RecentSupportList } from "../support/recent-support-lists";
import { SectionRule } from "../../../ui/sections/section-rule";
import { SupportContactRoleCard } from "../support/support-contact-role-card";
import { ofClient, recentChanges, recentIncidents, slaRowsOf, supportPlanOf } from "../support/support-plan";
import { OperationsTiles, SlaTable, TierStrip } from "../support/tier-service-level";
import type { ClientPatch } from "./client-view";
import type { TierConfig } from "./tier-config";
import type { useClientDetailData } from "./use-client-detail-data";

type Data = ReturnType<typeof useClientDetailData>;
type Raw = Record<string, unknown>;
type Role = "primary_support_contact_id" | "change_authority_contact_id";

export type ClientSupportTabProps = {
  data: Data;
  tier: TierConfig | undefined;
  editable: boolean;
  patch: ClientPatch;
  // The client's tickets when the page has read them; else the tab reads them.
  incidents?: readonly Raw[];
  changeRequests?: readonly Raw[];
  tierDisplayName?: string;
  // Called before the tab leaves for the support page (a modal closes).
  onLeave?: () => void;
};

type Picker = { open: boolean; draft: string; saving: boolean };
const CLOSED: Picker = { open: false, draft: "", saving: false };

export function ClientSupportTab({ data, tier, editable, patch, incidents, changeRequests, tierDisplayName, onLeave }: ClientSupportTabProps) {
  const { t } = useTranslation("clients");
  const navigate = useNavigate();
  const displayCurrency = useDisplayCurrency();
  const { client, contacts } = data;
  const readOnly = !editable;
  const incidentReply = useIncidents({ client_id: client.id }, { enabled: incidents === undefined && client.id !== "" });
  const changeReply = useChangeRequests({ client_id: client.id }, { enabled: changeRequests === undefined && client.id !== "" });
  const [pickers, setPickers] = useState<Record<Role, Picker>>({ primary_support_contact_id: CLOSED, change_authority_contact_id: CLOSED });

  const setPicker = (role: Role, next: Partial<Picker>) => setPickers((all) => ({ ...all, [role]: { ...all[role], ...next } }));
  const saveRole = async (role: Role) => {
    const picker = pickers[role];
    if (picker.saving) return;
    setPicker(role, { saving: true });
    const stored = await patch({ [role]: picker.draft === "" ? null : picker.draft }, "clientUpdatedSuccessfullyToast", "failedToUpdateClientToast");
    setPicker(role, stored ? CLOSED : { saving: false });
  };
  const roleCard = (role: Role, icon: React.ReactNode, labelKey: string, descKey: string) => {
    const picker = pickers[role];
    return (
      <SupportContactRoleCard
        icon={icon}
        roleLabel={t(labelKey)}
        roleDesc={t(descKey)}
        contact={contacts.find((c) => client[role] !== "" && c.id === client[role]) ?? null}
        editing={picker.open}
        draft={picker.draft}
        setDraft={(draft) => setPicker(role, { draft })}
        onEdit={() => setPicker(role, { open: true, draft: client[role] })}
        onCancel={() => setPicker(role, CLOSED)}
        onSave={() => void saveRole(role)}
        saving={picker.saving}
        contacts={contacts}
        readOnly={readOnly}
      />
    );
  };
  const openSupport = (tab: "incidents" | "changes") => {
    onLeave?.();
    void navigate(`/support?tab=${tab}&client=${encodeURIComponent(client.id)}`);
  };
  type Reply = { data: unknown; isPending: boolean; isError: boolean; refetch: () => Promise<unknown> };
  const listState = (given: readonly Raw[] | undefined, reply: Reply, toItems: (rows: readonly Raw[]) => ReturnType<typeof recentIncidents>) => ({
    items: toItems(given ?? ofClient(listOf<Raw>(reply.data), client.id)),
    loading: given === undefined && reply.isPending,
    failed: given === undefined && reply.isError,
    onRetry: () => void reply.refetch(),
  });

  const plan = tier ? supportPlanOf(tier, displayCurrency) : null;
  const tierName = tierDisplayName ?? tier?.name ?? client.tier;
  const freeze = <FreezePeriodsBlock clientId={client.id} periods={client.change_freeze_windows} readOnly={readOnly} patch={patch} />;

  return (
    <div className="flex flex-col gap-5">
      <section className="flex flex-col gap-2" aria-label={t("supportContactsLabel")}>
        <SectionRule label={t("supportContactsLabel")} meta={t("supportContactsMeta")} />
        <div className="grid gap-3 md:grid-cols-2">
          {roleCard("primary_support_contact_id", <Phone />, "primarySupportRole", "primarySupportDesc")}
          {roleCard("change_authority_contact_id", <Settings />, "changeAuthorityRole", "changeAuthorityDesc")}
        </div>
      </section>
      {plan && tier ? (
        <>
          <div className="grid gap-4 lg:grid-cols-2">
            <TierStrip plan={plan} tierName={tierName} />
            {freeze}
          </div>
          <SlaTable rows={slaRowsOf(tier)} tierName={tierName} />
          <OperationsTiles plan={plan} />
        </>
      ) : (
        freeze
      )}
      <div className="grid gap-4 lg:grid-cols-2">
        <RecentSupportList
          title={t("recentIncidentsLabel")}
          linkLabel={t("allIncidentsLink")}
          emptyText={t("noIncidentsYet")}
          onOpenAll={() => openSupport("incidents")}
          {...listState(incidents, incidentReply, recentIncidents)}
        />
        <RecentSupportList
          title={t("recentChangesLabel")}
          linkLabel={t("allChangesLink")}
          emptyText={t("noChangesYet")}
          onOpenAll={() => openSupport("changes")}
          {...listState(changeRequests, changeReply, recentChanges)}
        />
      </div>
    </div>
  );
}
