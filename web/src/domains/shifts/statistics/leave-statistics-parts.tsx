// The pieces of the leave statistics: one card per leave balance, the empty
// box while there are none, and the chips of the approved leave days.
import { format } from "date-fns";
import { Palmtree } from "lucide-react";
import { useTranslation } from "react-i18next";

import { leaveTypeLabel } from "../../../api/records/system-labels";
import { cn } from "../../../lib/cn";
import type { LeaveDay } from "../page-records";
import { parseDay } from "../shift-time";
import type { LeaveCard } from "./leave-balances";

export function LeaveBalanceCard({ card }: { card: LeaveCard }) {
  const { t } = useTranslation("shifts");
  return (
    <div data-testid="leave-card" data-code={card.code} data-emphasised={card.emphasised || undefined} className={cn("flex flex-col gap-2 rounded-md border p-3", card.emphasised ? "border-productive/40 bg-productive/5" : "border-border bg-card")}>
      <div className="flex items-start gap-2">
        <span aria-hidden="true" className={cn("mt-1 shrink-0 rounded-full", card.emphasised ? "h-3 w-3" : "h-2 w-2")} style={{ backgroundColor: card.color }} />
        <div className="flex min-w-0 flex-1 flex-wrap items-center gap-1.5">
          <span className={cn("truncate font-medium text-foreground", card.emphasised ? "text-base" : "text-sm")}>{leaveTypeLabel(card.code, card.name)}</span>
          {card.paid ? <span className="rounded bg-muted px-1.5 py-0.5 text-[10px] font-medium text-muted-foreground">{t("paidBadge")}</span> : null}
        </div>
        <div className="flex shrink-0 flex-col items-end">
          <span className={cn("font-semibold tabular-nums", card.emphasised ? "text-lg text-productive" : "text-sm text-foreground")}>{t("daysLeft", { count: card.left })}</span>
          <span className="text-xs text-muted-foreground tabular-nums">{t("usedOfTotal", { used: card.used, total: card.total })}</span>
        </div>
      </div>
      <div className="flex items-center gap-2">
        <span className="block h-2 flex-1 overflow-hidden rounded-full bg-muted-foreground/15" role="progressbar" aria-valuemin={0} aria-valuemax={100} aria-valuenow={card.percent} aria-label={leaveTypeLabel(card.code, card.name)}>
          <span className="block h-full rounded-full" style={{ width: `${card.percent}%`, backgroundColor: card.color }} />
        </span>
        <span className="w-10 text-right text-xs tabular-nums text-muted-foreground">{`${card.percent}%`}</span>
      </div>
      <div className="flex flex-wrap gap-x-3 text-xs text-muted-foreground">
        <span>{t("daysRemaining", { count: card.left })}</span>
        {card.carriedOver > 0 ? <span>{t("carriedOver", { count: card.carriedOver })}</span> : null}
        {card.pending > 0 ? <span className="text-amber">{t("daysPending", { count: card.pending })}</span> : null}
      </div>
    </div>
  );
}

export function NoLeaveBalances({ creating, name }: { creating: boolean; name: string }) {
  const { t } = useTranslation("shifts");
  return (
    <div className="rounded-md border border-dashed border-border px-4 py-6 text-center text-sm" data-testid="no-leave-balances">
      {creating ? (
        <p className="animate-pulse text-muted-foreground">{t("settingUpLeaveBalances", { name })}</p>
      ) : (
        <>
          <p className="font-medium text-foreground">{t("noLeaveWithAllocations")}</p>
          <p className="mt-1 text-xs text-muted-foreground">{t("configureLeaveTypes")}</p>
        </>
      )}
    </div>
  );
}

export function ApprovedLeaveDays({ days, name }: { days: readonly { day: string; leave: LeaveDay }[]; name: string }) {
  const { t } = useTranslation("shifts");
  return (
    <section className="flex flex-col gap-2" data-testid="approved-leave-days">
      <h3 className="text-sm font-semibold text-foreground">{days.length > 0 ? t("approvedLeaveDaysCount", { count: days.length }) : t("approvedLeaveDays")}</h3>
      {days.length === 0 ? (
        <p className="text-sm text-muted-foreground">{t("noApprovedLeave", { name })}</p>
      ) : (
        <div className="flex flex-wrap gap-1.5">
          {days.map(({ day, leave }) => (
            <span key={day} className="inline-flex items-center gap-1 rounded-md border px-2 py-0.5 text-xs font-medium" style={{ color: leave.color, borderColor: `${leave.color}40`, backgroundColor: `${leave.color}10` }}>
              <Palmtree aria-hidden="true" className="h-3 w-3" />
              {`${format(parseDay(day) as Date, "MMM d")} — ${leave.leaveTypeName}`}
            </span>
          ))}
        </div>
      )}
    </section>
  );
}
