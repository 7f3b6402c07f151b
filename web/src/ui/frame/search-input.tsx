// A search box with the magnifier drawn inside the field's left edge; its
// placeholder also names it for screen readers. The caller sizes it.
import { Search } from "lucide-react";

import { cn } from "../../lib/cn";
import { field } from "../design/recipes";

export type SearchInputProps = { label: string; value: string; onChange: (text: string) => void; className?: string };

export function SearchInput({ label, value, onChange, className }: SearchInputProps) {
  return (
    <label className={cn("relative", className)}>
      <Search aria-hidden="true" className="pointer-events-none absolute top-1/2 left-2.5 h-4 w-4 -translate-y-1/2 text-muted-foreground" />
      <input type="search" className={cn(field, "pl-8")} value={value} placeholder={label} aria-label={label} onChange={(e) => onChange(e.target.value)} />
    </label>
  );
}
