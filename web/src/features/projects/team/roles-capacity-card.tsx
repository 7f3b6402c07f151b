// Per budget role: the hours and seats the budget plans against the hours
// logged and the people who logged them, and a warning naming the roles
// that carry hours outside the budget.
import { AlertTriangle, Briefcase } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { SectionCard } from "../../../ui/sections/section-widgets";
import { cn } from "../../../lib/cn";
import { formatDuration } from "../../../lib/format-duration";
import { offBudgetListText, progressOf, type OffBudgetRole, type RoleCoverage } from "./capacity-model";
import { Badge, ProgressLine, Tip } from "./team-bits";

export type RolesCapacityCardProps = {
  coverage: readonly RoleCoverage[];
  extras: readonly OffBudgetRole[];
  currencySymbol: string;
  hideRates: boolean;
  title?: ReactNode;
  icon?: ReactNode;
};

const MAX_CHIPS = 4;

export function RolesCapacityCard({ coverage, extras, currencySymbol, hideRates, title, icon }: RolesCapacityCardProps) {
  const { t } = useTranslation("projects");
  const sum = (pick: (c: RoleCoverage) => number) => coverage.reduce((s, c) => s + pick(c), 0);
  return (
    <SectionCard
      title={title ?? t("rolesAndCapacityTitle")}
      icon={icon ?? <Briefcase />}
      action={
        <span className="text-xs text-muted-foreground tabular-nums">
          {formatDuration(sum((c) => c.actualHours))} / {formatDuration(sum((c) => c.estimatedHours))} · {sum((c) => c.filledSeats)} / {sum((c) => c.plannedSeats)}{" "}
          {t("seatsCountWord")}
        </span>
      }
    >
      <div className="flex flex-col gap-3">
        {extras.length > 0 ? (
          <p className="flex items-start gap-2 rounded-md bg-amber/10 px-3 py-2 text-xs text-amber">
            <AlertTriangle className="mt-0.5 h-4 w-4 shrink-0" aria-hidden />
            {t("offBudgetRolesHint", { list: offBudgetListText(extras, formatDuration) })}
          </p>
        ) : null}
        {coverage.length === 0 ? <p className="text-sm text-muted-foreground">{t("noRolesDefined")}</p> : null}
        {coverage.map((c) => (
          <RoleCoverageRow key={c.role} coverage={c} currencySymbol={currencySymbol} hideRates={hideRates} />
        ))}
      </div>
    </SectionCard>
  );
}

function RoleCoverageRow({ coverage: c, currencySymbol, hideRates }: { coverage: RoleCoverage; currencySymbol: string; hideRates: boolean }) {
  const { t } = useTranslation("projects");
  const p = progressOf(c.actualHours, c.estimatedHours);
  const open = c.plannedSeats - c.filledSeats;
  return (
    <div className="flex flex-col gap-1.5" data-role={c.role}>
      <div className="flex flex-wrap items-center gap-2 text-sm">
        <span className="font-medium text-foreground">{c.role}</span>
        {!hideRates ? (
          <span className="text-xs text-muted-foreground tabular-nums">
            {currencySymbol}
            {c.rate}/{t("common:hoursAbbrev")}
          </span>
        ) : null}
        {p.over ? <Badge tone="terracotta">+{formatDuration(c.actualHours - c.estimatedHours)} {t("overBudgetLabel")}</Badge> : null}
        {p.notStarted ? <Badge>{t("notStartedLabel")}</Badge> : null}
        <span className="flex-1" />
        <span className="text-xs text-muted-foreground tabular-nums">
          {formatDuration(c.actualHours)} / {formatDuration(c.estimatedHours)} · {p.percent}%
        </span>
      </div>
      <ProgressLine percent={p.percent} tone={p.tone} />
      <div className="flex flex-wrap items-center gap-2 text-xs text-muted-foreground">
        <span>
          {c.filledSeats} / {c.plannedSeats} {t("seatsFilledLabel")}
        </span>
        {open > 0 ? (
          <span className="text-terracotta">
            · {open} {t("openLabel")}
          </span>
        ) : null}
        <span className="flex-1" />
        {c.contributors.slice(0, MAX_CHIPS).map((who) => (
          <Tip
            key={who.employee_id}
            title={who.name}
            body={t(who.isAssigned ? "roleContributorAssignedTooltip" : "roleContributorUnassignedTooltip", { hours: formatDuration(who.hours) })}
          >
            <span className={cn("rounded-full px-2 py-0.5", who.isAssigned ? "bg-muted text-foreground" : "bg-amber/15 text-amber")}>
              {(who.name.split(/\s+/)[0] ?? "").slice(0, 10)} {formatDuration(who.hours)}
            </span>
          </Tip>
        ))}
        {c.contributors.length > MAX_CHIPS ? <span>+{c.contributors.length - MAX_CHIPS}</span> : null}
      </div>
    </div>
  );
}
