// "Connections": the live connections made with the AI employee's machine
// credential, each revocable, and the rotation of that credential. Only a
// manager of AI employees sees or asks for them.
import { Loader2 } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { errorMessage } from "../../../api/api-error";
import type { AiConnection } from "../../../api/records/ai-employees";
import { useAiEmployeeConnections, useRevokeAiConnection } from "../../../api/resources/people/ai-employees";
import { connectionScopes } from "../../../domains/ai-employees/access/access-record";
import { formatDateTime, normalizeIdList } from "../../../domains/projects/formatters";
import { CodeChip } from "../../../ui/blocks/labeled-value";
import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import { buttonDanger, buttonSecondary } from "../../../ui/design/recipes";
import { SectionCard } from "../../../ui/sections/section-widgets";
import { toast } from "../../../ui/toast/toast-store";

export type AccessConnectionsSectionProps = {
  employeeId: string;
  name: string;
  canManage: boolean;
  rotateRunning: boolean;
  onRotate: () => void;
};

export function AccessConnectionsSection({ employeeId, name, canManage, rotateRunning, onRotate }: AccessConnectionsSectionProps) {
  const { t } = useTranslation("team");
  return (
    <SectionCard
      title={t("aiDetailSectionConnections")}
      action={
        canManage ? (
          <button type="button" className={`${buttonSecondary} h-8 px-3 text-xs`} disabled={rotateRunning} onClick={onRotate}>
            {t("aiDetailRotateGrant")}
          </button>
        ) : null
      }
    >
      <p className="mb-3 text-sm text-muted-foreground">{t("aiDetailConnectionsHelp")}</p>
      {canManage ? (
        <ConnectionList employeeId={employeeId} name={name} />
      ) : (
        <p className="text-sm text-muted-foreground">{t("aiDetailConnectionsNoPermission")}</p>
      )}
    </SectionCard>
  );
}

function ConnectionList({ employeeId, name }: { employeeId: string; name: string }) {
  const { t } = useTranslation("team");
  const read = useAiEmployeeConnections(employeeId);
  const revoke = useRevokeAiConnection();
  const [confirming, setConfirming] = useState<AiConnection | null>(null);
  const connections = normalizeIdList<AiConnection>(read.data);

  if (read.isLoading) return <Loader2 aria-label={t("aiDetailSectionConnections")} className="h-5 w-5 animate-spin text-muted-foreground" />;
  if (read.isError) return <p className="text-sm text-destructive">{errorMessage(read.error, t("aiDetailConnectionsLoadFailed"))}</p>;
  const confirm = () => {
    if (!confirming || revoke.isPending) return;
    revoke.mutate(
      { id: employeeId, grantId: String(confirming.id) },
      {
        onSuccess: () => toast.success(t("aiDetailConnectionRevoked")),
        onError: (error) => toast.error(errorMessage(error, t("aiDetailConnectionRevokeFailed"))),
        onSettled: () => setConfirming(null),
      },
    );
  };
  return (
    <>
      {connections.length === 0 ? (
        <p className="text-sm text-muted-foreground">{t("aiDetailNoConnections")}</p>
      ) : (
        <ul className="space-y-2">
          {connections.map((connection) => (
            <li key={String(connection.id)} className="flex items-start gap-3 rounded-md border border-border p-2.5">
              <div className="min-w-0 flex-1 space-y-1">
                <p className="truncate text-sm font-medium text-foreground">{connection.client_name || connection.client_id}</p>
                <p className="text-xs text-muted-foreground">
                  {t("aiDetailConnectedAt", { date: formatDateTime(connection.connected_at) })}
                  {" · "}
                  {connection.last_used_at ? t("aiDetailLastUsed", { date: formatDateTime(connection.last_used_at) }) : t("aiDetailNeverUsed")}
                </p>
                <div className="flex flex-wrap gap-1">
                  {connectionScopes(connection).map((scope) => (
                    <CodeChip key={scope}>{scope}</CodeChip>
                  ))}
                </div>
              </div>
              <button type="button" className={`${buttonDanger} h-8 px-3 text-xs`} disabled={revoke.isPending} onClick={() => setConfirming(connection)}>
                {t("aiDetailRevoke")}
              </button>
            </li>
          ))}
        </ul>
      )}
      <ConfirmDialog
        open={confirming !== null}
        onClose={() => setConfirming(null)}
        onConfirm={confirm}
        closeOnConfirm={false}
        variant="danger"
        disabled={revoke.isPending}
        title={t("aiDetailRevokeTitle")}
        description={t("aiDetailRevokeDescription", { name })}
        confirmLabel={t("aiDetailRevoke")}
      />
    </>
  );
}
