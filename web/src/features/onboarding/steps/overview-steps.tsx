// The steps that only explain: the manager's `features-overview`, the
// member's `quick-tour` and the closing `ready` of both.
import { CalendarDays, CheckSquare, Clock, FolderKanban, Target, TrendingUp, Trophy, type LucideIcon } from "lucide-react";
import { useTranslation } from "react-i18next";

import { card } from "../../../ui/design/recipes";
import { cn } from "../../../lib/cn";
import type { StepProps } from "../step-props";

type Item = [key: string, icon: LucideIcon];

const FEATURES: readonly Item[] = [
  ["projects", FolderKanban],
  ["schedule", CalendarDays],
  ["goals", Target],
  ["approvals", CheckSquare],
];

const TOUR_ITEMS: readonly Item[] = [
  ["timeTracking", Clock],
  ["yourPerformance", TrendingUp],
  ["goalsAchievements", Trophy],
  ["scheduleShifts", CalendarDays],
];

function Cards({ base, items }: { base: string; items: readonly Item[] }) {
  const { t } = useTranslation("onboarding");
  return (
    <ul className="grid gap-3 sm:grid-cols-2">
      {items.map(([key, Icon]) => (
        <li key={key} className={cn(card, "flex items-start gap-3 p-4")}>
          <Icon aria-hidden="true" className="mt-0.5 h-5 w-5 shrink-0 text-primary" />
          <div>
            <p className="text-sm font-semibold text-foreground">{t(`${base}.${key}.title`)}</p>
            <p className="text-xs text-muted-foreground">{t(`${base}.${key}.description`)}</p>
          </div>
        </li>
      ))}
    </ul>
  );
}

export function FeaturesOverviewStep() {
  return <Cards base="steps.featuresOverview.features" items={FEATURES} />;
}

export function QuickTourStep() {
  const { t } = useTranslation("onboarding");
  return (
    <div className="flex flex-col gap-4">
      <p className="text-sm text-muted-foreground">{t("steps.quickTour.intro")}</p>
      <Cards base="steps.quickTour.items" items={TOUR_ITEMS} />
    </div>
  );
}

export function ReadyStep({ variant }: StepProps) {
  const { t } = useTranslation("onboarding");
  const who = variant === "member" ? "member" : "manager";
  return (
    <div className="flex flex-col gap-3">
      <p className="text-lg font-semibold text-foreground">{t(`steps.ready.subtitle.${who}`)}</p>
      <p className="text-sm text-muted-foreground">{t(`steps.ready.message.${who}`)}</p>
      <p className="rounded-md border border-primary/30 bg-primary/5 p-3 text-sm text-foreground">{t(`steps.ready.nextStep.${who}`)}</p>
    </div>
  );
}
