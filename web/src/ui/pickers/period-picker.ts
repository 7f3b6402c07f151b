// What the five calendar panels share: the chosen date, the report of a new
// choice (followed by closing), and which side of today may be chosen.
import type { PickerMode } from "./calendar-math";

export type PeriodPickerProps = {
  value?: Date | null;
  onChange: (date: Date) => void;
  onClose: () => void;
  mode?: PickerMode;
  className?: string;
};
