// The line above the team tab's cards: the project's lead, the number of
// people on the roster and their logged hours against the estimate.
import { useTranslation } from "react-i18next";

import { formatDuration } from "../../../lib/format-duration";
import { cn } from "../../../lib/cn";
import { InitialsBadge } from "./team-bits";
import { teamProgress, type ProjectMember } from "./team-model";

export type TeamSummaryStripProps = { members: readonly ProjectMember[]; totalHours: number; estimatedHours: number };

export function TeamSummaryStrip({ members, totalHours, estimatedHours }: TeamSummaryStripProps) {
  const { t } = useTranslation("projects");
  const lead = members.find((m) => m.isLead);
  const percent = teamProgress(totalHours, estimatedHours);
  const fill = percent >= 100 ? "bg-productive" : percent > 60 ? "bg-primary" : percent > 0 ? "bg-primary/60" : "";
  return (
    <div className="flex flex-wrap items-center justify-between gap-3 rounded-md border border-border bg-card px-4 py-3">
      {lead ? (
        <div className="flex min-w-0 items-center gap-2">
          <InitialsBadge initials={lead.initials} />
          <div className="min-w-0">
            <div className="text-[11px] tracking-wide text-muted-foreground uppercase">{t("projectLeadLabel")}</div>
            <div className="truncate text-sm font-medium text-foreground">{lead.name}</div>
          </div>
        </div>
      ) : (
        <span className="text-sm text-muted-foreground italic">{t("noLeadAssigned")}</span>
      )}
      <div className="flex flex-wrap items-center gap-3 text-sm text-muted-foreground">
        <span>
          <span className="font-semibold text-foreground tabular-nums">{members.length}</span> {members.length === 1 ? t("memberSingular") : t("membersPlural")}
        </span>
        <span className="tabular-nums">
          <span className="font-semibold text-foreground">{formatDuration(totalHours)}</span>
          {estimatedHours > 0 ? ` / ${formatDuration(estimatedHours)}` : null}
        </span>
        {estimatedHours > 0 ? (
          <span className="flex items-center gap-2">
            <span className="h-2 w-32 overflow-hidden rounded-full bg-muted">
              <span className={cn("block h-full rounded-full", fill)} style={{ width: `${Math.min(100, percent)}%` }} />
            </span>
            <span className="tabular-nums">{percent}%</span>
          </span>
        ) : null}
      </div>
    </div>
  );
}
