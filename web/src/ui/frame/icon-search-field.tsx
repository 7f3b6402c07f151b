// A search box inside a field's frame, the magnifier before the text, whose
// placeholder also names it for screen readers.
import { Search } from "lucide-react";

import { cn } from "../../lib/cn";
import { field } from "../design/recipes";

export type IconSearchFieldProps = { label: string; value: string; onChange: (text: string) => void; className?: string };

export function IconSearchField({ label, value, onChange, className }: IconSearchFieldProps) {
  return (
    <label className={cn(field, className)}>
      <Search aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" />
      <input
        type="search"
        value={value}
        onChange={(e) => onChange(e.target.value)}
        placeholder={label}
        aria-label={label}
        className="min-w-0 flex-1 bg-transparent outline-none placeholder:text-muted-foreground"
      />
    </label>
  );
}
