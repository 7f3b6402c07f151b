// The entries every page header adds for its route: "Play page tour" when
// the route has a tour, "Help" when it has page help.
import { CircleHelp, PlayCircle } from "lucide-react";
import { useTranslation } from "react-i18next";
import { useLocation } from "react-router";

import type { ActionItem } from "./action-item";
import { usePageGuidance } from "./page-guidance";

export function useBuiltinActions(openHelp: () => void): ActionItem[] {
  const { t } = useTranslation("common");
  const { pathname } = useLocation();
  const guidance = usePageGuidance();
  const items: ActionItem[] = [];
  if (guidance.hasTour(pathname)) {
    items.push({ key: "builtin-tour", label: t("playPageTour"), icon: PlayCircle, onClick: guidance.requestTour });
  }
  if (guidance.pageHelp(pathname)) {
    items.push({ key: "builtin-help", label: t("help"), icon: CircleHelp, onClick: openHelp });
  }
  return items;
}
