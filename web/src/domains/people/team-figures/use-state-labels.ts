// The four states' names in the page's namespace.
import { useTranslation } from "react-i18next";

import { STATES, type State } from "./performance-figures";
import { STATE_LABEL_KEYS } from "./state-colours";

export function useStateLabels(namespace: "team" | "department"): Record<State, string> {
  const { t } = useTranslation(namespace);
  return Object.fromEntries(STATES.map((s) => [s, t(STATE_LABEL_KEYS[s])])) as Record<State, string>;
}
