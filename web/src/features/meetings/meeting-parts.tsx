// The pieces a meeting is drawn with on the list and on its own page: the
// type and status badges, its time, and the avatars of the people in it.
import { format } from "date-fns";
import { Bot } from "lucide-react";
import { useTranslation } from "react-i18next";

import { firstLastInitials } from "../../lib/name-initials";
import { Tooltip } from "../../ui/blocks/tooltip";
import { dateLocale } from "../../lib/date-locale";
import { cn } from "../../lib/cn";
import {
  meetingBadgeKind,
  meetingStatusKind,
  type MeetingBadgeKind,
  type MeetingListItem,
  type MeetingSessionSummary,
  type MeetingStatusKind,
} from "./meeting-list";
import type { MeetingPerson } from "./minutes";

const badge = "inline-flex shrink-0 items-center gap-1.5 rounded-md border px-2 py-0.5 text-xs font-semibold whitespace-nowrap";

const TYPE_BADGES: Record<MeetingBadgeKind, { key: string; className: string }> = {
  meeting: { key: "typeMeeting", className: "border-[#6F8FB0]/30 bg-[#6F8FB0]/15 text-[#4E6C8C] dark:text-[#A9C1DA]" },
  training: { key: "typeTraining", className: "border-[#8B6FAE]/30 bg-[#8B6FAE]/15 text-[#6C5290] dark:text-[#C7B3E0]" },
  standup: { key: "typeStandup", className: "border-[#6B9A6E]/30 bg-[#6B9A6E]/15 text-[#4C7A50] dark:text-[#A9CFAB]" },
  planning: { key: "typePlanning", className: "border-[#C9A765]/30 bg-[#C9A765]/15 text-[#8C6E2E] dark:text-[#E3CB97]" },
};

export function MeetingTypeBadge({ item }: { item: Pick<MeetingListItem, "type" | "format" | "meeting_format"> }) {
  const { t } = useTranslation("meetings");
  const look = TYPE_BADGES[meetingBadgeKind(item)];
  return <span className={cn(badge, look.className)}>{t(look.key)}</span>;
}

const ROSE = "border-[#B5677A]/30 bg-[#B5677A]/15 text-[#8E4558] dark:text-[#E3A9B7]";
const SAGE = TYPE_BADGES.standup.className;
const NEUTRAL = "border-border bg-muted text-muted-foreground";

const STATUS_BADGES: Record<MeetingStatusKind, { key: string; className: string }> = {
  live: { key: "statusLive", className: ROSE },
  minutesReady: { key: "statusMinutesReady", className: SAGE },
  ended: { key: "statusEnded", className: NEUTRAL },
  scheduled: { key: "statusScheduled", className: NEUTRAL },
};

export function LiveDot() {
  return (
    <span aria-hidden="true" className="relative flex h-2 w-2">
      <span className="absolute inline-flex h-full w-full animate-ping rounded-full bg-[#B5677A] opacity-60 motion-reduce:animate-none" />
      <span className="relative inline-flex h-2 w-2 rounded-full bg-[#B5677A]" />
    </span>
  );
}

export function MeetingStatusBadge({ session }: { session: MeetingSessionSummary | null | undefined }) {
  const { t } = useTranslation("meetings");
  const kind = meetingStatusKind(session);
  const look = STATUS_BADGES[kind];
  return (
    <span className={cn(badge, look.className)}>
      {kind === "live" ? <LiveDot /> : null}
      {t(look.key)}
    </span>
  );
}

export function formatMeetingTime(item: Pick<MeetingListItem, "start" | "end">): string {
  const locale = dateLocale();
  const start = new Date(item.start);
  const end = new Date(item.end);
  if (Number.isNaN(start.getTime())) return "";
  const from = format(start, "EEE, d MMM · HH:mm", { locale });
  return Number.isNaN(end.getTime()) ? from : `${from}–${format(end, "HH:mm", { locale })}`;
}

const MAX_AVATARS = 5;

export function PeopleAvatars({ people }: { people: readonly MeetingPerson[] }) {
  const { t } = useTranslation("common");
  const shown = people.slice(0, MAX_AVATARS);
  const rest = people.length - shown.length;
  return (
    <div className="flex items-center">
      {shown.map((person, i) => {
        const ai = person.kind === "ai";
        const tip = ai ? `${person.name} · ${t("aiEmployeeChip")}` : person.name;
        return (
          <Tooltip key={person.id} content={tip} triggerClassName={cn("inline-flex", i > 0 && "-ml-2")}>
            <span
              aria-label={tip}
              className="relative flex h-7 w-7 items-center justify-center rounded-full border-2 border-card bg-muted text-[11px] font-semibold text-foreground"
            >
              {firstLastInitials(person.name)}
              {ai ? (
                <span aria-hidden="true" className="absolute -right-1 -bottom-1 flex h-3.5 w-3.5 items-center justify-center rounded-full bg-primary text-primary-foreground">
                  <Bot className="h-2.5 w-2.5" />
                </span>
              ) : null}
            </span>
          </Tooltip>
        );
      })}
      {rest > 0 ? <span className="ml-1.5 text-xs font-medium text-muted-foreground tabular-nums">+{rest}</span> : null}
    </div>
  );
}
