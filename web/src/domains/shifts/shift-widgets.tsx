// Small pieces every shift view draws: a person's initials and the leave of
// an employee on a day.
import { Palmtree } from "lucide-react";
import { useTranslation } from "react-i18next";

import { leaveTypeLabel } from "../../api/records/system-labels";
import { cn } from "../../lib/cn";
import { leadingInitials } from "../../ui/selects/initials";
import { DEFAULT_LEAVE_COLOR, type LeaveDay } from "./page-records";
import { useLeaveDay } from "./shifts-page-context";

const AVATAR_SIZE = { sm: "h-6 w-6 text-[10px]", md: "h-8 w-8 text-xs", lg: "h-10 w-10 text-sm" } as const;

export function InitialsAvatar({ name, size = "md" }: { name: string; size?: keyof typeof AVATAR_SIZE }) {
  return (
    <span aria-hidden="true" className={cn("inline-flex shrink-0 items-center justify-center rounded-full bg-primary/15 font-semibold text-primary", AVATAR_SIZE[size])}>
      {leadingInitials(name)}
    </span>
  );
}

// The look of a leave day: the default colour takes the green tints, any
// other colour its own with an alpha suffix.
export function leaveStyle(leave: LeaveDay, approvedTint: { fill: string; suffix: string } = { fill: "bg-success/15", suffix: "15" }) {
  if (leave.color === DEFAULT_LEAVE_COLOR) {
    return {
      className: leave.pending ? "border border-dashed border-success/60 bg-success/5 text-success" : cn("border border-success/30 text-success", approvedTint.fill),
      style: undefined,
    };
  }
  return {
    className: cn("border", leave.pending && "border-dashed"),
    style: { color: leave.color, borderColor: `${leave.color}${leave.pending ? "66" : "40"}`, backgroundColor: `${leave.color}${leave.pending ? "0D" : approvedTint.suffix}` },
  };
}

export function leaveText(leave: LeaveDay, pendingSuffix: string, fallback = ""): string {
  const label = leaveTypeLabel(leave.leaveTypeCode, leave.leaveTypeName) || fallback;
  return leave.pending ? `${label} (${pendingSuffix})` : label;
}

// Every day cell of a table asks for its badge; most days have no leave, and
// those cost no translation hook.
export function LeaveDayBadge({ empId, dateStr, className }: { empId: string; dateStr: string; className?: string }) {
  const { leaveInfo } = useLeaveDay(empId, dateStr);
  if (!leaveInfo) return null;
  return <LeaveBadge leave={leaveInfo} className={className} />;
}

function LeaveBadge({ leave, className }: { leave: LeaveDay; className?: string }) {
  const { t } = useTranslation("shifts");
  const look = leaveStyle(leave);
  return (
    <span data-leave={leave.pending ? "pending" : "approved"} className={cn("inline-flex max-w-full items-center gap-1 truncate rounded px-1.5 py-0.5 text-[10px] font-medium", look.className, className)} style={look.style}>
      <Palmtree aria-hidden="true" className="h-3 w-3 shrink-0" />
      <span className="truncate">{leaveText(leave, t("pendingLeaveSuffix"))}</span>
    </span>
  );
}
