// `ExpenseListToolbar`: the bar over each expense list, a search field,
// the list's filter dropdowns, its own extra actions and the add button.
// It holds nothing: the list owns the texts, values and actions.
import { Plus, type LucideIcon } from "lucide-react";
import type { ReactNode } from "react";

import { buttonPrimary } from "../../ui/design/recipes";
import { FilterBar, type FilterItem } from "../../ui/frame/filter-bar";
import { FilterSearch } from "../../ui/frame/filter-search";
import { FilterDropdown, type FilterOption } from "../../ui/selects/filter-dropdown";

export type ToolbarFilter = {
  id: string;
  label: string;
  icon?: LucideIcon;
  value: string;
  onChange: (value: string) => void;
  options: readonly FilterOption[];
  minWidth?: number;
};

export type ExpenseListToolbarProps = {
  searchValue: string;
  onSearchChange: (text: string) => void;
  searchPlaceholder?: string;
  filters?: readonly ToolbarFilter[];
  addButtonLabel?: string | undefined;
  onAdd?: (() => void) | undefined;
  addButtonDataTour?: string;
  trailingActions?: ReactNode;
};

export function ExpenseListToolbar({ searchValue, onSearchChange, searchPlaceholder = "Search...", filters = [], addButtonLabel, onAdd, addButtonDataTour, trailingActions }: ExpenseListToolbarProps) {
  const items: FilterItem[] = filters.map((f) => ({
    key: f.id,
    node: (
      <FilterDropdown value={f.value} onChange={f.onChange} options={f.options} ariaLabel={f.label} {...(f.icon ? { icon: f.icon } : {})} {...(f.minWidth ? { minWidth: f.minWidth } : {})} />
    ),
  }));
  if (trailingActions) items.push({ key: "trailing-actions", node: trailingActions, end: true });
  if (addButtonLabel && onAdd) {
    items.push({
      key: "add",
      end: true,
      node: (
        <button type="button" className={`${buttonPrimary} rounded-full whitespace-nowrap`} data-tour={addButtonDataTour} onClick={onAdd}>
          <Plus aria-hidden="true" className="h-4 w-4" />
          {addButtonLabel}
        </button>
      ),
    });
  }
  return (
    <FilterBar
      lead={<FilterSearch label={searchPlaceholder} value={searchValue} onChange={onSearchChange} />}
      items={items}
    />
  );
}
