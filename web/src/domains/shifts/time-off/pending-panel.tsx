// The requests for time off awaiting the user's decision, each with approve
// and reject. The user's own requests are never offered here: nobody
// decides their own leave.
import { Check, Inbox, X } from "lucide-react";
import { useMemo } from "react";
import { useTranslation } from "react-i18next";

import { useAllTimeOffRequests } from "../../../api/resources/time/leave";
import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { listOf } from "../page-records";
import { useShiftsPageContext } from "../shifts-page-context";
import { pendingRows } from "./time-off-rules";
import { useTimeOffActions } from "./use-time-off-actions";

export type PendingTimeOffPanelProps = { manageable: ReadonlySet<string> | null };

export function PendingTimeOffPanel({ manageable }: PendingTimeOffPanelProps) {
  const { t } = useTranslation("shifts");
  const ctx = useShiftsPageContext();
  // The page reads the same list; this shares its cache.
  const pending = useAllTimeOffRequests({ status: "pending" });
  const { decide, busy } = useTimeOffActions();
  const requests = useMemo(() => listOf(pending.data), [pending.data]);
  const rows = useMemo(
    () => pendingRows(requests, manageable, ctx.currentUserId, (id) => ctx.allEmployees.find((e) => e.id === id)?.name ?? ""),
    [requests, manageable, ctx.currentUserId, ctx.allEmployees],
  );
  if (rows.length === 0) return null;
  const requestOf = (id: string) => requests.find((r) => String(r._id ?? r.id ?? "") === id);

  return (
    <section aria-labelledby="pending-time-off-title" data-testid="pending-time-off" className="rounded-md border border-amber/40 bg-amber/5 p-4">
      <h2 id="pending-time-off-title" className="mb-3 flex items-center gap-2 text-sm font-semibold text-foreground">
        <Inbox aria-hidden="true" className="h-4 w-4 text-amber" />
        {t("pendingRequestsTitle")}
        <span className="rounded-full bg-amber/20 px-2 text-xs">{rows.length}</span>
      </h2>
      <ul className="flex flex-col divide-y divide-border">
        {rows.map((row) => (
          <li key={row.id} data-request={row.id} className="flex flex-wrap items-center gap-3 py-2 text-sm">
            <span className="min-w-0 flex-1">
              <span className="block font-medium">{row.name}</span>
              <span className="block text-xs text-muted-foreground">
                {[row.type, `${row.days} · ${t("pendingRequestDays", { count: row.count })}`].filter(Boolean).join(" · ")}
              </span>
              {row.reason ? (
                <span className="block truncate text-xs text-muted-foreground" title={row.reason}>
                  {row.reason}
                </span>
              ) : null}
            </span>
            <button type="button" className={buttonSecondary} disabled={busy} onClick={() => requestOf(row.id) && void decide(requestOf(row.id)!, "rejected", ctx.currentUserId)}>
              <X aria-hidden="true" className="h-4 w-4" />
              {t("pendingRequestReject")}
            </button>
            <button type="button" className={buttonPrimary} disabled={busy} onClick={() => requestOf(row.id) && void decide(requestOf(row.id)!, "approved", ctx.currentUserId)}>
              <Check aria-hidden="true" className="h-4 w-4" />
              {t("pendingRequestApprove")}
            </button>
          </li>
        ))}
      </ul>
    </section>
  );
}
