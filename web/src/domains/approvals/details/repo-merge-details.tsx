// `RepoMergeDetails`: the pull request an AI employee asks to merge, the
// live state of its checks while the request waits, and the outcome after.
import { AlertTriangle, GitCommit, GitMerge, Loader2 } from "lucide-react";
import { useTranslation } from "react-i18next";

import { useLiveApprovalRequest } from "../../../api/resources/communication/approval-requests";
import type { ApprovalRecord, LiveCheck, LivePr, MergePush } from "../approval-record";
import { mergeReasonText } from "../vocabulary";
import { formatDateTime } from "../../projects/formatters";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { AmberNote, MainSection, MonoChip } from "../detail-frame";
import { ExternalLinkButton, RepoCard } from "./repo-push-details";

// The web address pull request pages are made from when the service gives none.
export const GITHUB_WEB = "https://github.com";

const KNOWN_STATES = new Set(["clean", "blocked", "behind", "dirty", "unstable", "has_hooks", "draft", "unknown"]);
const KNOWN_DETAILS = new Set([
  "queued", "in_progress", "waiting", "requested", "pending", "failure", "cancelled", "timed_out", "action_required", "startup_failure", "stale", "error",
]);

const text = (value: unknown): string => (typeof value === "string" ? value : "");

function CheckList({ items, state, counter, withDetail }: { items: LiveCheck[]; state: string; counter: number; withDetail: boolean }) {
  const { t } = useTranslation("approvals");
  const listed = items.filter((item) => item.state === state);
  if (listed.length === 0) return null;
  const detailText = (detail?: string) => (detail && KNOWN_DETAILS.has(detail) ? t(`repoMergeCheckDetail_${detail}`) : (detail ?? ""));
  return (
    <ul className="space-y-0.5 text-xs">
      {listed.map((item, index) => (
        <li key={`${item.name ?? ""}-${index}`}>
          {item.name}
          {withDetail && item.detail ? ` · ${detailText(item.detail)}` : ""}
        </li>
      ))}
      {counter > listed.length ? <li className="text-muted-foreground">{t("repoMergeChecksMore", { count: counter - listed.length })}</li> : null}
    </ul>
  );
}

function CheckChip({ label, tip, className }: { label: string; tip: React.ReactNode; className: string }) {
  const chip = (
    <span tabIndex={tip ? 0 : undefined} className={`rounded-md px-1.5 py-0.5 text-[11px] font-semibold ${className}`}>
      {label}
    </span>
  );
  return tip ? <Tooltip content={tip} maxWidth={300} variant="rich">{chip}</Tooltip> : chip;
}

function LiveChecks({ live, approvedSha }: { live: LivePr; approvedSha: string }) {
  const { t } = useTranslation("approvals");
  const checks = live.checks ?? {};
  const items = checks.items ?? [];
  const n = (v: unknown) => (typeof v === "number" ? v : 0);
  const state = text(live.mergeable_state);
  const known = KNOWN_STATES.has(state);
  const changes = n(live.reviews?.changes_requested);
  const list = (s: string, counter: number, withDetail: boolean) =>
    items.some((i) => i.state === s) ? <CheckList items={items} state={s} counter={counter} withDetail={withDetail} /> : null;
  return (
    <div className="space-y-2">
      <div className="flex flex-wrap items-center gap-1.5">
        <CheckChip label={t("repoMergeChecksPassed", { count: n(checks.passed) })} tip={list("passed", n(checks.passed), false)} className="bg-primary/15 text-primary" />
        {n(checks.pending) > 0 ? (
          <CheckChip label={t("repoMergeChecksPending", { count: n(checks.pending) })} tip={list("pending", n(checks.pending), true)} className="bg-amber/15 text-amber" />
        ) : null}
        {n(checks.failing) > 0 ? (
          <CheckChip label={t("repoMergeChecksFailing", { count: n(checks.failing) })} tip={list("failing", n(checks.failing), true)} className="bg-destructive/15 text-destructive" />
        ) : null}
        {n(checks.idle) > 0 ? (
          <CheckChip
            label={t("repoMergeChecksIdle", { count: n(checks.idle) })}
            tip={
              <div className="space-y-1">
                <p className="text-xs">{t("repoMergeChecksIdleHelp")}</p>
                {list("idle", n(checks.idle), false)}
              </div>
            }
            className="bg-muted text-muted-foreground"
          />
        ) : null}
        {state ? (
          <CheckChip
            label={known ? t(`repoMergeState_${state}`) : state}
            tip={
              known ? (
                <div className="space-y-1 text-xs">
                  <p>{t(`repoMergeStateHelp_${state}`)}</p>
                  <p className="font-mono">mergeable_state: {state}</p>
                </div>
              ) : null
            }
            className="bg-muted text-muted-foreground"
          />
        ) : null}
      </div>
      {checks.unreadable ? (
        <p className="text-sm text-amber">{t("mergeNeedsPerson_checks_unreadable")}</p>
      ) : n(checks.total) === 0 ? (
        <p className="flex items-start gap-2 rounded-md border border-amber/50 bg-amber/10 px-3 py-2 text-sm">
          <AlertTriangle aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0 text-amber" />
          {t("repoMergeNoChecksWarning")}
        </p>
      ) : null}
      {live.head_sha && approvedSha && live.head_sha !== approvedSha ? <p className="text-sm text-amber">{t("repoMergeHeadMoved")}</p> : null}
      {changes > 0 ? <p className="text-sm text-amber">{t("repoMergeChangesRequested", { count: changes })}</p> : null}
    </div>
  );
}

function PushLine({ push }: { push: MergePush }) {
  const { t } = useTranslation("approvals");
  const name = push.decider_name || "—";
  const decider =
    push.decided_by === "ai"
      ? t("aiDecidedBy", { name })
      : push.decided_by === "standing"
        ? t("standingDecidedBy", { name })
        : t("repoMergePushApprovedBy", { name });
  return (
    <li className="flex flex-wrap items-center gap-2 text-sm">
      <GitCommit aria-hidden="true" className="h-3.5 w-3.5 text-muted-foreground" />
      <MonoChip>{text(push.head_sha).slice(0, 10)}</MonoChip>
      <span>{decider}</span>
      {push.undone ? <span className="rounded-md bg-amber/15 px-1.5 py-0.5 text-[11px] font-semibold text-amber">{t("aiUndoneBadge")}</span> : null}
      {push.verified === false ? <span className="text-xs text-amber">{t("mergePushUnverified")}</span> : null}
    </li>
  );
}

function outcomeText(t: (key: string, options?: Record<string, unknown>) => string, result: Record<string, unknown>): string | null {
  if (result.merged_at || result.mode === "merged") {
    const sha = text(result.merge_commit_sha).slice(0, 10);
    return `${t("repoMergeMerged", { sha })}${result.merged_at ? ` · ${formatDateTime(text(result.merged_at))}` : ""}`;
  }
  if (result.superseded_at) return t("repoMergeSuperseded");
  if (result.disarmed_at) return t("repoMergeDisarmed");
  if (result.mode === "auto_merge") return t("repoMergeAutoMergeOn");
  return null;
}

export function RepoMergeDetails({ request, aiName }: { request: ApprovalRecord; aiName: string }) {
  const { t } = useTranslation("approvals");
  const pending = request.status === "pending";
  const id = String(request.id ?? request._id ?? "");
  const live = useLiveApprovalRequest(id, pending);
  const liveRecord = live.data as ApprovalRecord | undefined;
  const payload = request.payload ?? {};
  const repo = text(payload.repo_full_name);
  const prNumber = typeof payload.pr_number === "number" ? payload.pr_number : null;
  const headSha = text(payload.head_sha);
  const grants = Array.isArray(payload.grant_ids) ? payload.grant_ids.length : 0;
  const pushes = liveRecord?.merge_pushes ?? [];
  const result = (request.execution_result ?? {}) as Record<string, unknown>;
  const prUrl = text(result.pr_url) || (repo && prNumber !== null ? `${GITHUB_WEB}/${repo}/pull/${prNumber}` : "");
  const failed = request.status === "approved" && (request.execution_status === "failed" || request.execution_status === "manual");
  const outcome = failed ? null : outcomeText(t, result);

  return (
    <MainSection title={t("repoMergeSection")}>
      <div className="space-y-2.5">
        <p className="text-sm text-muted-foreground">{t("repoMergeHelp", { ai: aiName })}</p>
        <RepoCard
          repo={repo}
          branch={text(payload.branch)}
          base={text(payload.base)}
          title={text(payload.title)}
          chips={
            <>
              {headSha ? <MonoChip title={t("repoMergeApprovedSha")}>{headSha.slice(0, 10)}</MonoChip> : null}
              {grants > 0 && pushes.length === 0 ? <MonoChip>{t("repoMergePushes", { count: grants })}</MonoChip> : null}
              {prUrl ? <ExternalLinkButton href={prUrl}>{t("repoPushPrLink", { number: prNumber ?? "" })}</ExternalLinkButton> : null}
            </>
          }
        />
        {pushes.length > 0 ? (
          <div className="border-t border-border pt-2">
            <h4 className="mb-1 text-xs font-semibold text-muted-foreground">{t("repoMergePushes", { count: pushes.length })}</h4>
            <ul className="space-y-1">
              {pushes.map((push, index) => (
                <PushLine key={`${push.request_id ?? ""}-${index}`} push={push} />
              ))}
            </ul>
          </div>
        ) : null}
        {pending ? (
          <div className="rounded-md border border-border px-3 py-2">
            <div className="mb-1.5 text-xs font-semibold text-muted-foreground">{t("repoMergeChecks")}</div>
            {live.isLoading ? (
              <Loader2 aria-hidden="true" className="h-4 w-4 animate-spin text-muted-foreground" />
            ) : liveRecord?.live_pr ? (
              <LiveChecks live={liveRecord.live_pr} approvedSha={headSha} />
            ) : (
              <p className="text-sm text-muted-foreground">{t("repoMergeLiveUnknown")}</p>
            )}
          </div>
        ) : null}
        {failed ? (
          <AmberNote>{t("repoMergeFailed", { error: mergeReasonText(request.execution_error, (key) => t(key)) ?? "" })}</AmberNote>
        ) : outcome ? (
          <p className="flex items-center gap-2 rounded-md border border-border px-3 py-2 text-sm">
            <GitMerge aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
            {outcome}
          </p>
        ) : null}
      </div>
    </MainSection>
  );
}
