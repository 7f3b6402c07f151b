// A filter bar's item that is one dropdown: the key the bar lays it out by
// and the dropdown it shows.
import { FilterDropdown, type FilterDropdownProps } from "../selects/filter-dropdown";
import type { FilterItem } from "./filter-bar";

export function dropdownFilterItem(key: string, props: FilterDropdownProps): FilterItem {
  return { key, node: <FilterDropdown {...props} /> };
}
