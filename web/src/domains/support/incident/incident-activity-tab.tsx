// The Activity tab: the incident's timeline, oldest first.
import { Activity, ArrowUpRight, CheckCircle2, FileText, MessageSquare, UserPlus, type LucideIcon } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { AiEmployeeChip } from "../../../ui/status/ai-chips";
import { formatIncidentDateTime } from "../incident-format";
import { activityLook, buildActivityTimeline, type ActivityLook } from "./activity-timeline";
import type { DetailIncident } from "./detail-record";

const ICONS: Record<ActivityLook["icon"], LucideIcon> = {
  created: FileText,
  done: CheckCircle2,
  escalated: ArrowUpRight,
  talk: MessageSquare,
  assigned: UserPlus,
  other: Activity,
};

const TINT: Record<string, string> = {
  dusty: "bg-dusty/15 text-dusty",
  sage: "bg-sage/15 text-sage",
  terracotta: "bg-terracotta/15 text-terracotta",
  plum: "bg-plum/15 text-plum",
  amber: "bg-amber/15 text-amber",
};

export function IncidentActivityTab({ incident }: { incident: DetailIncident }) {
  const { t } = useTranslation("support");
  const entries = buildActivityTimeline(incident.activity_log, incident, {
    system: t("systemActor"),
    created: (title) => t("incidentCreatedActivity", { title }),
  });
  return (
    <ol className="flex flex-col">
      {entries.map((entry, at) => {
        const look = activityLook(entry.action);
        const Icon = ICONS[look.icon];
        const last = at === entries.length - 1;
        return (
          <li key={entry.id} data-activity={entry.action} className="flex gap-3">
            <div className="flex flex-col items-center">
              <span className={cn("flex h-7 w-7 shrink-0 items-center justify-center rounded-full", TINT[look.color])}>
                <Icon aria-hidden="true" className="h-3.5 w-3.5" />
              </span>
              {last ? null : <span aria-hidden="true" className="w-px flex-1 bg-border" />}
            </div>
            <div className={cn("flex min-w-0 flex-1 flex-col gap-0.5", !last && "pb-4")}>
              <div className="flex flex-wrap items-center gap-2 text-sm">
                <span className="font-medium">{entry.actor}</span>
                {entry.isAi ? <AiEmployeeChip /> : null}
              </div>
              {entry.description ? <p className="whitespace-pre-wrap break-words text-sm text-muted-foreground">{entry.description}</p> : null}
              <span className="text-xs text-muted-foreground">{formatIncidentDateTime(entry.time)}</span>
            </div>
          </li>
        );
      })}
    </ol>
  );
}
