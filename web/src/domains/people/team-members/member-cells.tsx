// The member cell of a team's lists: the round initials badge (a robot for
// an AI member), the name, its chips and the e-mail below.
import { Bot } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { AiEmployeeChip } from "../../../ui/status/ai-chips";
import { firstLastInitials } from "../../../lib/name-initials";

export type MemberCellProps = {
  name?: string | null;
  email?: string | null;
  isAi: boolean;
  highlighted?: string;
  nameSlot?: ReactNode;
  chips?: ReactNode;
};

export function MemberCell(props: MemberCellProps) {
  const { t } = useTranslation("team");
  return <MemberCellView {...props} unnamed={t("unnamedMember")} />;
}

// The cell without a translation of its own: a long list reads "Unnamed"
// once and hands it to every row.
export function MemberCellView({ name, email, isAi, highlighted, nameSlot, chips, unnamed }: MemberCellProps & { unnamed: string }) {
  const shown = name?.trim() ? name : unnamed;
  return (
    <span className="flex min-w-0 items-center gap-2.5">
      <span
        title={highlighted}
        className={cn(
          "inline-flex h-8 w-8 shrink-0 items-center justify-center rounded-full bg-muted text-xs font-semibold text-muted-foreground",
          highlighted && "ring-2 ring-primary",
        )}
        aria-hidden="true"
      >
        {isAi ? <Bot className="h-4 w-4" /> : firstLastInitials(name?.trim() ? name : email)}
      </span>
      <span className="min-w-0">
        <span className="flex min-w-0 items-center gap-1.5">
          {nameSlot ?? <span className="truncate font-medium text-foreground">{shown}</span>}
          {isAi ? <AiEmployeeChip /> : null}
          {chips}
        </span>
        {email ? <span className="block truncate text-xs text-muted-foreground">{email}</span> : null}
      </span>
    </span>
  );
}

export function seniorityText(level: unknown): string {
  if (typeof level !== "string" || !level.trim()) return "--";
  return level.charAt(0).toUpperCase() + level.slice(1);
}
