// The tiers tab of the clients settings: one card per tier in order, the
// editor in place of the card being edited and, while adding, below the
// cards. Read-only shows the cards alone and sends nothing.
import { useMemo } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import { useClientTiers } from "../../../api/resources/clients/client-tiers";
import { useClients } from "../../../api/resources/clients/clients";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import { ClientTierCard } from "./client-tier-card";
import { ClientTierEditor } from "./client-tier-editor";
import { clientsPerTier, tierDisplayOrder } from "./tier-order";
import { useTierActions } from "./use-tier-actions";

export type ClientTiersManagerProps = { readOnly?: boolean; isAdding: boolean; setIsAdding: (adding: boolean) => void };

export function ClientTiersManager({ readOnly = false, isAdding, setIsAdding }: ClientTiersManagerProps) {
  const { t } = useTranslation("clients");
  const k = (key: string, options?: Record<string, unknown>) => t(`clientTiers.${key}`, options);
  const query = useClientTiers();
  const clients = useClients();
  const tiers = useMemo(() => tierDisplayOrder(query.data ?? []), [query.data]);
  const counts = useMemo(() => clientsPerTier(clients.data ?? []), [clients.data]);
  const actions = useTierActions(tiers, counts, () => setIsAdding(false));

  if (query.isPending) return <LoadingState message="" className="py-8" />;
  const question = actions.question;
  const values = question ? { name: question.tier.name ?? "", count: question.clients } : {};
  return (
    <div className="flex flex-col gap-3">
      {tiers.map((tier, index) => {
        const id = entityId(tier);
        if (!readOnly && actions.editingId === id) {
          return <ClientTierEditor key={id} initial={tier} saving={actions.updating} onCancel={() => actions.setEditingId(null)} onSave={(payload) => actions.save(id, payload)} />;
        }
        return (
          <ClientTierCard
            key={id}
            tier={tier}
            readOnly={readOnly}
            canDelete={tiers.length > 1}
            onEdit={() => actions.setEditingId(id)}
            onDelete={() => actions.askDelete(tier)}
            {...(index > 0 ? { onMoveUp: () => actions.move(index, "up") } : {})}
            {...(index < tiers.length - 1 ? { onMoveDown: () => actions.move(index, "down") } : {})}
          />
        );
      })}
      {!readOnly && isAdding ? <ClientTierEditor saving={actions.creating} onCancel={() => setIsAdding(false)} onSave={actions.add} /> : null}
      <ConfirmDialog
        open={question !== null}
        onClose={actions.dismissQuestion}
        onConfirm={actions.confirmDelete}
        variant="danger"
        title={k("deleteTierTitle")}
        confirmLabel={k("deleteBtn")}
        description={question ? (question.clients > 0 ? k("deleteTierUsed", values) : k("deleteTierUnused", values)) : null}
      />
    </div>
  );
}
