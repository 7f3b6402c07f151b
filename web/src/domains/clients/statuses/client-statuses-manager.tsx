// The statuses tab of the clients settings: the statuses in their order,
// editable in place for a user who may manage them, read-only otherwise
// (no moves, no actions and no add editor, so nothing is sent).
import { useMemo } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import { useClientStatuses } from "../../../api/resources/clients/client-statuses";
import { useClients } from "../../../api/resources/clients/clients";
import { InfoTip } from "../../../ui/blocks/info-tip";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import { StatusEditorRow } from "./status-editor-row";
import { canMove, clientsPerStatus, statusDisplayOrder } from "./status-order";
import { StatusOrderNotice } from "./status-order-notice";
import { StatusTableRow } from "./status-table-row";
import { useStatusActions } from "./use-status-actions";

export type ClientStatusesManagerProps = { readOnly?: boolean; isAdding: boolean; setIsAdding: (adding: boolean) => void };

export function ClientStatusesManager({ readOnly = false, isAdding, setIsAdding }: ClientStatusesManagerProps) {
  const { t } = useTranslation("clients");
  const k = (key: string, options?: Record<string, unknown>) => t(`clientStatuses.${key}`, options);
  const query = useClientStatuses();
  const clients = useClients();
  const statuses = useMemo(() => statusDisplayOrder(query.data ?? []), [query.data]);
  const counts = useMemo(() => clientsPerStatus(clients.data ?? []), [clients.data]);
  const actions = useStatusActions(statuses, counts, () => setIsAdding(false));

  if (query.isPending) return <LoadingState message="" className="py-8" />;
  const columns = readOnly ? 2 : 4;
  const question = actions.question;
  return (
    <div className="flex flex-col gap-4">
      {readOnly ? <p className="text-sm text-muted-foreground">{k("youDontHavePermissionToModifyStatusDefinitionsHelp")}</p> : <StatusOrderNotice />}
      <div className="overflow-x-auto rounded-md border border-border">
        <table className="w-full min-w-[400px] table-fixed text-sm">
          <thead className="border-b border-border bg-muted/40 text-xs text-muted-foreground">
            <tr>
              {readOnly ? null : <th className="w-[72px] px-3 py-2 text-left font-medium"><span className="sr-only">{k("moveColHeader")}</span></th>}
              <th className="px-3 py-2 text-left font-medium">{k("statusColHeader")}</th>
              <th className="w-[96px] px-3 py-2 font-medium">
                <span className="inline-flex items-center gap-1">
                  {k("systemColHeader")}
                  <InfoTip title={k("systemColHeader")} text={k("systemColTooltip")} />
                </span>
              </th>
              {readOnly ? null : <th className="w-[96px] px-3 py-2 text-right font-medium"><span className="sr-only">{k("actionsColHeader")}</span></th>}
            </tr>
          </thead>
          <tbody>
            {statuses.map((status, index) => {
              const id = entityId(status);
              if (!readOnly && actions.editingId === id) {
                return (
                  <StatusEditorRow
                    key={id}
                    initial={status}
                    colSpan={columns}
                    saving={actions.updating}
                    onCancel={() => actions.setEditingId(null)}
                    onSave={(name, color) => actions.save(id, name, color)}
                  />
                );
              }
              return (
                <StatusTableRow
                  key={id}
                  status={status}
                  readOnly={readOnly}
                  canDelete={statuses.length > 1}
                  onEdit={() => actions.setEditingId(id)}
                  onDelete={() => actions.askDelete(status)}
                  {...(canMove(statuses, index, "up") ? { onMoveUp: () => actions.move(status, "up") } : {})}
                  {...(canMove(statuses, index, "down") ? { onMoveDown: () => actions.move(status, "down") } : {})}
                />
              );
            })}
            {!readOnly && isAdding ? (
              <StatusEditorRow colSpan={columns} saving={actions.creating} onCancel={() => setIsAdding(false)} onSave={actions.add} />
            ) : null}
          </tbody>
        </table>
      </div>
      <ConfirmDialog
        open={question !== null}
        onClose={actions.dismissQuestion}
        onConfirm={actions.confirm}
        variant={question?.kind === "delete" ? "danger" : "warning"}
        title={question?.kind === "delete" ? k("deleteStatusTitle") : k("reorderCrossTitle")}
        confirmLabel={question?.kind === "delete" ? k("deleteBtn") : k("moveBtn")}
        description={question ? questionText(question, k) : null}
      />
    </div>
  );
}

function questionText(question: NonNullable<ReturnType<typeof useStatusActions>["question"]>, k: (key: string, o?: Record<string, unknown>) => string) {
  const values = { name: question.status.name ?? "", count: question.clients };
  if (question.kind === "delete") return question.clients > 0 ? k("deleteStatusUsed", values) : k("deleteStatusUnused", values);
  return k(question.intoArchived ? "reorderIntoArchived" : "reorderOutOfArchived", values);
}
