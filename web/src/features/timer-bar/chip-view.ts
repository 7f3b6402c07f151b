// What the attribution chip shows for the engine's attribution, in the order
// the cases are tested: a challenged pin, a credited entity, a suggestion,
// nothing. Also which entries the task panel offers for each case. Pure; the
// texts come through the caller's translation function.
import type { TimerState } from "../../timer/timer-store";
import { ATTRIBUTION_COLORS } from "../../domains/time/timer-bar/bar-style";

export type ChipFacts = Pick<
  TimerState,
  "currentAttribution" | "attributionLabel" | "attributionSource" | "attributionReason" | "attributionSuggestion" | "pinChallenge"
>;

export type ChipIcon = "question" | "pin" | "app" | "target" | "dashed";

export type ChipView = {
  kind: "challenge" | "entity" | "suggestion" | "nothing";
  label: string | null;
  icon: ChipIcon;
  // null: the bar's ordinary icon colour.
  color: string | null;
  title: string;
  dimmed: boolean;
};

type Translate = (key: string, values?: Record<string, string>) => string;

const lines = (...parts: Array<string | null | undefined>) => parts.filter((p): p is string => !!p).join("\n");

export function chipView(
  f: ChipFacts,
  projectNames: Record<string, string>,
  thinking: boolean,
  t: Translate,
): ChipView {
  const dimmed = f.attributionSource === "latch";
  if (f.attributionSource === "pin" && f.pinChallenge) {
    return {
      kind: "challenge",
      label: t("attribution.stillOnLabel", { task: f.attributionLabel }),
      icon: "question",
      color: ATTRIBUTION_COLORS.challenge,
      title: t("attribution.stillOnTooltip", { pinned: f.attributionLabel, rival: f.pinChallenge.label }),
      dimmed,
    };
  }
  const entity = f.currentAttribution;
  if (entity && (entity.entityId || entity.projectId)) {
    const project = entity.projectId ? (projectNames[entity.projectId] ?? "") : "";
    const label = f.attributionLabel || project;
    const icon: ChipIcon = f.attributionSource === "pin" ? "pin" : f.attributionSource === "app" ? "app" : "target";
    return {
      kind: "entity",
      label,
      icon,
      color: icon === "pin" ? ATTRIBUTION_COLORS.pin : ATTRIBUTION_COLORS.matched,
      title: lines(label, project && project !== label ? project : null, f.attributionReason),
      dimmed,
    };
  }
  const suggestion = f.attributionSuggestion;
  if (f.attributionSource === "suggest" && suggestion) {
    const scope = suggestion.altLabel ? `${suggestion.label} / ${suggestion.altLabel}` : suggestion.label;
    return {
      kind: "suggestion",
      label: t("attribution.suggestLabel", { scope }),
      icon: "question",
      color: ATTRIBUTION_COLORS.suggestion,
      title: lines(t("attribution.suggestTooltip", { scope }), f.attributionReason),
      dimmed,
    };
  }
  return {
    kind: "nothing",
    label: null,
    icon: "dashed",
    color: null,
    title: t(thinking ? "attribution.thinkingTooltip" : "attribution.tooltipNoTask"),
    dimmed,
  };
}

// The entity ids the panel narrows its lists to, or null for every entry.
export function panelCandidates(f: ChipFacts): string[] | null {
  if (f.attributionSource === "pin" && f.pinChallenge) {
    return [f.pinChallenge.id, f.currentAttribution?.entityId].filter((id): id is string => !!id);
  }
  const entity = f.currentAttribution;
  if (entity && (entity.entityId || entity.projectId)) return null;
  if (f.attributionSource === "suggest" && f.attributionSuggestion) return f.attributionSuggestion.candidateIds;
  return null;
}
