// The company-setup card: the settings billing, payroll and shifts need, with
// a progress bar and links into the organisation settings where each one is
// set. `compact` shows only the count of what is missing; `readOnly` drops
// the links; `keepWhenComplete` keeps the card (and a placeholder while
// loading) where it would otherwise disappear.
import { CheckCircle2, Circle, Settings2 } from "lucide-react";
import { useTranslation } from "react-i18next";
import { Link } from "react-router";

import { card, chip } from "../../../ui/design/recipes";
import { cn } from "../../../lib/cn";
import { useSetupReadiness, type SetupPrereq, type SettingsSubTab } from "./setup-readiness";
import { ProgressTrack } from "../../../ui/blocks/progress-track";

const SETTINGS_ROUTE = "/organization?tab=settings";

const SUB_TAB_TITLE: Record<SettingsSubTab, string> = {
  general: "companySetup.openGeneral",
  payroll: "companySetup.openPayroll",
  compliance: "companySetup.openCompliance",
};

export function settingsLink(subTab?: SettingsSubTab): string {
  return subTab ? `${SETTINGS_ROUTE}&sub=${subTab}` : SETTINGS_ROUTE;
}

export function progressPercent(satisfied: number, total: number): number {
  return total > 0 ? Math.round((satisfied / total) * 100) : 0;
}

export type SetupChecklistProps = {
  compact?: boolean;
  readOnly?: boolean;
  keepWhenComplete?: boolean;
  className?: string;
};

export function SetupChecklist({ compact = false, readOnly = false, keepWhenComplete = false, className }: SetupChecklistProps) {
  const { t } = useTranslation("onboarding");
  const readiness = useSetupReadiness();

  if (readiness.isLoading) {
    if (!keepWhenComplete) return null;
    return (
      <div className={cn(card, "flex flex-col gap-2 p-4", className)} aria-busy="true">
        <div className="h-4 w-40 rounded-sm bg-muted" />
        {compact ? null : [0, 1, 2].map((i) => <div key={i} className="h-3 rounded-sm bg-muted" />)}
      </div>
    );
  }
  if (readiness.isComplete && !keepWhenComplete) return null;

  const unmet = readiness.prereqs.filter((p) => !p.satisfied);
  const met = readiness.prereqs.filter((p) => p.satisfied);
  const percent = progressPercent(readiness.satisfiedCount, readiness.totalCount);

  return (
    <section aria-label={t("companySetup.title")} className={cn(card, "flex flex-col gap-3 p-4", className)}>
      <div className="flex items-start gap-3">
        <span aria-hidden="true" className="flex h-9 w-9 shrink-0 items-center justify-center rounded-md border border-border bg-muted text-muted-foreground">
          <Settings2 className="h-[18px] w-[18px]" />
        </span>
        <div className="min-w-0 flex-1">
          <h2 className="text-sm font-semibold text-foreground">{t("companySetup.title")}</h2>
          <p className="text-xs text-muted-foreground">{t("companySetup.description")}</p>
        </div>
        <span className="shrink-0 text-sm font-semibold tabular-nums text-foreground">
          {readiness.satisfiedCount}/{readiness.totalCount}
        </span>
      </div>
      <ProgressTrack percent={percent} label={t("companySetup.title")} fillClassName="bg-primary transition-all" />
      {compact && unmet.length > 0 ? (
        <div className="flex items-center justify-between gap-3 text-xs">
          <span className="text-muted-foreground">{t("companySetup.remaining", { count: unmet.length })}</span>
          {readOnly ? null : (
            <Link to={settingsLink()} className="font-medium text-primary hover:underline">
              {t("companySetup.configure")}
            </Link>
          )}
        </div>
      ) : null}
      {compact ? null : (
        <ul className="flex flex-col gap-1.5">
          {[...unmet, ...met].map((prereq) => (
            <PrereqRow key={prereq.key} prereq={prereq} readOnly={readOnly} />
          ))}
        </ul>
      )}
    </section>
  );
}

function PrereqRow({ prereq, readOnly }: { prereq: SetupPrereq; readOnly: boolean }) {
  const { t } = useTranslation("onboarding");
  const Icon = prereq.satisfied ? CheckCircle2 : Circle;
  return (
    <li className={cn("flex items-center gap-2 text-sm", prereq.satisfied && "opacity-60")}>
      <Icon aria-hidden="true" className={cn("h-4 w-4 shrink-0", prereq.satisfied ? "text-productive" : "text-muted-foreground")} />
      <span className={cn("min-w-0 flex-1 truncate text-foreground", prereq.satisfied && "line-through")}>
        {t(`companySetup.prereq.${prereq.key}`)}
      </span>
      {prereq.affectedModules.map((m) => (
        <span key={m} className={cn(chip.sm, "font-medium text-muted-foreground")}>
          {t(`companySetup.module.${m}`)}
        </span>
      ))}
      {!prereq.satisfied && !readOnly ? (
        <Link
          to={settingsLink(prereq.settingsSubTab)}
          title={t(SUB_TAB_TITLE[prereq.settingsSubTab])}
          className="shrink-0 text-xs font-medium text-primary hover:underline"
        >
          {t("companySetup.open")}
        </Link>
      ) : null}
    </li>
  );
}
