// The search and the type, period and tier filters of the awards page.
import { CalendarDays, Shapes } from "lucide-react";
import { useTranslation } from "react-i18next";

import { AWARD_TYPES, AWARD_TYPE_ORDER, type AwardType } from "../../domains/awards/award-view";
import { RarityFilter } from "../../domains/awards/rarity/rarity-filter";
import { dropdownFilterItem } from "../../ui/frame/dropdown-filter-item";
import { FilterBar } from "../../ui/frame/filter-bar";
import { FilterSearch } from "../../ui/frame/filter-search";
import type { AwardFilters } from "./awards-filters";

export type AwardsFilterBarProps = { filters: AwardFilters; onChange: (filters: AwardFilters) => void };

const TYPE_DOTS: Readonly<Record<AwardType, string>> = {
  recognition: "var(--color-sage)",
  achievement: "var(--color-amber)",
  milestone: "var(--color-teal)",
  peer_nomination: "var(--color-plum)",
  performance: "var(--color-dusty)",
};

const PERIOD_OPTIONS = [
  { value: "all_time", key: "filterAllTime", fallback: "All time" },
  { value: "this_month", key: "filterThisMonth", fallback: "This month" },
  { value: "this_quarter", key: "filterThisQuarter", fallback: "This quarter" },
  { value: "this_year", key: "filterThisYear", fallback: "This year" },
] as const;

export function AwardsFilterBar({ filters, onChange }: AwardsFilterBarProps) {
  const { t } = useTranslation(["awards", "common"]);
  const searchLabel = t("searchAwards", "Search awards…");
  const allTypes = t("filterAllTypes", "All types");
  const allTime = t("filterAllTime", "All time");
  return (
    <FilterBar
      data-tour="awards-filters"
      lead={<FilterSearch label={searchLabel} clearLabel={t("common:clear")} value={filters.search} onChange={(search) => onChange({ ...filters, search })} />}
      items={[
        dropdownFilterItem("type", {
          ariaLabel: allTypes,
          icon: Shapes,
          value: filters.type,
          onChange: (type) => onChange({ ...filters, type }),
          options: [{ value: "all", label: allTypes }, ...AWARD_TYPE_ORDER.map((type) => ({ value: type, label: t(AWARD_TYPES[type].labelKey), dotColor: TYPE_DOTS[type] }))],
        }),
        dropdownFilterItem("period", {
          ariaLabel: allTime,
          icon: CalendarDays,
          value: filters.period,
          onChange: (period) => onChange({ ...filters, period }),
          options: PERIOD_OPTIONS.map((o) => ({ value: o.value, label: t(o.key, o.fallback) })),
        }),
        { key: "tier", node: <RarityFilter value={filters.tier} onChange={(tier) => onChange({ ...filters, tier })} /> },
      ]}
    />
  );
}
