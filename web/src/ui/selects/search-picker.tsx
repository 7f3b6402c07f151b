// The searchable pickers' one shape: the field trigger showing the choice,
// and, while open, the search list with its empty row above the options.
// `OptionText` is an option's name (with any tags beside it) over its
// second line.
import type { ReactNode } from "react";

import { cn } from "../../lib/cn";
import { FieldTrigger } from "./field-trigger";
import { EmptyRow } from "./list-parts";
import { SearchListPanel } from "./search-list-panel";
import type { useSearchPanel } from "./use-search-panel";

export type SearchPickerProps = {
  panel: ReturnType<typeof useSearchPanel>;
  // What the closed field shows: the choice or the placeholder.
  shown: ReactNode;
  hasValue: boolean;
  onClear?: () => void;
  label?: string;
  required?: boolean;
  isLoading?: boolean;
  disabled?: boolean;
  error?: string;
  className?: string;
  count: number;
  // Shown when nothing matches; `null` leaves the list to say so itself.
  emptyText: string | null;
  searchPlaceholder?: string;
  minBelow: number;
  cap: number;
  slack?: number;
  // Rows above the empty row, such as a "none" choice.
  leading?: ReactNode;
  children: ReactNode;
};

export function SearchPicker(props: SearchPickerProps) {
  const { panel } = props;
  return (
    <div className={cn("relative", props.className)}>
      <FieldTrigger
        triggerRef={panel.triggerRef}
        open={panel.open}
        onToggle={panel.toggle}
        onClear={props.onClear}
        hasValue={props.hasValue}
        label={props.label}
        required={props.required}
        isLoading={props.isLoading}
        disabled={props.disabled}
        error={props.error}
      >
        {props.shown}
      </FieldTrigger>
      {panel.open ? (
        <SearchListPanel
          panel={panel}
          label={props.label}
          count={props.count}
          searchPlaceholder={props.searchPlaceholder}
          minBelow={props.minBelow}
          cap={props.cap}
          slack={props.slack}
        >
          {props.leading}
          {props.count === 0 && props.emptyText !== null ? <EmptyRow>{props.emptyText}</EmptyRow> : null}
          {props.children}
        </SearchListPanel>
      ) : null}
    </div>
  );
}

export function OptionText({ name, tags, detail }: { name: ReactNode; tags?: ReactNode; detail?: ReactNode }) {
  return (
    <span className="min-w-0 flex-1">
      <span className="flex items-center gap-1.5">
        <span className="truncate">{name}</span>
        {tags}
      </span>
      {detail ? <span className="block truncate text-xs text-muted-foreground">{detail}</span> : null}
    </span>
  );
}
