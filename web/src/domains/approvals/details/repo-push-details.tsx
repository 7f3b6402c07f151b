// `RepoPushDetails`: the branch, commits and full diff an AI employee asks
// to push. The pull request text is sanitised markdown; the diff is text.
import { ExternalLink, GitBranch, GitCommit } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { useAiLevers } from "../../../api/resources/communication/approval-requests";
import type { ApprovalRecord } from "../approval-record";
import { diffLineTone, normalizePushPayload, splitDiffByFile, type DiffTone } from "../push-payload";
import { cn } from "../../../lib/cn";
import { openExternal } from "../../../native/open-external";
import { formatDateTime } from "../../projects/formatters";
import { SafeMarkdown } from "../../../ui/markdown/safe-markdown";
import { AmberNote, MainSection, MonoChip } from "../detail-frame";

const TONE_CLASS: Readonly<Record<DiffTone, string>> = {
  muted: "text-muted-foreground",
  added: "bg-primary/10 text-foreground",
  removed: "bg-destructive/10 text-foreground",
  hunk: "text-sky-500",
  plain: "text-foreground/80",
};

const OPEN_AT_MOST = 5;

export function ExternalLinkButton({ href, children }: { href: string; children: string }) {
  return (
    <button type="button" className="inline-flex items-center gap-1 text-sm text-primary hover:underline" onClick={() => openExternal(href)}>
      <ExternalLink aria-hidden="true" className="h-3.5 w-3.5" />
      {children}
    </button>
  );
}

function Collapsible({ title, defaultOpen, children }: { title: string; defaultOpen: boolean; children: React.ReactNode }) {
  const [open, setOpen] = useState(defaultOpen);
  return (
    <div className="rounded-md border border-border">
      <button
        type="button"
        aria-expanded={open}
        className="flex w-full items-center gap-2 px-3 py-1.5 text-left font-mono text-xs break-all hover:bg-muted/40"
        onClick={() => setOpen((v) => !v)}
      >
        <span aria-hidden="true">{open ? "▾" : "▸"}</span>
        {title}
      </button>
      {open ? <div className="border-t border-border">{children}</div> : null}
    </div>
  );
}

export function RepoCard({ repo, branch, base, title, chips }: { repo: string; branch: string; base: string; title: string; chips: React.ReactNode }) {
  const { t } = useTranslation("approvals");
  return (
    <div className="space-y-1 rounded-md border border-border px-3 py-2 text-sm">
      <div className="flex items-center gap-2 font-mono text-xs">
        <GitBranch aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
        {repo}
      </div>
      <div className="font-mono text-xs text-muted-foreground">{t("repoPushBranch", { branch, base })}</div>
      {title ? <div className="font-medium break-words">{title}</div> : null}
      <div className="flex flex-wrap items-center gap-1.5">{chips}</div>
    </div>
  );
}

export function RepoPushDetails({ request, aiName }: { request: ApprovalRecord; aiName: string }) {
  const { t } = useTranslation("approvals");
  const levers = useAiLevers();
  const push = normalizePushPayload(request.payload);
  const sections = splitDiffByFile(push.diff);
  const result = (request.execution_result ?? {}) as Record<string, unknown>;
  const helpKey = levers.merges ? (levers.deciders ? "repoPushHelpR3" : "repoPushHelpMerges") : "repoPushHelp";
  const expires = typeof result.expires_at === "string" ? result.expires_at : null;
  const expired = expires !== null && Date.parse(expires) < Date.now();

  return (
    <MainSection title={t("repoPushSection")}>
      <div className="space-y-2.5">
        <p className="text-sm text-muted-foreground">{t(helpKey, { ai: aiName })}</p>
        <RepoCard
          repo={push.repo_full_name}
          branch={push.branch}
          base={push.base}
          title={push.title}
          chips={
            <>
              <MonoChip>{t("repoPushFiles", { count: push.diffstat.files })}</MonoChip>
              <span className="rounded-md bg-primary/15 px-1.5 py-0.5 font-mono text-[11px] text-primary">+{push.diffstat.insertions}</span>
              <span className="rounded-md bg-destructive/15 px-1.5 py-0.5 font-mono text-[11px] text-destructive">{"\u2212"}{push.diffstat.deletions}</span>
              {push.head_sha ? <MonoChip>{push.head_sha.slice(0, 10)}</MonoChip> : null}
            </>
          }
        />
        {request.status === "approved" ? (
          request.execution_status === "failed" || request.execution_status === "manual" ? (
            <AmberNote>{t("repoPushFailed", { error: request.execution_error ?? "" })}</AmberNote>
          ) : typeof result.pr_url === "string" && result.pr_url ? (
            <div className="flex flex-wrap gap-3">
              <ExternalLinkButton href={result.pr_url}>{t("repoPushPrLink", { number: result.pr_number ?? "" })}</ExternalLinkButton>
              {typeof result.compare_url === "string" && result.compare_url ? (
                <ExternalLinkButton href={result.compare_url}>{t("repoPushCompare")}</ExternalLinkButton>
              ) : null}
            </div>
          ) : result.grant_id ? (
            <p className="text-sm text-muted-foreground">
              {t(expired ? "repoPushExpired" : "repoPushWaiting", { date: formatDateTime(expires) })}
            </p>
          ) : null
        ) : null}
        {push.body ? (
          <div className="rounded-md border border-border px-3 py-2">
            <div className="mb-1 text-xs font-semibold text-muted-foreground">{t("repoPushBody")}</div>
            <div className="max-h-[16rem] overflow-y-auto">
              <SafeMarkdown markdown={push.body} />
            </div>
          </div>
        ) : null}
        {push.note ? (
          <div className="rounded-md border border-border px-3 py-2 text-sm">
            <div className="mb-1 text-xs font-semibold text-muted-foreground">{t("repoPushNote")}</div>
            <p className="whitespace-pre-wrap">{push.note}</p>
          </div>
        ) : null}
        {push.commits.length > 0 ? (
          <div className="rounded-md border border-border px-3 py-2 text-sm">
            <div className="mb-1 text-xs font-semibold text-muted-foreground">{t("repoPushCommits")}</div>
            <ul className="space-y-0.5">
              {push.commits.map((commit) => (
                <li key={commit.sha} className="flex items-center gap-2">
                  <GitCommit aria-hidden="true" className="h-3.5 w-3.5 shrink-0 text-muted-foreground" />
                  <span className="font-mono text-xs">{commit.sha.slice(0, 7)}</span>
                  <span className="min-w-0 break-words">{commit.subject}</span>
                </li>
              ))}
            </ul>
          </div>
        ) : null}
        {sections.length > 0 ? (
          <div className="space-y-1.5">
            <h4 className="text-sm font-semibold">{t("repoPushDiff")}</h4>
            {push.diff_truncated ? <AmberNote>{t("repoPushDiffTruncated")}</AmberNote> : null}
            {push.diff_truncated && push.files.length > 0 ? (
              <Collapsible title={t("repoPushFiles", { count: push.files.length })} defaultOpen={false}>
                <ul className="max-h-[16rem] overflow-y-auto px-3 py-1.5 font-mono text-xs">
                  {push.files.map((file) => (
                    <li key={file} className="break-all">{file}</li>
                  ))}
                </ul>
              </Collapsible>
            ) : null}
            {sections.map((section, index) => (
              <Collapsible key={`${section.path}-${index}`} title={section.path || `#${index + 1}`} defaultOpen={sections.length <= OPEN_AT_MOST}>
                <pre className="max-h-[24rem] overflow-auto py-1 font-mono text-xs leading-5">
                  {section.text.split("\n").map((line, n) => (
                    <div key={n} className={cn("px-3 whitespace-pre", TONE_CLASS[diffLineTone(line)])}>
                      {line === "" ? " " : line}
                    </div>
                  ))}
                </pre>
              </Collapsible>
            ))}
          </div>
        ) : null}
      </div>
    </MainSection>
  );
}
