// The explainer's first two parts: how the current window is classified
// right now, and which task or project the time goes to.
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { useTimerStore } from "../../../timer/timer-store";
import { categoryText, windowText } from "../activity-text";

const LEVELS = new Set(["task", "subtask", "project", "incident", "change"]);
const SOURCES = new Set(["pin", "match", "latch", "app", "suggest"]);

function ExplainerPart({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="space-y-1">
      <h3 className="text-xs font-semibold tracking-wide text-muted-foreground uppercase">{title}</h3>
      <div className="text-sm text-foreground">{children}</div>
    </section>
  );
}

export function RightNow() {
  const { t } = useTranslation("settings");
  const s = useTimerStore();
  let body: ReactNode;
  if (s.trackingMode === "manual") body = <p>{t("classificationInfo.liveManual")}</p>;
  else if (s.currentCategory) {
    const seen = windowText(s.currentAppName, s.currentWindowTitle);
    body = (
      <>
        <p className="font-medium">{categoryText(t, s.currentCategory, s.classificationSource)}</p>
        {s.classificationReason ? (
          <p className="text-muted-foreground">
            {t("classificationInfo.liveReason")}: {s.classificationReason}
          </p>
        ) : null}
        {seen ? <p className="truncate text-muted-foreground">{seen}</p> : null}
      </>
    );
  } else body = <p className="text-muted-foreground">{t("classificationInfo.liveWaiting")}</p>;
  return <ExplainerPart title={t("classificationInfo.liveTitle")}>{body}</ExplainerPart>;
}

export function AttributionNow() {
  const { t } = useTranslation("settings");
  const s = useTimerStore();
  const levelName = (level: string) => (LEVELS.has(level) ? t(`classificationInfo.attributionLevel_${level}`) : level);
  const sourceName = (source: string) => (SOURCES.has(source) ? t(`classificationInfo.attributionSource_${source}`) : source);
  let body: ReactNode;
  if (!s.attributionEnabled) body = <p className="text-muted-foreground">{t("classificationInfo.attributionDisabled")}</p>;
  else if (s.currentAttribution) {
    const level = levelName(s.currentAttribution.level);
    body = (
      <>
        <p className="font-medium">
          {s.attributionLabel || level} · {level} ({sourceName(s.attributionSource)})
        </p>
        {s.attributionReason ? <p className="text-muted-foreground">{s.attributionReason}</p> : null}
      </>
    );
  } else if (s.attributionSuggestion) {
    body = (
      <>
        <p className="font-medium">
          {s.attributionSuggestion.label} ({sourceName("suggest")})
        </p>
        <p className="text-muted-foreground">{t("classificationInfo.attributionSuggestNote")}</p>
      </>
    );
  } else body = <p className="text-muted-foreground">{t("classificationInfo.attributionNone")}</p>;
  return <ExplainerPart title={t("classificationInfo.attributionTitle")}>{body}</ExplainerPart>;
}

export { ExplainerPart };
