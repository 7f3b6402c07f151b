// The four key figures of a team or a department: productivity, total
// hours, hours per active member and the active members.
import { Activity, Clock, Timer, Users } from "lucide-react";
import { useTranslation } from "react-i18next";

import { StatCard, StatGrid } from "../../../ui/blocks/stat-grid";
import type { KeyFigures } from "./performance-figures";
import { formatHoursFloor } from "./state-colours";

export type KeyFigureCardsProps = {
  figures: KeyFigures;
  namespace: "team" | "department" | "organization";
  productivityKey: string;
  productivitySubtitleKey: string;
  totalSubtitleKey: string;
  "data-tour"?: string;
};

export function KeyFigureCards({ figures, namespace, productivityKey, productivitySubtitleKey, totalSubtitleKey, "data-tour": dataTour }: KeyFigureCardsProps) {
  const { t } = useTranslation(namespace);
  return (
    <StatGrid cols={4} data-tour={dataTour}>
      <StatCard title={t(productivityKey)} value={`${figures.productivity}%`} subtitle={t(productivitySubtitleKey)} icon={Activity} variant="success" />
      <StatCard title={t("totalHours")} value={formatHoursFloor(figures.totals.total)} subtitle={t(totalSubtitleKey)} icon={Clock} variant="primary" />
      <StatCard title={t("avgHoursPerMember")} value={formatHoursFloor(figures.averageHours)} subtitle={t("perActiveMember")} icon={Timer} />
      <StatCard title={t("activeMembers")} value={figures.activeMembers} subtitle={t("currentlyActive")} icon={Users} variant="warning" />
    </StatGrid>
  );
}
