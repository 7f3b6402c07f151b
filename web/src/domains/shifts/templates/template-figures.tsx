// What the template editor and the template details both show: the gross,
// break and net tiles with the overtime note, the policy box and the check
// messages.
import { AlertTriangle } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { formatDuration, formatHoursMinutes } from "../../../lib/format-duration";
import type { TemplateCheck, TemplateHours } from "./template-form";
import type { TemplatePolicy } from "./template-policy";

export function TemplateHourTiles({ hours, policy }: { hours: TemplateHours; policy: TemplatePolicy | null }) {
  const { t } = useTranslation("shifts");
  const overtime = policy && hours.net > policy.standardHoursPerDay ? hours.net - policy.standardHoursPerDay : 0;
  const tile = (key: string, label: string, value: string, note?: string) => (
    <div key={key} data-tile={key} className="rounded-md border border-border bg-muted/40 px-3 py-2 text-center">
      <p className="text-[11px] font-medium tracking-wide text-muted-foreground uppercase">{label}</p>
      <p className="text-base font-semibold tabular-nums">{value}</p>
      {note ? <p className="text-[11px] font-medium text-amber-600 dark:text-amber-400">{note}</p> : null}
    </div>
  );
  return (
    <div className="grid grid-cols-3 gap-2">
      {tile("gross", t("grossLabel"), formatDuration(hours.gross))}
      {tile("breaks", t("breaksLabel"), formatHoursMinutes(0, hours.breakMinutes))}
      {tile("net", t("netLabel"), formatDuration(hours.net), overtime > 0 ? t("overtimeNote", { hours: formatDuration(overtime) }) : undefined)}
    </div>
  );
}

export function TemplatePolicyBox({ policy }: { policy: TemplatePolicy | null }) {
  const { t } = useTranslation("shifts");
  if (!policy) return null;
  const lines = [
    t("policyStandardDay", { hours: policy.standardHoursPerDay }),
    t("policyStandardWeek", { hours: policy.standardHoursPerWeek }),
    t("policyBreakRequired", { hours: policy.breakRequiredAfterHours }),
    t("policyMinBreak", { minutes: policy.breakDurationMinutes }),
    t("policyMinRest", { hours: policy.minRestBetweenShiftsHours }),
    t("policyMaxConsecutive", { days: policy.maxConsecutiveWorkDays }),
  ];
  return (
    <section data-testid="template-policy" className="rounded-md border border-border bg-muted/30 p-3 text-xs">
      <h3 className="mb-1.5 font-semibold text-foreground">{t("companyPolicyLabel")}</h3>
      <ul className="grid grid-cols-1 gap-x-4 gap-y-0.5 text-muted-foreground sm:grid-cols-2">
        {lines.map((line) => (
          <li key={line}>{line}</li>
        ))}
      </ul>
    </section>
  );
}

export function TemplateCheckMessages({ checks }: { checks: readonly TemplateCheck[] }) {
  const { t } = useTranslation("shifts");
  if (!checks.length) return null;
  return (
    <ul className="space-y-1.5" data-testid="template-checks">
      {checks.map((check) => (
        <li
          key={check.key}
          data-check={check.kind}
          className={cn(
            "flex items-start gap-2 rounded-md border p-2 text-xs",
            check.kind === "error" ? "border-destructive/40 bg-destructive/10 text-destructive" : "border-amber-500/40 bg-amber-500/10 text-amber-700 dark:text-amber-300",
          )}
        >
          <AlertTriangle aria-hidden="true" className="mt-0.5 h-3.5 w-3.5 shrink-0" />
          <span>{t(check.key, check.values)}</span>
        </li>
      ))}
    </ul>
  );
}
