// The cells the assignment rows share: a group's progress, the avatar of a
// member and the expand arrow.
import { ChevronRight } from "lucide-react";
import { useTranslation } from "react-i18next";

import { firstLastInitials } from "../../../lib/name-initials";
import { taskProgress, type AssignedTask } from "../../people/assignments/task-groups";
import { cn } from "../../../lib/cn";

export function TaskProgressCell({ tasks }: { tasks: readonly AssignedTask[] }) {
  const progress = taskProgress(tasks);
  return (
    <div className="flex items-center gap-2">
      <div className="h-1.5 w-20 overflow-hidden rounded-full bg-muted" aria-hidden="true">
        <div className="h-full rounded-full bg-[var(--color-productive)]" style={{ width: `${progress.percent}%` }} />
      </div>
      <span className="text-xs tabular-nums text-muted-foreground">{`${progress.done}/${progress.total}`}</span>
    </div>
  );
}

export function MemberAvatar({ name, avatar }: { name: string; avatar?: string | null }) {
  if (avatar) return <img src={avatar} alt="" className="h-7 w-7 shrink-0 rounded-full object-cover" />;
  return (
    <span aria-hidden="true" className="flex h-7 w-7 shrink-0 items-center justify-center rounded-full bg-muted text-[11px] font-semibold text-muted-foreground">
      {firstLastInitials(name)}
    </span>
  );
}

export function ExpandArrow({ expanded }: { expanded: boolean }) {
  const { t } = useTranslation("team");
  return (
    <span className="flex h-6 w-6 items-center justify-center text-muted-foreground" aria-label={t(expanded ? "collapseRow" : "expandRow")}>
      <ChevronRight aria-hidden="true" className={cn("h-4 w-4", expanded && "rotate-90")} />
    </span>
  );
}
