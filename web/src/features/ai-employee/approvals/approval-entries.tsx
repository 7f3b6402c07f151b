// One entry of the approvals tab: a request's title, its time and detail,
// and its status pill; the whole entry opens the request.
import { useTranslation } from "react-i18next";

import type { ApprovalRecord } from "../../../domains/approvals/approval-record";
import { aiRequestStatusKey } from "../../../domains/ai-employees/access/ai-approvals";
import { cn } from "../../../lib/cn";
import { focusRing } from "../../../ui/design/recipes";

export type ApprovalEntryProps = {
  title: string;
  second: string;
  pill: string;
  emphasised: boolean;
  onOpen: () => void;
};

export function ApprovalEntry({ title, second, pill, emphasised, onOpen }: ApprovalEntryProps) {
  return (
    <li>
      <button
        type="button"
        className={`${focusRing} flex w-full items-start gap-2 rounded-md border border-border bg-card p-2.5 text-left hover:bg-muted`}
        onClick={onOpen}
      >
        <span className="min-w-0 flex-1">
          <span className="block truncate text-sm font-medium text-foreground">{title}</span>
          <span className="block truncate text-xs text-muted-foreground">{second}</span>
        </span>
        <span
          className={cn(
            "shrink-0 rounded-full px-2 py-0.5 text-[11px] font-medium",
            emphasised ? "bg-primary/15 text-primary" : "bg-muted text-muted-foreground",
          )}
        >
          {pill}
        </span>
      </button>
    </li>
  );
}

export function useStatusText() {
  const { t } = useTranslation(["team", "approvals"]);
  return (request: ApprovalRecord) => (request.undone_at ? t("approvals:aiUndoneBadge") : t(aiRequestStatusKey(request.status)));
}
