// The search and the type, period and tier filters of the awards page.
import { CalendarDays, Search, Shapes, X } from "lucide-react";
import { useTranslation } from "react-i18next";

import { AWARD_TYPES, AWARD_TYPE_ORDER, type AwardType } from "../../domains/awards/award-view";
import { RarityFilter } from "../../domains/awards/rarity/rarity-filter";
import { field, focusRing } from "../../ui/design/recipes";
import { dropdownFilterItem } from "../../ui/frame/dropdown-filter-item";
import { FilterBar } from "../../ui/frame/filter-bar";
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

function AwardsSearch({ value, onChange }: { value: string; onChange: (value: string) => void }) {
  const { t } = useTranslation(["awards", "common"]);
  const label = t("searchAwards", "Search awards…");
  return (
    <label className={`${field} max-w-[320px]`}>
      <Search aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" />
      <input
        type="text"
        aria-label={label}
        placeholder={label}
        value={value}
        onChange={(e) => onChange(e.target.value)}
        className="min-w-0 flex-1 bg-transparent outline-none"
      />
      {value !== "" ? (
        <button type="button" aria-label={t("common:clear")} className={`${focusRing} -mr-1 rounded p-0.5 text-muted-foreground hover:text-foreground`} onClick={() => onChange("")}>
          <X aria-hidden="true" className="h-3.5 w-3.5" />
        </button>
      ) : null}
    </label>
  );
}

export function AwardsFilterBar({ filters, onChange }: AwardsFilterBarProps) {
  const { t } = useTranslation("awards");
  const allTypes = t("filterAllTypes", "All types");
  const allTime = t("filterAllTime", "All time");
  return (
    <FilterBar
      data-tour="awards-filters"
      lead={<AwardsSearch value={filters.search} onChange={(search) => onChange({ ...filters, search })} />}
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
