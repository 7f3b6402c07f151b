// The four states' names in the page's namespace, the same object while the
// language stays, so the charts that take it redraw only on new figures.
import { useMemo } from "react";
import { useTranslation } from "react-i18next";

import { STATES, type State } from "./performance-figures";
import { STATE_LABEL_KEYS } from "./state-colours";

export function useStateLabels(namespace: "team" | "department" | "organization"): Record<State, string> {
  const { t, i18n } = useTranslation(namespace);
  const language = i18n.language;
  return useMemo(() => Object.fromEntries(STATES.map((s) => [s, t(STATE_LABEL_KEYS[s])])) as Record<State, string>, [t, language]);
}
