// The clients filter bar: the search box, and in the list view the status
// and tier filters, each option with its colour dot.
import { Layers, Tag } from "lucide-react";
import { useTranslation } from "react-i18next";

import { translateSystemLabel } from "../../api/records/system-labels";
import type { ClientStatusConfig, ClientTierConfig } from "../../domains/clients/summary/client-configs";
import { configKey } from "../../domains/clients/summary/client-configs";
import { dropdownFilterItem } from "../../ui/frame/dropdown-filter-item";
import { FilterBar } from "../../ui/frame/filter-bar";
import { FilterSearch } from "../../ui/frame/filter-search";
import { ALL, type ClientFilters } from "./clients-view";

export type ClientsFilterBarProps = {
  filters: ClientFilters;
  onChange: (filters: ClientFilters) => void;
  statuses: readonly ClientStatusConfig[];
  tiers: readonly ClientTierConfig[];
  showSelects: boolean;
};

export function ClientsFilterBar({ filters, onChange, statuses, tiers, showSelects }: ClientsFilterBarProps) {
  const { t } = useTranslation("clients");
  const k = (key: string) => t(`clientsPage.${key}`);
  const selects = showSelects
    ? [
        dropdownFilterItem("status", {
          ariaLabel: k("allStatuses"),
          icon: Layers,
          value: filters.status,
          onChange: (status) => onChange({ ...filters, status }),
          options: [
            { value: ALL, label: k("allStatuses") },
            ...statuses.map((s) => ({ value: configKey(s.name), label: translateSystemLabel(s.name, "status"), dotColor: s.color })),
          ],
        }),
        dropdownFilterItem("tier", {
          ariaLabel: k("allTiers"),
          icon: Tag,
          value: filters.tier,
          onChange: (tier) => onChange({ ...filters, tier }),
          options: [{ value: ALL, label: k("allTiers") }, ...tiers.map((s) => ({ value: configKey(s.name), label: s.name, dotColor: s.color }))],
        }),
      ]
    : [];
  return (
    <FilterBar
      data-tour="clients-filters"
      lead={<FilterSearch label={k("searchClients")} value={filters.search} onChange={(search) => onChange({ ...filters, search })} />}
      items={selects}
    />
  );
}
