// The search box that leads a page's filter bar.
import { Search } from "lucide-react";

import { field } from "../design/recipes";

export type FilterSearchProps = { label: string; value: string; onChange: (text: string) => void };

export function FilterSearch({ label, value, onChange }: FilterSearchProps) {
  return (
    <label className={`${field} max-w-[320px]`}>
      <Search aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" />
      <input
        type="search"
        aria-label={label}
        placeholder={label}
        value={value}
        onChange={(e) => onChange(e.target.value)}
        className="min-w-0 flex-1 bg-transparent outline-none"
      />
    </label>
  );
}
