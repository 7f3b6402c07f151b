// The search and the status and type filters of the own goals.
import { CircleDot, Shapes } from "lucide-react";
import { useTranslation } from "react-i18next";

import { FilterBar } from "../../ui/frame/filter-bar";
import { FilterSearch } from "../../ui/frame/filter-search";
import { dropdownFilterItem } from "../../ui/frame/dropdown-filter-item";

export type GoalFilters = { search: string; status: string; type: string };

export type GoalsFilterBarProps = { filters: GoalFilters; onChange: (filters: GoalFilters) => void };

const STATUS_OPTIONS = [
  { value: "active", key: "goalsPage.statusActive", dot: "var(--color-dusty)" },
  { value: "at_risk", key: "goalStatus.statusAtRisk", dot: "var(--color-amber)" },
  { value: "overdue", key: "goalStatus.statusOverdue", dot: "var(--color-terracotta)" },
  { value: "completed", key: "goalStatus.statusCompleted", dot: "var(--color-sage)" },
  { value: "failed", key: "goalStatus.statusFailed", dot: "var(--color-destructive)" },
] as const;

const TYPE_OPTIONS = [
  { value: "company", key: "goalStatus.typeCompany", dot: "var(--color-plum)" },
  { value: "department", key: "goalStatus.typeDepartment", dot: "var(--color-teal)" },
  { value: "team", key: "goalStatus.typeTeam", dot: "var(--color-dusty)" },
  { value: "individual", key: "goalStatus.typeIndividual", dot: "var(--color-sage)" },
] as const;

export function GoalsFilterBar({ filters, onChange }: GoalsFilterBarProps) {
  const { t } = useTranslation("goals");
  const allStatuses = t("goalsPage.allStatuses");
  const allTypes = t("goalsPage.allTypes");
  return (
    <FilterBar
      data-tour="goals-filters"
      lead={
        <span data-tour="goals-search" className="contents">
          <FilterSearch label={t("goalsPage.searchGoals")} value={filters.search} onChange={(search) => onChange({ ...filters, search })} />
        </span>
      }
      items={[
        dropdownFilterItem("status", {
          "data-tour": "goals-filter-status",
          ariaLabel: allStatuses,
          icon: CircleDot,
          value: filters.status,
          onChange: (status) => onChange({ ...filters, status }),
          options: [{ value: "all", label: allStatuses }, ...STATUS_OPTIONS.map((o) => ({ value: o.value, label: t(o.key), dotColor: o.dot }))],
        }),
        dropdownFilterItem("type", {
          "data-tour": "goals-filter-type",
          ariaLabel: allTypes,
          icon: Shapes,
          value: filters.type,
          onChange: (type) => onChange({ ...filters, type }),
          options: [{ value: "all", label: allTypes }, ...TYPE_OPTIONS.map((o) => ({ value: o.value, label: t(o.key), dotColor: o.dot }))],
        }),
      ]}
    />
  );
}
