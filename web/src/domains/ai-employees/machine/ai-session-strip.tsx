// `AiSessionStrip`: one wrapping line on what the AI employee is doing now:
// its status, how long it has been in session and, for a manager, the task
// it is on, its last action and how many updates the session holds.
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";

import type { AiActivityEntry, AiEmployee } from "../../../api/records/ai-employees";
import { useAiEmployeeActivity } from "../../../api/resources/people/ai-employees";
import { formatDuration } from "../../../lib/format-duration";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { PRESENCE_COLORS } from "../../../ui/status/status-styles";
import { formatDate } from "../../projects/formatters";
import { activityActionText, activityCountText, activityTarget, aiSessionStatus, currentSessionActivity, isInSession, sessionHours, sessionStartOf } from "./session-rules";

const CLOCK_MS = 30_000;

export type AiSessionStripProps = { employeeId: string; employee: AiEmployee; canManage: boolean };

export function AiSessionStrip({ employeeId, employee, canManage }: AiSessionStripProps) {
  const { t } = useTranslation(["team", "common"]);
  const inSession = isInSession(employee);
  const start = sessionStartOf(employee);
  const [now, setNow] = useState(() => Date.now());
  useEffect(() => {
    setNow(Date.now());
    const timer = window.setInterval(() => setNow(Date.now()), CLOCK_MS);
    return () => window.clearInterval(timer);
  }, [inSession, start]);
  const activity = useAiEmployeeActivity(employeeId, canManage && inSession);

  const status = aiSessionStatus(employee, now);
  const hours = sessionHours(start, now);
  return (
    <div className="flex flex-wrap items-center gap-x-4 gap-y-1 rounded-md border border-border bg-muted/40 px-3 py-2 text-sm" data-testid="ai-session-strip">
      <span className="inline-flex items-center gap-1.5 font-medium text-foreground">
        <span aria-hidden="true" className="h-2 w-2 rounded-full" style={{ backgroundColor: PRESENCE_COLORS[status.tone] }} />
        {t(status.textKey)}
      </span>
      {hours !== null ? <span className="text-muted-foreground">{t("aiStripSessionFor", { time: formatDuration(hours, { zeroUnit: "m" }) })}</span> : null}
      {canManage && inSession && activity.isSuccess ? <SessionActions rows={Array.isArray(activity.data) ? activity.data : []} start={start} /> : null}
    </div>
  );
}

const label = "text-[11px] font-medium tracking-wide text-muted-foreground uppercase";
const clock = (at: string | null | undefined) => formatDate(at, "HH:mm");

function SessionActions({ rows, start }: { rows: AiActivityEntry[]; start: string | null }) {
  const { t } = useTranslation("team");
  const session = currentSessionActivity(rows, start);
  const newest = session.rows[0];
  if (!newest) return <span className="text-muted-foreground">{t("aiStripNoUpdates")}</span>;
  const action = activityActionText(newest);
  const count = activityCountText(session.rows.length);
  return (
    <>
      {session.current ? (
        <span className="inline-flex min-w-0 items-center gap-1.5">
          <Tooltip content={t("aiStripWorkingOnHint")}>
            <span className={label}>{t("aiStripWorkingOn")}</span>
          </Tooltip>
          <span className="truncate font-medium text-foreground">{activityTarget(session.current)}</span>
          {session.since ? <span className="text-muted-foreground">{t("aiStripSince", { time: clock(session.since) })}</span> : null}
        </span>
      ) : null}
      <span className="inline-flex min-w-0 items-center gap-1.5">
        <span className={label}>{t("aiStripLastAction")}</span>
        <span className="truncate text-foreground">{t(action.key, action.values)}</span>
        <span className="text-muted-foreground">{clock(newest.at)}</span>
      </span>
      <span className="text-muted-foreground">{t(count.key, count.values)}</span>
    </>
  );
}
