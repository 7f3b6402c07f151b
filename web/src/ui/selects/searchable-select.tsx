// A single choice with a search field, for long lists (clients, projects,
// people); options may carry a second line and a group.
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { InitialsCircle } from "./field-trigger";
import { initialsOf } from "./initials";
import { GroupHeading, OptionRow } from "./list-parts";
import { OptionText, SearchPicker } from "./search-picker";
import { useSearchPanel } from "./use-search-panel";

export type SearchableOption = { value: string; label: string; sublabel?: string; group?: string };

export type SearchableSelectProps = {
  options: readonly SearchableOption[];
  value: string | null | undefined;
  onChange: (value: string | null, option: SearchableOption | null) => void;
  placeholder?: string;
  label?: string;
  required?: boolean;
  isLoading?: boolean;
  disabled?: boolean;
  className?: string;
  error?: string;
  showAvatars?: boolean;
  searchPlaceholder?: string;
};

// Options matching the search, in groups by first appearance, ungrouped last.
export function searchableGroups(options: readonly SearchableOption[], rawQuery: string) {
  const query = rawQuery.trim().toLowerCase();
  const hit = (text?: string) => (text ?? "").toLowerCase().includes(query);
  const matches = options.filter((o) => query === "" || hit(o.label) || hit(o.sublabel) || hit(o.group));
  if (!options.some((o) => o.group)) return { groups: [{ name: null, options: matches }], count: matches.length };
  const names: (string | null)[] = [];
  for (const o of matches) {
    const name = o.group || null;
    if (name !== null && !names.includes(name)) names.push(name);
  }
  if (matches.some((o) => !o.group)) names.push(null);
  return {
    groups: names.map((name) => ({ name, options: matches.filter((o) => (o.group || null) === name) })),
    count: matches.length,
  };
}

export function SearchableSelect({
  options,
  value,
  onChange,
  placeholder,
  label,
  required,
  isLoading,
  disabled,
  className,
  error,
  showAvatars = false,
  searchPlaceholder,
}: SearchableSelectProps) {
  const { t } = useTranslation("common");
  const panel = useSearchPanel();
  const chosen = options.find((o) => o.value === value) ?? null;
  const { groups, count } = searchableGroups(options, panel.query);
  const grouped = groups.length > 1 || groups[0]?.name !== null;

  return (
    <SearchPicker
      panel={panel}
      className={className}
      shown={
        <>
          {showAvatars && chosen ? <InitialsCircle text={initialsOf(chosen.label)} /> : null}
          <span className={cn("min-w-0 truncate", !chosen && "text-muted-foreground")}>{chosen?.label ?? placeholder ?? t("searchableSelectPlaceholder")}</span>
          {chosen?.sublabel ? <span className="hidden min-w-0 truncate text-xs text-muted-foreground sm:inline">{chosen.sublabel}</span> : null}
        </>
      }
      hasValue={chosen !== null}
      onClear={() => onChange(null, null)}
      label={label}
      required={required}
      isLoading={isLoading}
      disabled={disabled}
      error={error}
      count={count}
      emptyText={t("noResultsFound")}
      searchPlaceholder={searchPlaceholder}
      minBelow={120}
      cap={300}
    >
      {groups.map((group) =>
        group.options.length === 0 ? null : (
          <div key={group.name ?? "__ungrouped"} role="group" aria-label={group.name ?? undefined}>
            {grouped && group.name ? <GroupHeading count={group.options.length}>{group.name}</GroupHeading> : null}
            {group.options.map((option) => (
              <OptionRow
                key={option.value}
                chosen={option.value === value}
                onClick={() => {
                  onChange(option.value, option);
                  panel.close();
                }}
              >
                {showAvatars ? <InitialsCircle text={initialsOf(option.label)} /> : null}
                <OptionText name={option.label} detail={option.sublabel} />
              </OptionRow>
            ))}
          </div>
        ),
      )}
    </SearchPicker>
  );
}
