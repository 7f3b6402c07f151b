// One labelled field of a company details dialog.
import type { ReactNode } from "react";

import { settingsInputStyle, settingsLabelStyle, settingsTextAreaStyle } from "../../../../ui/settings-blocks/settings-fields";

export type SettingsFieldProps = {
  label: ReactNode;
  value: string;
  onChange: (value: string) => void;
  type?: "text" | "email" | "number";
  step?: string;
  multiline?: boolean;
  disabled?: boolean;
  error?: ReactNode;
};

export function SettingsField({ label, value, onChange, type = "text", step, multiline = false, disabled = false, error }: SettingsFieldProps) {
  return (
    <label className="flex min-w-0 flex-col">
      <span className={settingsLabelStyle}>{label}</span>
      {multiline ? (
        <textarea className={settingsTextAreaStyle} value={value} disabled={disabled} onChange={(event) => onChange(event.target.value)} />
      ) : (
        <input
          className={settingsInputStyle}
          type={type}
          step={step}
          value={value}
          disabled={disabled}
          aria-invalid={error ? true : undefined}
          onChange={(event) => onChange(event.target.value)}
        />
      )}
      {error ? <span className="mt-1 text-xs text-destructive">{error}</span> : null}
    </label>
  );
}
