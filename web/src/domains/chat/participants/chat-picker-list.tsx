// `ChatPickerList`: a searchable list of people to pick one of, or to tick
// several of. Contacts show in amber.
import { Check } from "lucide-react";
import { useState } from "react";

import { cn } from "../../../lib/cn";
import { field, focusRing } from "../../../ui/design/recipes";
import { chatInitials } from "../chat-names";
import { pickerMatches, type PickerItem } from "../picker-items";

export type ChatPickerListProps = {
  items: readonly PickerItem[];
  isLoading?: boolean;
  emptyLabel: string;
  searchPlaceholder: string;
  selected?: ReadonlySet<string>;
  onToggle?: (id: string) => void;
  onPick?: (id: string) => void;
  disabled?: boolean;
};

export function ChatPickerList({ items, isLoading, emptyLabel, searchPlaceholder, selected, onToggle, onPick, disabled }: ChatPickerListProps) {
  const [search, setSearch] = useState("");
  const shown = items.filter((item) => pickerMatches(item, search));
  return (
    <div className="flex flex-col gap-2">
      <input className={cn(field, "h-9")} value={search} placeholder={searchPlaceholder} aria-label={searchPlaceholder} onChange={(e) => setSearch(e.target.value)} />
      <ul className={cn("max-h-52 overflow-y-auto rounded-md border border-border", disabled && "opacity-60")}>
        {isLoading ? (
          [0, 1].map((i) => <li key={i} className="m-2 h-9 animate-pulse rounded bg-muted" />)
        ) : shown.length === 0 ? (
          <li className="px-3 py-3 text-sm text-muted-foreground">{emptyLabel}</li>
        ) : (
          shown.map((item) => {
            const ticked = selected?.has(item.id) ?? false;
            return (
              <li key={item.id}>
                <button
                  type="button"
                  disabled={disabled}
                  aria-pressed={selected ? ticked : undefined}
                  className={cn(focusRing, "flex w-full items-center gap-3 px-3 py-2 text-left hover:bg-muted", ticked && "bg-primary/10")}
                  onClick={() => (onPick ? onPick(item.id) : onToggle?.(item.id))}
                >
                  <span className={cn("flex h-8 w-8 shrink-0 items-center justify-center rounded-full text-xs font-semibold", item.tone === "contact" ? "bg-amber-100 text-amber-800" : "bg-muted text-foreground")}>
                    {chatInitials(item.name)}
                  </span>
                  <span className="flex min-w-0 flex-1 flex-col">
                    <span className="truncate text-sm text-foreground">{item.name}</span>
                    {item.sub ? <span className="truncate text-xs text-muted-foreground">{item.sub}</span> : null}
                  </span>
                  {selected ? (
                    <span className={cn("flex h-4 w-4 items-center justify-center rounded border", ticked ? "border-primary bg-primary text-primary-foreground" : "border-border")}>
                      {ticked ? <Check className="h-3 w-3" /> : null}
                    </span>
                  ) : null}
                </button>
              </li>
            );
          })
        )}
      </ul>
    </div>
  );
}
