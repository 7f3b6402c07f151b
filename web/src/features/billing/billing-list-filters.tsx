// The filter bar over each billing tab's table: the search box first, the
// tab's own dropdowns, the client filter, a way back to no filters while
// any is set, the count of the rows shown, and the tab's buttons at the end.
import { useTranslation } from "react-i18next";

import { ClientFilter, type ClientFilterProps } from "../../domains/clients/selects/client-filter";
import { FilterBar, type FilterItem } from "../../ui/frame/filter-bar";
import { FilterSearch } from "../../ui/frame/filter-search";

export type BillingListFiltersProps = {
  "data-tour"?: string;
  searchLabel: string;
  search: string;
  onSearch: (search: string) => void;
  dropdowns: readonly FilterItem[];
  client: string;
  onClient: (client: string) => void;
  extraClients: ClientFilterProps["extraClients"];
  filtered: boolean;
  onClear: () => void;
  countText: string;
  actions: readonly FilterItem[];
};

export function BillingListFilters({ searchLabel, search, onSearch, dropdowns, client, onClient, extraClients, filtered, onClear, countText, actions, "data-tour": tour }: BillingListFiltersProps) {
  const { t } = useTranslation("billing");
  return (
    <div className="@container/filters">
      <FilterBar
        data-tour={tour}
        leadMinWidth={180}
        lead={<FilterSearch label={searchLabel} value={search} onChange={onSearch} />}
        items={[
          ...dropdowns,
          { key: "client", node: <ClientFilter value={client} onChange={onClient} allLabel={t("allClients")} extraClients={extraClients} /> },
          ...(filtered
            ? [{ key: "clear", node: <button type="button" className="text-sm text-primary hover:underline" onClick={onClear}>{t("clearFilters")}</button> }]
            : []),
          { key: "count", node: <span className="text-sm whitespace-nowrap text-muted-foreground">{countText}</span> },
          ...actions,
        ]}
      />
    </div>
  );
}
