// Where the period's time came from: nothing without time, one sentence when
// all of it was tracked, otherwise each source with its share.
import { useTranslation } from "react-i18next";

import { TIME_SOURCES, type SourceSeconds, type TimeSource } from "../../domains/time/performance/performance-summary";

const SOURCE_COLORS: Record<TimeSource, string> = {
  auto: "var(--color-primary)",
  manual: "var(--color-break)",
  corrected: "var(--color-idle)",
  mixed: "var(--color-muted-foreground)",
};

export function TimeSourceLine({ sources }: { sources: SourceSeconds }) {
  const { t } = useTranslation("performance");
  const total = TIME_SOURCES.reduce((sum, s) => sum + sources[s], 0);
  if (total <= 0) return null;
  if (sources.auto === total) return <p className="text-xs text-muted-foreground">{t("source.allAuto")}</p>;
  return (
    <p className="flex flex-wrap items-center gap-x-3 gap-y-1 text-xs text-muted-foreground">
      <span className="font-medium text-foreground">{t("source.title")}</span>
      {TIME_SOURCES.filter((s) => sources[s] > 0).map((s) => (
        <span key={s} className="inline-flex items-center gap-1.5">
          <span aria-hidden="true" className="h-2 w-2 rounded-full" style={{ background: SOURCE_COLORS[s] }} />
          {`${t(`source.${s}`)} ${Math.round((sources[s] / total) * 100)}%`}
        </span>
      ))}
    </p>
  );
}
