// The header's way to the approvals page, with the number of requests that
// wait for the user, counted as the page's Pending tab counts them. A failed
// count shows no number. Render thread only.
import { ClipboardCheck } from "lucide-react";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router";

import { Tooltip } from "../../ui/blocks/tooltip";
import { usePendingDecisionsCount } from "../../domains/approvals/pending-decisions";
import { cn } from "../../lib/cn";
import { headerButton } from "./header-button";

export function ApprovalsButton() {
  const { t } = useTranslation("common");
  const navigate = useNavigate();
  const pending = usePendingDecisionsCount();
  return (
    <Tooltip content={t("pendingApprovalsTooltip")} placement="bottom">
      <button type="button" className={headerButton} data-tour="header-approvals" onClick={() => void navigate("/approvals")}>
        <ClipboardCheck aria-hidden="true" className="h-3.5 w-3.5" />
        <span>{t("approvalsTitle")}</span>
        {pending > 0 ? " " : null}
        {pending > 0 ? (
          <span className={cn("rounded px-1.5 py-px text-[10px] leading-4 font-semibold tabular-nums", "bg-warning/20 text-warning")}>{pending}</span>
        ) : null}
      </button>
    </Tooltip>
  );
}
