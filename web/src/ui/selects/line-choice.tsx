// A single choice whose options are rich lines (a marker, a name and a
// figure at the right): a field showing the chosen line, and a floating list
// of the offered ones with a tick before the chosen one.
import { Check, ChevronDown } from "lucide-react";
import { useRef, useState, type ReactNode } from "react";

import { cn } from "../../lib/cn";
import { field } from "../design/recipes";
import { Popover } from "../pickers/popover";

export type LineChoiceProps<T> = {
  offered: readonly T[];
  chosen: T | undefined;
  keyOf: (option: T) => string;
  onChoose: (key: string) => void;
  renderLine: (option: T) => ReactNode;
  // What the field shows while nothing is chosen.
  placeholder: string;
  listLabel: string;
  testId: string;
  // Shown in the open list when nothing is offered.
  emptyText?: string;
};

export function LineChoice<T>({ offered, chosen, keyOf, onChoose, renderLine, placeholder, listLabel, testId, emptyText }: LineChoiceProps<T>) {
  const [open, setOpen] = useState(false);
  const anchor = useRef<HTMLButtonElement | null>(null);
  const chosenKey = chosen === undefined ? undefined : keyOf(chosen);
  return (
    <>
      <button ref={anchor} type="button" aria-haspopup="listbox" aria-expanded={open} data-testid={testId} className={cn(field, "flex items-center gap-2 text-left")} onClick={() => setOpen((v) => !v)}>
        {chosen !== undefined ? renderLine(chosen) : <span className="text-muted-foreground">{placeholder}</span>}
        <ChevronDown aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" />
      </button>
      <Popover open={open} onClose={() => setOpen(false)} anchorRef={anchor} className="max-h-[min(360px,calc(100vh-80px))] overflow-y-auto p-1">
        {offered.length === 0 && emptyText !== undefined ? (
          <p className="px-3 py-2 text-sm text-muted-foreground">{emptyText}</p>
        ) : (
          <ul role="listbox" aria-label={listLabel}>
            {offered.map((option) => {
              const key = keyOf(option);
              return (
                <li key={key} role="none">
                  <button
                    type="button"
                    role="option"
                    aria-selected={key === chosenKey}
                    className="flex w-full items-center gap-2 rounded px-2 py-1.5 text-left text-sm hover:bg-muted"
                    onClick={() => {
                      onChoose(key);
                      setOpen(false);
                    }}
                  >
                    <Check aria-hidden="true" className={cn("h-4 w-4 shrink-0", key === chosenKey ? "text-primary" : "invisible")} />
                    {renderLine(option)}
                  </button>
                </li>
              );
            })}
          </ul>
        )}
      </Popover>
    </>
  );
}
