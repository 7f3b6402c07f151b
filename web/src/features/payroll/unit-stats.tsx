// The three stat cards of the department and team tabs: how many units,
// and which costs most and least.
import { Building2, TrendingDown, TrendingUp, Users } from "lucide-react";
import { useTranslation } from "react-i18next";

import { highestAndLowest, type PayrollUnitRollup } from "../../domains/payroll/rollups";
import { formatMoney } from "../../lib/money-format";
import { StatCard, StatGrid } from "../../ui/blocks/stat-grid";

export function UnitStats({ rows, kind, currency, tour }: { rows: readonly PayrollUnitRollup[]; kind: "departments" | "teams"; currency: string; tour: string }) {
  const { t } = useTranslation("payroll");
  const { highest, lowest } = highestAndLowest(rows);
  return (
    <StatGrid cols={3} data-tour={tour}>
      <StatCard title={t(kind)} value={rows.length} icon={kind === "departments" ? Building2 : Users} />
      <StatCard title={t("highestCost")} value={highest?.name || "—"} subtitle={highest ? formatMoney(highest.totalGross, currency) : undefined} icon={TrendingUp} />
      <StatCard title={t("lowestCost")} value={lowest?.name || "—"} subtitle={lowest ? formatMoney(lowest.totalGross, currency) : undefined} icon={TrendingDown} />
    </StatGrid>
  );
}
