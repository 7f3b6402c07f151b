// The search box that leads a page's filter bar. With `clearLabel` it holds
// its own clear button while it has text, and is then a plain text field, so
// that the browser's own clear mark does not stand beside it.
import { Search, X } from "lucide-react";

import { field, focusRing } from "../design/recipes";

export type FilterSearchProps = { label: string; value: string; onChange: (text: string) => void; clearLabel?: string };

export function FilterSearch({ label, value, onChange, clearLabel }: FilterSearchProps) {
  return (
    <label className={`${field} max-w-[320px]`}>
      <Search aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" />
      <input
        type={clearLabel ? "text" : "search"}
        aria-label={label}
        placeholder={label}
        value={value}
        onChange={(e) => onChange(e.target.value)}
        className="min-w-0 flex-1 bg-transparent outline-none"
      />
      {clearLabel && value !== "" ? (
        <button type="button" aria-label={clearLabel} className={`${focusRing} -mr-1 rounded p-0.5 text-muted-foreground hover:text-foreground`} onClick={() => onChange("")}>
          <X aria-hidden="true" className="h-3.5 w-3.5" />
        </button>
      ) : null}
    </label>
  );
}
