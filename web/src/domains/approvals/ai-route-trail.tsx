// The AI route of a request: why it came to a person, who holds or decided
// it, whether it can still be undone, and the steps it took.
import { Bot, Info } from "lucide-react";
import { useTranslation } from "react-i18next";

import { useEmployeeNameLookup } from "../../api/resources/people/organisation";
import type { ApprovalRecord } from "./approval-record";
import {
  isHeldByAi,
  isUndoable,
  mergeReasonText,
  routingTextKey,
  trailOutcomeKey,
  undoDeadline,
} from "./vocabulary";
import { formatDateTime } from "../projects/formatters";

export function RoutingReasonNote({ request, me }: { request: ApprovalRecord; me: string }) {
  const { t } = useTranslation("approvals");
  const key = routingTextKey(request);
  if (!key) return null;
  const toMe = String(request.approver_id ?? "") === me;
  return (
    <p className="flex items-start gap-2 rounded-md border border-border bg-muted/40 px-3 py-2 text-sm">
      <Info aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0 text-muted-foreground" />
      <span>
        <strong>{t(toMe ? "routingWhyToYou" : "routingWhyToPerson")}</strong> {t(key)}
      </span>
    </p>
  );
}

export function AiRouteTrail({ request, approverName, now }: { request: ApprovalRecord; approverName: string; now: number }) {
  const { t } = useTranslation("approvals");
  const nameOf = useEmployeeNameLookup();
  const route = request.ai_route;
  if (!route && !request.decided_by_ai && !request.standing_grant_id && !request.undone_at) return null;
  const trail = route?.trail ?? [];
  const lines: string[] = [];
  if (isHeldByAi(request)) {
    lines.push(route?.due_at ? t("aiHeldBy", { name: approverName, date: formatDateTime(route.due_at) }) : t("aiHeldByNoDue", { name: approverName }));
  }
  const deadline = undoDeadline(request);
  return (
    <section className="space-y-1.5 rounded-md border border-border px-3 py-2.5 text-sm">
      {lines.map((line) => (
        <p key={line} className="flex items-start gap-2">
          <Bot aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0 text-muted-foreground" />
          {line}
        </p>
      ))}
      {request.decided_by_ai ? (
        <p className="flex flex-wrap items-center gap-2">
          {t("aiDecidedBy", { name: approverName })}
          {request.action === "repo_merge" && request.ai_confident ? (
            <span className="rounded-full bg-primary/15 px-2 py-0.5 text-[11px] font-semibold text-primary">{t("aiConfident")}</span>
          ) : null}
        </p>
      ) : null}
      {request.standing_grant_id ? <p>{t("standingDecidedBy", { name: approverName })}</p> : null}
      {request.undone_at ? (
        <div>
          <p>{t("aiUndoneAt", { name: nameOf(request.undone_by), date: formatDateTime(request.undone_at) })}</p>
          <ul className="mt-1 list-disc pl-5 text-muted-foreground">
            {(request.undo_result?.items ?? []).map((item, index) => (
              <li key={`${item.id ?? index}`}>{item.result}</li>
            ))}
            {request.undo_result?.error ? <li className="text-destructive">{request.undo_result.error}</li> : null}
          </ul>
        </div>
      ) : isUndoable(request, now) && deadline ? (
        <p>{t("aiUndoUntil", { date: formatDateTime(deadline) })}</p>
      ) : null}
      {trail.length > 0 ? (
        <div className="border-t border-border pt-2">
          <h4 className="mb-1 text-xs font-semibold text-muted-foreground">{t("aiTrailTitle")}</h4>
          <ol className="space-y-1">
            {trail.map((step, index) => {
              const reason =
                step.outcome === "merge_needs_person" || step.outcome === "not_confident"
                  ? mergeReasonText(step.reason, (key) => t(key))
                  : step.reason;
              return (
                <li key={`${step.at ?? ""}-${index}`}>
                  <div>
                    {nameOf(step.decider_id)} · {t(trailOutcomeKey(step.outcome))} · {formatDateTime(step.at)}
                  </div>
                  {reason ? <div className="text-xs text-muted-foreground">{reason}</div> : null}
                </li>
              );
            })}
          </ol>
        </div>
      ) : null}
    </section>
  );
}
