// The ledger tab's three sections: active hours against the allowance, the
// running cost against the cap, and usage by model with compute time.
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { localeTag } from "../../../lib/date-locale";
import { ProgressTrack } from "../../../ui/blocks/progress-track";
import { SectionCard } from "../../../ui/sections/section-widgets";
import { formatSeconds } from "../../projects/formatters";
import { formatEuroCents } from "../tiers";
import { modelRows, type LedgerFigures, type LedgerTotals } from "./ledger-rules";

function Meter({ percent, color, label }: { percent: number; color: string; label: string }) {
  return <ProgressTrack percent={percent} valueNow={Math.round(percent)} label={label} className="mt-3 h-2" fillStyle={{ backgroundColor: color }} />;
}

function Headline({ big, side }: { big: ReactNode; side: ReactNode }) {
  return (
    <div className="flex flex-wrap items-baseline justify-between gap-2">
      <span className="text-2xl font-semibold text-foreground tabular-nums">{big}</span>
      {side}
    </div>
  );
}

export function ActiveHoursSection({ figures }: { figures: LedgerFigures }) {
  const { t } = useTranslation("team");
  const over = figures.overageHours > 0;
  return (
    <SectionCard title={t("aiDetailSectionActiveHours")}>
      <Headline
        big={t("aiDetailHoursOfIncluded", { used: figures.usedHours.toFixed(1), included: figures.includedHours })}
        side={<span className="text-sm text-muted-foreground">{over ? t("aiDetailOverageHours", { hours: figures.overageHours.toFixed(1) }) : t("aiDetailWithinIncluded")}</span>}
      />
      <Meter percent={figures.hoursPercent} color={over ? "var(--color-idle, #C9A765)" : "var(--color-primary)"} label={t("aiDetailSectionActiveHours")} />
      <p className="mt-3 text-xs text-muted-foreground">{t("aiDetailActiveHoursHelp")}</p>
    </SectionCard>
  );
}

export function SpendingCapSection({ figures, action }: { figures: LedgerFigures; action: ReactNode }) {
  const { t } = useTranslation("team");
  if (!figures.capVisible) {
    return (
      <SectionCard title={t("aiDetailSectionCap")}>
        <p className="text-sm text-muted-foreground">{t("aiDetailCapHidden")}</p>
      </SectionCard>
    );
  }
  return (
    <SectionCard title={t("aiDetailSectionCap")} action={action}>
      <Headline
        big={`${formatEuroCents(figures.costCents)} / ${formatEuroCents(figures.capCents)}`}
        side={
          figures.capReached ? (
            <span className="text-sm font-bold text-destructive">{t("aiDetailCapReached")}</span>
          ) : (
            <span className="text-sm text-muted-foreground">{t("aiDetailCapRemaining", { amount: formatEuroCents(figures.remainingCents) })}</span>
          )
        }
      />
      <Meter percent={figures.costPercent} color={figures.capReached ? "var(--color-break, #B56B5B)" : "var(--color-primary)"} label={t("aiDetailSectionCap")} />
      <p className="mt-3 text-xs text-muted-foreground">{t("aiDetailCapHelp")}</p>
    </SectionCard>
  );
}

export function UsageByModelSection({ totals }: { totals: LedgerTotals }) {
  const { t } = useTranslation("team");
  const count = new Intl.NumberFormat(localeTag());
  const rows = modelRows(totals.tokens);
  const cell = "py-1.5 text-right tabular-nums";
  return (
    <SectionCard title={t("aiDetailSectionByModel")}>
      <p className="mb-3 flex justify-between gap-2 text-sm">
        <span className="text-muted-foreground">{t("aiDetailMonthListCost")}</span>
        <span className="font-semibold text-foreground tabular-nums">{formatEuroCents(totals.costCents)}</span>
      </p>
      {rows.length === 0 ? (
        <p className="py-4 text-center text-sm text-muted-foreground">{t("aiDetailNoUsage")}</p>
      ) : (
        <table className="w-full text-sm">
          <thead>
            <tr className="text-left text-[11px] tracking-wide text-muted-foreground uppercase">
              <th scope="col" className="py-1 font-medium">{t("aiDetailColModel")}</th>
              <th scope="col" className="py-1 text-right font-medium">{t("aiDetailColInput")}</th>
              <th scope="col" className="py-1 text-right font-medium">{t("aiDetailColCached")}</th>
              <th scope="col" className="py-1 text-right font-medium">{t("aiDetailColOutput")}</th>
            </tr>
          </thead>
          <tbody>
            {rows.map((row) => (
              <tr key={row.model} className="border-t border-border">
                <td className="py-1.5 font-mono text-xs break-all text-foreground">{row.model}</td>
                <td className={cell}>{row.image ? "—" : count.format(row.input)}</td>
                <td className={cell}>{row.image ? "—" : count.format(row.cached)}</td>
                <td className={cell}>{row.image ? `${count.format(row.megapixels)} MP` : count.format(row.output)}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
      <p className="mt-3 flex flex-wrap gap-x-4 gap-y-1 border-t border-border pt-2 text-xs text-muted-foreground">
        <span>{t("aiDetailComputeTime", { time: formatSeconds(totals.computeSeconds) })}</span>
        <span>{t("aiDetailSteps", { steps: count.format(totals.steps) })}</span>
      </p>
    </SectionCard>
  );
}
