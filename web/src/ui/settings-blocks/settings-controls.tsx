// The small controls of the settings panels: a labelled switch, the footer
// of an edit form, and the tag of a value the system fills in. Default texts
// come from the `common` namespace.
import { AlertCircle, RefreshCw } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { buttonPrimary, buttonSecondary, focusRing } from "../design/recipes";
import { cn } from "../../lib/cn";
import { ToggleSwitch } from "../widgets/toggle-switch";

export type SettingsSwitchProps = { checked: boolean; onChange: (next: boolean) => void; label?: ReactNode; disabled?: boolean };

export function SettingsSwitch({ checked, onChange, label, disabled = false }: SettingsSwitchProps) {
  return (
    <span className="inline-flex items-center gap-2">
      <ToggleSwitch checked={checked} onToggle={() => onChange(!checked)} disabled={disabled} label={typeof label === "string" ? label : undefined} />
      {label ? (
        <span aria-hidden="true" className={cn("cursor-pointer text-sm text-foreground", disabled && "cursor-not-allowed opacity-50")} onClick={() => !disabled && onChange(!checked)}>
          {label}
        </span>
      ) : null}
    </span>
  );
}

// `inFooter` for a bar placed in a dialog's own footer, which draws the
// dividing line already.
export type SettingsSaveBarProps = { onClose: () => void; onSave: () => void; saveLabel?: ReactNode; saving?: boolean; inFooter?: boolean };

// Both buttons stay disabled while the save runs: one click, one request.
export function SettingsSaveBar({ onClose, onSave, saveLabel, saving = false, inFooter = false }: SettingsSaveBarProps) {
  const { t } = useTranslation("common");
  return (
    <div className={cn("flex items-center justify-end gap-2", !inFooter && "mt-4 border-t border-border pt-4")}>
      <button type="button" className={buttonSecondary} onClick={onClose} disabled={saving}>
        {t("cancel")}
      </button>
      <button type="button" className={buttonPrimary} onClick={onSave} disabled={saving} aria-busy={saving || undefined}>
        {saveLabel ?? t("saveChanges", "Save Changes")}
      </button>
    </div>
  );
}

export function AutoBadge() {
  const { t } = useTranslation("common");
  return (
    <span className="inline-flex items-center gap-1 rounded-full border border-border bg-muted px-2 py-0.5 text-[11px] font-medium text-muted-foreground">
      <span aria-hidden="true" className="h-1.5 w-1.5 rounded-full bg-primary" />
      {t("autoBadge", "Auto")}
    </span>
  );
}

export type SettingsSkeletonProps = { rows?: number };

export function SettingsSkeleton({ rows = 4 }: SettingsSkeletonProps) {
  return (
    <div aria-busy="true" className="flex flex-col gap-3 py-1">
      {Array.from({ length: rows }, (_, index) => (
        <div key={index} className="flex animate-pulse items-center justify-between gap-4">
          <div className="h-3 w-24 rounded-sm bg-muted" />
          <div className="h-3 w-40 rounded-sm bg-muted" />
        </div>
      ))}
    </div>
  );
}

export type SettingsErrorProps = { message: ReactNode; onRetry?: () => void };

export function SettingsError({ message, onRetry }: SettingsErrorProps) {
  const { t } = useTranslation("common");
  return (
    <div role="alert" className="flex flex-col items-center justify-center gap-2 py-6 text-center text-sm text-foreground">
      <AlertCircle aria-hidden="true" className="h-6 w-6 text-destructive" />
      <p>{message}</p>
      {onRetry ? (
        <button type="button" onClick={onRetry} className={cn(focusRing, buttonSecondary, "h-7 px-2.5 text-xs")}>
          <RefreshCw aria-hidden="true" className="h-3.5 w-3.5" />
          {t("tryAgain")}
        </button>
      ) : null}
    </div>
  );
}
