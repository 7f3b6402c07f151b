// `WorkProposalDetails` and `PlanProposalDetails`: the tasks an AI employee
// proposes, ticked while the request waits, and each item's outcome after.
import { Flag, FolderKanban, GitBranch } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import type { ApprovalRecord } from "../approval-record";
import {
  groupPlanItems,
  isExistingMilestone,
  itemOutcome,
  planProposalItems,
  planSubtasks,
  proposesItself,
  skipReasonKey,
  workProposalItems,
  type PlanItem,
} from "../proposal-items";
import { formatDuration } from "../../../lib/format-duration";
import { formatDate } from "../../projects/formatters";
import { cn } from "../../../lib/cn";
import { AmberNote, MainSection } from "../detail-frame";

export type ProposalDetailsProps = {
  request: ApprovalRecord;
  aiName: string;
  canDecide: boolean;
  selected: ReadonlySet<string>;
  onToggle: (id: string) => void;
};

const text = (value: unknown): string => (typeof value === "string" ? value : "");

export function formatDateRange(start: unknown, end: unknown): string {
  const parts = [start, end].filter((v): v is string => typeof v === "string" && v !== "").map((v) => formatDate(v));
  return parts.join(" – ");
}

function Outcome({ request, id, done }: { request: ApprovalRecord; id: string; done: "assigned" | "created" }) {
  const { t } = useTranslation("approvals");
  const outcome = itemOutcome(request, id, done);
  if (!outcome) return null;
  if (outcome.kind === "not-approved") return <div className="text-xs text-muted-foreground">{t("workProposalNotApproved")}</div>;
  if (outcome.kind === "done") {
    return <div className="text-xs text-primary">{t(done === "assigned" ? "workProposalAssigned" : "planProposalCreated")}</div>;
  }
  const reason = t(skipReasonKey(done === "assigned" ? "work" : "plan", outcome.reason));
  return <div className="text-xs text-amber">{t("workProposalSkipped", { reason })}</div>;
}

function ProjectBox({ name, right, children }: { name: string; right?: string; children?: ReactNode }) {
  return (
    <div className="rounded-md border border-border px-3 py-2 text-sm">
      <div className="flex items-center gap-2">
        <FolderKanban aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" />
        <span className="min-w-0 flex-1 font-medium break-words">{name}</span>
        {right ? <span className="text-xs text-muted-foreground">{right}</span> : null}
      </div>
      {children}
    </div>
  );
}

function Summary({ summary }: { summary: string }) {
  const { t } = useTranslation("approvals");
  if (!summary) return null;
  return (
    <div className="rounded-md border border-border bg-muted/30 px-3 py-2 text-sm">
      <div className="mb-1 text-xs font-semibold text-muted-foreground">{t("workProposalSummary")}</div>
      <p className="break-words whitespace-pre-wrap">{summary}</p>
    </div>
  );
}

function Tick({ id, title, selected, onToggle }: { id: string; title: string; selected: ReadonlySet<string>; onToggle: (id: string) => void }) {
  return <input type="checkbox" aria-label={title} checked={selected.has(id)} onChange={() => onToggle(id)} className="mt-0.5" />;
}

export function WorkProposalDetails({ request, aiName, canDecide, selected, onToggle }: ProposalDetailsProps) {
  const { t } = useTranslation("approvals");
  const payload = request.payload ?? {};
  const items = workProposalItems(payload);
  const selectable = request.status === "pending" && canDecide;
  const cols = cn(
    "grid gap-3 px-3 py-2",
    selectable ? "grid-cols-[20px_minmax(140px,1.2fr)_minmax(110px,0.8fr)_minmax(160px,1.5fr)]" : "grid-cols-[minmax(140px,1.2fr)_minmax(110px,0.8fr)_minmax(160px,1.5fr)]",
  );
  return (
    <MainSection title={t("workProposalSection")}>
      <div className="space-y-2.5">
        <p className="text-sm text-muted-foreground">
          {t(proposesItself(items, request.requester_id) ? "workProposalHelpSelf" : "workProposalHelp", { ai: aiName })}
        </p>
        <ProjectBox name={text(payload.project_name)} />
        <Summary summary={text(payload.summary)} />
        {request.status === "approved" && request.execution_status === "failed" ? (
          <AmberNote>{t("workProposalNothingAssigned", { error: request.execution_error ?? "" })}</AmberNote>
        ) : null}
        <ProposalTable minWidth="min-w-[560px]" cols={cols} selectable={selectable} headings={[t("workProposalColTask"), t("workProposalColAssignee"), t("workProposalColReason")]}>
          {items.map((item) => (
            <div key={item.task_id} className={cn(cols, "border-b border-border last:border-b-0")}>
              {selectable ? <Tick id={item.task_id} title={item.task_title ?? item.task_id} selected={selected} onToggle={onToggle} /> : null}
              <div className="min-w-0 break-words">
                {item.task_title}
                <Outcome request={request} id={item.task_id} done="assigned" />
              </div>
              <div className="break-words">{item.assignee_name}</div>
              <div className="break-words whitespace-pre-wrap text-muted-foreground">{item.reason}</div>
            </div>
          ))}
        </ProposalTable>
      </div>
    </MainSection>
  );
}

// The table both proposals draw: a header row (an empty cell over the
// ticks while items can be chosen), then the rows, scrolling sideways once
// narrower than its least width.
type ProposalTableProps = { minWidth: string; cols: string; selectable: boolean; headings: readonly string[]; children: ReactNode };

function ProposalTable({ minWidth, cols, selectable, headings, children }: ProposalTableProps) {
  return (
    <div className="overflow-x-auto rounded-md border border-border text-sm">
      <div className={minWidth}>
        <div className={cn(cols, "border-b border-border bg-muted/40 text-xs font-semibold text-muted-foreground")}>
          {selectable ? <span /> : null}
          {headings.map((heading) => (
            <span key={heading}>{heading}</span>
          ))}
        </div>
        {children}
      </div>
    </div>
  );
}

function assigneeText(item: { assignee_name?: string; assignee_id?: unknown }, unassigned: string): string {
  if (item.assignee_name) return item.assignee_name;
  return item.assignee_id ? "—" : unassigned;
}

function PlanItemCell({ item, items, request, unassigned }: { item: PlanItem; items: PlanItem[]; request: ApprovalRecord; unassigned: string }) {
  const { t } = useTranslation("approvals");
  const after = typeof item.after === "number" ? items[item.after] : undefined;
  const rowAssignee = assigneeText(item, unassigned);
  const subtasks = planSubtasks(item);
  return (
    <div className="min-w-0 space-y-0.5 break-words">
      <div className="font-medium">{item.title}</div>
      {item.description ? <div className="text-xs whitespace-pre-wrap text-muted-foreground">{item.description}</div> : null}
      {after ? <div className="text-xs text-muted-foreground">{t("planProposalAfter", { title: after.title ?? "" })}</div> : null}
      {subtasks.length > 0 ? (
        <ul className="mt-1 space-y-0.5 border-l border-border pl-2 text-xs">
          {subtasks.map((sub, index) => {
            const who = sub.assignee_name || (!("assignee_id" in sub) ? rowAssignee : sub.assignee_id ? "—" : unassigned);
            return (
              <li key={`${sub.title ?? ""}-${index}`}>
                {sub.title} · {who}
                {sub.due_date ? ` · ${formatDate(sub.due_date)}` : ""}
                {sub.description ? <div className="whitespace-pre-wrap text-muted-foreground">{sub.description}</div> : null}
              </li>
            );
          })}
        </ul>
      ) : null}
      <Outcome request={request} id={item.item_id} done="created" />
    </div>
  );
}

export function PlanProposalDetails({ request, aiName, canDecide, selected, onToggle }: ProposalDetailsProps) {
  const { t } = useTranslation(["approvals", "common"]);
  const payload = request.payload ?? {};
  const project = request.action === "propose_project";
  const items = planProposalItems(payload);
  const groups = groupPlanItems(payload);
  const showHeaders = groups.some((g) => g.milestone !== null);
  const selectable = request.status === "pending" && canDecide;
  const result = (request.execution_result ?? {}) as { error?: unknown; repo?: { error?: unknown } };
  const repo = payload.repo && typeof payload.repo === "object" ? (payload.repo as { name?: unknown; owner?: unknown; private?: unknown }) : null;
  const repoName = repo && text(repo.name) ? (text(repo.owner) ? `${text(repo.owner)}/${text(repo.name)}` : text(repo.name)) : "";
  const unassigned = t("common:unassigned");
  const cols = cn(
    "grid gap-3 px-3 py-2",
    selectable
      ? "grid-cols-[20px_minmax(180px,1.6fr)_minmax(100px,0.8fr)_minmax(90px,0.6fr)_minmax(60px,0.4fr)]"
      : "grid-cols-[minmax(180px,1.6fr)_minmax(100px,0.8fr)_minmax(90px,0.6fr)_minmax(60px,0.4fr)]",
  );
  return (
    <MainSection title={t(project ? "projectProposalSection" : "planProposalSection")}>
      <div className="space-y-2.5">
        <p className="text-sm text-muted-foreground">{t(project ? "projectProposalHelp" : "planProposalHelp", { ai: aiName })}</p>
        <ProjectBox name={text(payload.project_name)} right={project ? formatDateRange(payload.start_date, payload.end_date) : ""}>
          {project && text(payload.project_description) ? (
            <p className="mt-1 text-xs whitespace-pre-wrap text-muted-foreground">{text(payload.project_description)}</p>
          ) : null}
          {project && repoName ? (
            <p className="mt-1 flex items-center gap-1.5 text-xs">
              <GitBranch aria-hidden="true" className="h-3.5 w-3.5" />
              {t(repo?.private === false ? "planProposalNewRepoPublic" : "planProposalNewRepoPrivate", { name: repoName })}
            </p>
          ) : null}
        </ProjectBox>
        {payload.project_kind === "client" ? <AmberNote>{t("planProposalClientNote")}</AmberNote> : null}
        <Summary summary={text(payload.summary)} />
        {request.status === "approved" && request.execution_status === "failed" ? (
          <AmberNote>{t("planProposalNothingCreated", { error: request.execution_error ?? "" })}</AmberNote>
        ) : null}
        {text(result.error) ? <AmberNote>{t("planProposalStepFailed", { error: text(result.error) })}</AmberNote> : null}
        {text(result.repo?.error) ? <AmberNote>{t("planProposalRepoFailed", { error: text(result.repo?.error) })}</AmberNote> : null}
        <ProposalTable minWidth="min-w-[640px]" cols={cols} selectable={selectable} headings={[t("planProposalColTask"), t("workProposalColAssignee"), t("planProposalColDue"), t("planProposalColEstimate")]}>
          {groups.map((group, index) => (
            <div key={index}>
              {showHeaders ? (
                <div className="border-b border-border bg-muted/20 px-3 py-1.5">
                  <div className="flex items-center gap-2 text-xs font-semibold">
                    <Flag aria-hidden="true" className="h-3.5 w-3.5 text-muted-foreground" />
                    <span className="flex-1">
                      {group.milestone
                        ? group.milestone.title || t(isExistingMilestone(group.milestone) ? "planProposalExistingMilestone" : "planProposalNoMilestone")
                        : t("planProposalNoMilestone")}
                    </span>
                    {group.milestone ? <span className="font-normal text-muted-foreground">{formatDateRange(group.milestone.start_date, group.milestone.due_date)}</span> : null}
                  </div>
                  {group.milestone?.description ? <p className="mt-0.5 text-xs text-muted-foreground">{group.milestone.description}</p> : null}
                </div>
              ) : null}
              {group.items.map((item) => (
                <div key={item.item_id} className={cn(cols, "border-b border-border last:border-b-0")}>
                  {selectable ? <Tick id={item.item_id} title={item.title ?? item.item_id} selected={selected} onToggle={onToggle} /> : null}
                  <PlanItemCell item={item} items={items} request={request} unassigned={unassigned} />
                  <div className="break-words">{assigneeText(item, unassigned)}</div>
                  <div>{item.due_date ? formatDate(item.due_date) : "—"}</div>
                  <div>{item.suggested_estimate_hours ? formatDuration(item.suggested_estimate_hours) : "—"}</div>
                </div>
              ))}
            </div>
          ))}
        </ProposalTable>
      </div>
    </MainSection>
  );
}
