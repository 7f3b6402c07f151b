// A choice of one among a few values as a segmented row of radio buttons,
// each with an optional icon before its label.
import type { LucideIcon } from "lucide-react";
import type { ReactNode } from "react";

import { cn } from "../../lib/cn";
import { segmentedActive, segmentedOption, segmentedTrack } from "../design/recipes";

export type RadioSegment<T extends string> = { value: T; label: ReactNode; icon?: LucideIcon };

export type RadioSegmentsProps<T extends string> = {
  options: readonly RadioSegment<T>[];
  value: T;
  onChange: (value: T) => void;
  ariaLabel: string;
  className?: string;
  optionClassName?: string;
  "data-tour"?: string;
};

export function RadioSegments<T extends string>({ options, value, onChange, ariaLabel, className, optionClassName, "data-tour": dataTour }: RadioSegmentsProps<T>) {
  return (
    <div role="radiogroup" aria-label={ariaLabel} className={cn(segmentedTrack, className)} data-tour={dataTour}>
      {options.map(({ value: option, label, icon: Icon }) => (
        <button
          key={option}
          type="button"
          role="radio"
          aria-checked={value === option}
          className={cn(segmentedOption, optionClassName, value === option && segmentedActive)}
          onClick={() => onChange(option)}
        >
          {Icon ? <Icon aria-hidden="true" className="h-3.5 w-3.5" /> : null}
          {label}
        </button>
      ))}
    </div>
  );
}
