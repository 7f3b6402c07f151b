// Which details panel an AI request shows, and where in the dialog's main
// column: a skill above the AI route, every other kind below it.
import type { ApprovalRecord } from "../approval-record";
import { PlanProposalDetails, WorkProposalDetails } from "./proposal-details";
import { RepoMergeDetails } from "./repo-merge-details";
import { RepoPushDetails } from "./repo-push-details";
import { SkillProposalDetails } from "./skill-proposal-details";
import { SupportRequestDetails } from "./support-request-details";

export type RequestDetailsProps = {
  request: ApprovalRecord;
  aiName: string;
  slot: "before-route" | "after-route";
  canDecide: boolean;
  selected: ReadonlySet<string>;
  onToggle: (id: string) => void;
};

export function RequestDetails({ request, aiName, slot, canDecide, selected, onToggle }: RequestDetailsProps) {
  const action = request.action ?? "";
  if (slot === "before-route") return action === "propose_skill" ? <SkillProposalDetails request={request} /> : null;
  const proposal = { request, aiName, canDecide, selected, onToggle };
  switch (action) {
    case "repo_push":
      return <RepoPushDetails request={request} aiName={aiName} />;
    case "repo_merge":
      return <RepoMergeDetails request={request} aiName={aiName} />;
    case "incident_resolve":
    case "change_approve":
      return <SupportRequestDetails request={request} aiName={aiName} />;
    case "propose_work":
      return <WorkProposalDetails {...proposal} />;
    case "propose_plan":
    case "propose_project":
      return <PlanProposalDetails {...proposal} />;
    default:
      return null;
  }
}
