// The texts of the status and priority chips of a long list, from the list's
// one translation hook instead of one in each chip of each row: a timeline's
// label column draws a few rows at every step of a scroll, two chips each.
// Each status and priority is written once per language; the value is the
// same object until the language changes or a namespace arrives.
import { useMemo } from "react";
import { useTranslation } from "react-i18next";

import { translateSystemLabel, type SystemLabelGroup } from "../../api/records/system-labels";
import { keptResults } from "../../lib/kept-results";
import { priorityStyleOf } from "../../ui/status/status-styles";

export type ChipLabels = {
  status: (name: string, category?: SystemLabelGroup) => string;
  priority: (priority: string | null | undefined) => string;
};

export function useChipLabels(): ChipLabels {
  const { t, i18n, ready } = useTranslation(["common", "systemLabels"]);
  return useMemo(() => {
    const statuses = keptResults((key) => {
      const [category = "status", name = ""] = key.split("\u0000");
      return translateSystemLabel(name, category as SystemLabelGroup);
    });
    const priorities = keptResults((priority) => t(priorityStyleOf(priority || null).labelKey, { defaultValue: priority }));
    return {
      status: (name, category = "status") => statuses(`${category}\u0000${name}`),
      priority: (priority) => priorities(priority ?? ""),
    };
    // A language switch or a namespace arriving gives new texts.
  }, [t, i18n.language, ready]);
}
