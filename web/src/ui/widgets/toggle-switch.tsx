// An on/off switch: a 44 x 24 pill, primary when on, with a white knob.
import { cn } from "../../lib/cn";
import { focusRing } from "../design/recipes";

export type ToggleSwitchProps = {
  checked: boolean;
  onToggle: () => void;
  disabled?: boolean;
  label?: string;
  className?: string;
};

export function ToggleSwitch({ checked, onToggle, disabled = false, label, className }: ToggleSwitchProps) {
  return (
    <button
      type="button"
      role="switch"
      aria-checked={checked}
      aria-label={label}
      disabled={disabled}
      onClick={onToggle}
      className={cn(
        focusRing,
        "relative inline-flex h-6 w-11 shrink-0 rounded-full transition-colors disabled:cursor-not-allowed disabled:opacity-50",
        checked ? "bg-primary" : "bg-muted",
        !checked && "ring-1 ring-border ring-inset",
        className,
      )}
    >
      <span
        aria-hidden="true"
        className={cn("absolute top-1 h-4 w-4 rounded-full bg-white shadow-sm transition-[left]", checked ? "left-6" : "left-1")}
      />
    </button>
  );
}
