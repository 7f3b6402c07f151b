// `AiDecisionsPanel`: what AI deciders in the user's line hold or decided in
// the last 7 days, with take-over and undo, and the holds that keep places
// with a person.
import { Bot, Eye, Hand, Loader2, RotateCcw, Undo2 } from "lucide-react";
import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { serviceErrorMessage } from "../../api/api-error";
import {
  useAiDecidersEnabled,
  useApprovalHolds,
  useLiftApprovalHold,
  useOverseenApprovals,
  useTakeOverApproval,
} from "../../api/resources/communication/approval-requests";
import { useEmployeeNameLookup } from "../../api/resources/people/organisation";
import { ApprovalRequestDialog, requestIdOf } from "../../domains/approvals/approval-request-dialog";
import { UndoApprovalDialog } from "../../domains/approvals/undo-approval-dialog";
import { EmptyState } from "../../ui/blocks/empty-state";
import { buttonSecondary, iconButton } from "../../ui/design/recipes";
import type { ApprovalHold, ApprovalRecord } from "../../domains/approvals/approval-record";
import { holdReasonKey, holdScopeKey, isUndoable, openAiDecisions, recentAiDecisions } from "../../domains/approvals/vocabulary";
import { cn } from "../../lib/cn";
import { formatDateTime } from "../../domains/projects/formatters";
import { toast } from "../../ui/toast/toast-store";

function Section({ title, help, children }: { title: string; help: string; children: ReactNode }) {
  return (
    <section className="space-y-2">
      <div>
        <h2 className="text-sm font-semibold">{title}</h2>
        <p className="text-xs text-muted-foreground">{help}</p>
      </div>
      {children}
    </section>
  );
}

function Entry({ children, actions }: { children: ReactNode; actions: ReactNode }) {
  return (
    <li className="flex items-start gap-3 border-b border-border px-3 py-2.5 last:border-b-0">
      <div className="min-w-0 flex-1 space-y-0.5 text-sm">{children}</div>
      <div className="flex shrink-0 items-center gap-1.5">{actions}</div>
    </li>
  );
}

const box = "rounded-md border border-border bg-card";

// A section's entries in one box, or the line that says there are none.
function EntryBox({ none, children }: { none?: string | null; children: ReactNode }) {
  if (none) return <p className={cn(box, "px-3 py-4 text-center text-sm text-muted-foreground")}>{none}</p>;
  return <ul className={box}>{children}</ul>;
}

export function AiDecisionsPanel({ holdsOnly = false }: { holdsOnly?: boolean }) {
  const { t } = useTranslation(["approvals", "team"]);
  const nameOf = useEmployeeNameLookup();
  const decidersOn = useAiDecidersEnabled();
  const overseen = useOverseenApprovals(undefined, { enabled: !holdsOnly });
  const holds = (useApprovalHolds(decidersOn).data ?? []) as ApprovalHold[];
  const takeOver = useTakeOverApproval();
  const lift = useLiftApprovalHold();
  const [viewed, setViewed] = useState<ApprovalRecord | null>(null);
  const [undoing, setUndoing] = useState<ApprovalRecord | null>(null);
  const now = Date.now();
  const requests = ((holdsOnly ? [] : overseen.data) ?? []) as ApprovalRecord[];
  const open = openAiDecisions(requests);
  const decided = recentAiDecisions(requests, now);

  const takeOverOne = (id: string) =>
    takeOver
      .mutateAsync(id)
      .then(() => {
        toast.success(t("aiTakenOver"));
        setViewed(null);
      })
      .catch((error: unknown) => toast.error(serviceErrorMessage(error, t("aiTakeOverFailed"))));

  const liftOne = (hold: ApprovalHold) =>
    lift
      .mutateAsync(String(hold.id ?? hold._id ?? ""))
      .then((result) => {
        if (result?.still_held === true) toast.warning(t("aiHoldStillHeld"));
        else toast.success(t("aiHoldLifted"));
      })
      .catch((error: unknown) => toast.error(serviceErrorMessage(error, t("aiHoldLiftFailed"))));

  if (!holdsOnly && overseen.isLoading) {
    return (
      <div className="flex h-24 items-center justify-center">
        <Loader2 aria-hidden="true" className="h-5 w-5 animate-spin text-muted-foreground" />
      </div>
    );
  }
  if (open.length === 0 && decided.length === 0 && holds.length === 0) {
    return <EmptyState icon={Bot} title={t("aiDecisionsEmptyTitle")} description={t("aiDecisionsEmptyDesc")} />;
  }

  const viewButton = (request: ApprovalRecord) => (
    <button type="button" className={iconButton} title={t("viewDetails")} aria-label={t("viewDetails")} onClick={() => setViewed(request)}>
      <Eye aria-hidden="true" className="h-4 w-4" />
    </button>
  );

  return (
    <div className="space-y-6">
      {!holdsOnly ? (
        <Section title={t("aiDecisionsOpenTitle")} help={t("aiDecisionsOpenHelp")}>
          <EntryBox none={open.length === 0 ? t("aiDecisionsOpenNone") : null}>
            {open.map((request) => (
              <Entry
                key={requestIdOf(request)}
                actions={
                  <>
                    {viewButton(request)}
                    <button type="button" className={buttonSecondary} disabled={takeOver.isPending} onClick={() => void takeOverOne(requestIdOf(request))}>
                      <Hand aria-hidden="true" className="h-4 w-4" />
                      {t("aiTakeOverBtn")}
                    </button>
                  </>
                }
              >
                <div className="truncate font-medium">{request.label}</div>
                <div className="text-xs text-muted-foreground">
                  {t("aiDecisionsOpenMeta", {
                    requester: nameOf(request.requester_id),
                    decider: nameOf(request.approver_id),
                    date: formatDateTime(request.ai_route?.due_at ?? null),
                  })}
                </div>
              </Entry>
            ))}
          </EntryBox>
        </Section>
      ) : null}
      {!holdsOnly ? (
        <Section title={t("aiDecisionsDecidedTitle")} help={t("aiDecisionsDecidedHelp")}>
          <EntryBox none={decided.length === 0 ? t("aiDecisionsDecidedNone") : null}>
            {decided.map((request) => (
              <Entry
                key={requestIdOf(request)}
                actions={
                  <>
                    {viewButton(request)}
                    {request.undone_at ? (
                      <span className="rounded-md bg-amber/15 px-2 py-0.5 text-xs font-semibold text-amber">{t("aiUndoneBadge")}</span>
                    ) : isUndoable(request, now) ? (
                      <button type="button" className={cn(buttonSecondary, "text-destructive")} onClick={() => setUndoing(request)}>
                        <Undo2 aria-hidden="true" className="h-4 w-4" />
                        {t("aiUndoBtn")}
                      </button>
                    ) : null}
                  </>
                }
              >
                <div className="flex flex-wrap items-center gap-1.5">
                  <span className="truncate font-medium">{request.label}</span>
                  {request.status === "approved" ? (
                    <span className="rounded-full bg-primary/15 px-2 py-0.5 text-[11px] font-semibold text-primary">{t("statusApproved")}</span>
                  ) : (
                    <span className="rounded-full bg-muted px-2 py-0.5 text-[11px] font-semibold text-muted-foreground">{t("statusRejected")}</span>
                  )}
                  {request.action === "repo_merge" && request.ai_confident ? (
                    <span className="rounded-full bg-primary/15 px-2 py-0.5 text-[11px] font-semibold text-primary">{t("aiConfident")}</span>
                  ) : null}
                </div>
                <div className="text-xs text-muted-foreground">
                  {t(request.standing_grant_id ? "aiDecisionsStandingMeta" : "aiDecisionsDecidedMeta", {
                    requester: nameOf(request.requester_id),
                    decider: nameOf(request.approver_id),
                    date: formatDateTime(request.decision_at),
                  })}
                </div>
                {request.decision_comment ? <p className="line-clamp-2 text-xs">{request.decision_comment}</p> : null}
              </Entry>
            ))}
          </EntryBox>
        </Section>
      ) : null}
      {holds.length > 0 ? (
        <Section title={t("aiHoldsTitle")} help={t("aiHoldsHelp")}>
          <EntryBox>
            {holds.map((hold, index) => (
              <Entry
                key={String(hold.id ?? hold._id ?? index)}
                actions={
                  <button type="button" className={buttonSecondary} disabled={lift.isPending} onClick={() => void liftOne(hold)}>
                    <RotateCcw aria-hidden="true" className="h-4 w-4" />
                    {t("aiHoldLiftBtn")}
                  </button>
                }
              >
                <div className="font-medium">{t(holdScopeKey(hold.scope?.kind), { name: hold.scope?.name || "—" })}</div>
                <div className="text-xs text-muted-foreground">
                  {t(holdReasonKey(hold.reason), {
                    person: hold.held_by ? nameOf(hold.held_by) : "—",
                    requester: nameOf(hold.requester_id),
                    date: formatDateTime(hold.until ?? null),
                  })}
                </div>
                {hold.label ? <div className="truncate text-xs">{hold.label}</div> : null}
                {hold.comment ? <p className="line-clamp-2 text-xs text-muted-foreground">{hold.comment}</p> : null}
              </Entry>
            ))}
          </EntryBox>
        </Section>
      ) : null}
      <ApprovalRequestDialog
        open={viewed !== null}
        onClose={() => setViewed(null)}
        request={viewed}
        labelText={viewed?.label ?? ""}
        requesterName={nameOf(viewed?.requester_id)}
        approverName={nameOf(viewed?.approver_id)}
        entityLabel={t("team:aiDetailEntityLabel")}
        onTakeOver={(id) => void takeOverOne(id)}
        isTakingOver={takeOver.isPending}
        onUndo={(request) => {
          setViewed(null);
          setUndoing(request);
        }}
      />
      <UndoApprovalDialog request={undoing} onClose={() => setUndoing(null)} />
    </div>
  );
}
