// The pieces the two system-department lists are drawn with: the search
// field, the person cell, the week's productivity bar and the frame that
// shows loading, failure, an empty pool or no matches.
import { Search } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { usePerformanceSummary } from "../../../api/resources/time/time-entries";
import { cn } from "../../../lib/cn";
import { isoDay } from "../../../lib/period-range";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { LoadFailedState } from "../../../ui/blocks/load-failed-state";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { field } from "../../../ui/design/recipes";
import { AccentPill } from "../../../ui/status/accent-pill";
import { PresenceBadge } from "../../../ui/status/presence-badge";
import { firstLastInitials } from "../../../lib/name-initials";
import { productivityColor, weekProductivity } from "./people-pool";

export function PoolSearch({ value, onChange, placeholder }: { value: string; onChange: (v: string) => void; placeholder: string }) {
  return (
    <div className={cn(field, "mb-3")}>
      <Search aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
      <input type="search" aria-label={placeholder} className="min-w-0 flex-1 bg-transparent outline-none" value={value} placeholder={placeholder} onChange={(e) => onChange(e.target.value)} />
    </div>
  );
}

export function PersonCell({ name, email, faded = false }: { name?: string; email?: string; faded?: boolean }) {
  return (
    <div className={cn("flex min-w-0 items-center gap-2", faded && "opacity-60")}>
      <span aria-hidden="true" className="flex h-8 w-8 shrink-0 items-center justify-center rounded-full bg-muted text-xs font-semibold">
        {firstLastInitials(name)}
      </span>
      <div className="min-w-0">
        <div className="truncate font-medium">{name}</div>
        <div className="truncate text-xs text-muted-foreground">{email}</div>
      </div>
    </div>
  );
}

export function WeekProductivityBar({ employeeId }: { employeeId: string }) {
  const summary = usePerformanceSummary(employeeId, isoDay(new Date()), "week");
  const share = weekProductivity(summary.data);
  return (
    <div className="flex items-center gap-2">
      <div className="h-1.5 w-20 overflow-hidden rounded-full bg-muted" role="presentation">
        <div className="h-full rounded-full" style={{ width: `${share}%`, backgroundColor: productivityColor(share) }} />
      </div>
      <span className="text-xs tabular-nums text-muted-foreground">{share}%</span>
    </div>
  );
}

export type PoolFrameProps = {
  isLoading: boolean;
  isError: boolean;
  onRetry: () => void;
  poolSize: number;
  shown: number;
  emptyText: string;
  children: ReactNode;
};

export function PoolFrame({ isLoading, isError, onRetry, poolSize, shown, emptyText, children }: PoolFrameProps) {
  const { t } = useTranslation("department");
  if (isLoading) return <LoadingState />;
  if (isError) return <LoadFailedState message={t("employeesLoadFailed")} onRetry={onRetry} />;
  if (shown === 0) return <EmptyState title={poolSize === 0 ? emptyText : "No matches found"} />;
  return <>{children}</>;
}

export function PoolTable({ headers, actionsLabel, children }: { headers: readonly string[]; actionsLabel: string; children: ReactNode }) {
  return (
    <div className="overflow-x-auto rounded-md border border-border">
      <table className="w-full text-left text-sm">
        <thead className="bg-muted/50 text-xs text-muted-foreground">
          <tr>
            {headers.map((h) => (
              <th key={h} scope="col" className="px-3 py-2 font-medium">
                {h}
              </th>
            ))}
            <th scope="col" aria-label={actionsLabel} className="w-10 px-3 py-2" />
          </tr>
        </thead>
        <tbody className="divide-y divide-border">{children}</tbody>
      </table>
    </div>
  );
}

// An inactive person shows as inactive, whatever presence was last reported.
export function PoolStatus({ active, presence }: { active: boolean; presence?: string }) {
  const { t } = useTranslation("team");
  return active ? <PresenceBadge status={presence} /> : <AccentPill accent="slate">{t("inactive")}</AccentPill>;
}
