// The labelled controls of the company settings form: a choice and the row
// of work-day toggles.
import { useId } from "react";

import { cn } from "../../../lib/cn";
import { field, focusRing, segmentedActive, segmentedOption, segmentedTrack } from "../../../ui/design/recipes";
import type { SelectOption } from "../../../ui/selects/select";
import { SelectField } from "../../../ui/selects/select-field";

export const inputClass = (invalid: boolean) => cn(field, invalid && "border-destructive");

export type ChoiceFieldProps = {
  label: string;
  value: string;
  onChange: (value: string) => void;
  options: readonly SelectOption[];
  placeholder: string;
  error?: string;
  disabled?: boolean;
  "data-tour"?: string;
};

export function ChoiceField({ label, value, onChange, options, placeholder, error, disabled, "data-tour": dataTour }: ChoiceFieldProps) {
  return (
    <SelectField
      label={label}
      error={error}
      data-tour={dataTour}
      value={value}
      onChange={onChange}
      options={options}
      placeholder={placeholder}
      disabled={disabled}
      buttonClassName={error ? "border-destructive" : undefined}
    />
  );
}

export type DayTogglesProps = {
  label: string;
  days: readonly { value: string; label: string }[];
  chosen: readonly string[];
  onChange: (chosen: string[]) => void;
  error?: string;
};

// Each day is a button that is pressed while the day is a working day; the
// days keep their week order whatever order they were pressed in.
export function DayToggles({ label, days, chosen, onChange, error }: DayTogglesProps) {
  const labelId = useId();
  const toggle = (day: string) => {
    const next = chosen.includes(day) ? chosen.filter((d) => d !== day) : [...chosen, day];
    onChange(days.map((d) => d.value).filter((d) => next.includes(d)));
  };
  return (
    <div className="flex flex-col gap-1.5">
      <span id={labelId} className="text-sm font-medium text-foreground">
        {label}
      </span>
      <div role="group" aria-labelledby={labelId} className={cn(segmentedTrack, "w-fit flex-wrap")}>
        {days.map((day) => {
          const on = chosen.includes(day.value);
          return (
            <button
              key={day.value}
              type="button"
              aria-pressed={on}
              className={cn(segmentedOption, focusRing, "min-w-11", on && cn(segmentedActive, "text-primary"))}
              onClick={() => toggle(day.value)}
            >
              {day.label}
            </button>
          );
        })}
      </div>
      {error ? <p className="text-xs text-destructive">{error}</p> : null}
    </div>
  );
}
