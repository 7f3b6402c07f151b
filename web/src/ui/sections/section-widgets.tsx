// The furniture of an editable section on the project, team and client
// pages: a titled card, the small Edit button that opens a section for
// editing, and the Cancel and Save pair that closes it again.
import { Check, Loader2, Pencil } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { buttonPrimary, buttonSecondary, card, focusRing } from "../design/recipes";

export const FIELD_LABEL_CLASS = "mb-1 block text-[11px] font-semibold tracking-wide text-muted-foreground uppercase";
export const FIELD_HEIGHT_CLASS = "h-9";
export const FIELD_INPUT_CLASS = `${FIELD_HEIGHT_CLASS} w-full rounded-md border border-input bg-background px-3 text-sm text-foreground outline-none focus:ring-2 focus:ring-primary/50 disabled:cursor-not-allowed disabled:opacity-50`;

export type SectionCardProps = {
  title: ReactNode;
  icon?: ReactNode;
  action?: ReactNode;
  children?: ReactNode;
  className?: string;
};

export function SectionCard({ title, icon, action, children, className }: SectionCardProps) {
  return (
    <section className={cn(card, "flex flex-col", className)}>
      <header className="flex items-center gap-2 border-b border-border px-4 py-3">
        {icon ? <span className="flex shrink-0 text-muted-foreground [&_svg]:h-4 [&_svg]:w-4">{icon}</span> : null}
        <h3 className="min-w-0 flex-1 truncate text-sm font-semibold text-foreground">{title}</h3>
        {action ? <div className="flex shrink-0 items-center gap-2">{action}</div> : null}
      </header>
      <div className="px-4 py-3">{children}</div>
    </section>
  );
}

export type EditButtonProps = { onClick: () => void; label?: ReactNode; className?: string };

export function EditButton({ onClick, label, className }: EditButtonProps) {
  const { t } = useTranslation("common");
  return (
    <button
      type="button"
      onClick={onClick}
      className={cn(
        focusRing,
        "inline-flex h-7 items-center gap-1.5 rounded-md border border-border bg-card px-2.5 text-xs font-medium text-muted-foreground transition-colors hover:bg-muted hover:text-foreground",
        className,
      )}
    >
      <Pencil aria-hidden="true" className="h-3.5 w-3.5" />
      {label ?? t("edit")}
    </button>
  );
}

export type SaveCancelButtonsProps = {
  onSave: () => void;
  onCancel: () => void;
  saving?: boolean;
  saveLabel?: ReactNode;
  cancelLabel?: ReactNode;
  className?: string;
};

// Both buttons stay disabled while a save runs, so a second click cannot
// send the same write again.
export function SaveCancelButtons({ onSave, onCancel, saving = false, saveLabel, cancelLabel, className }: SaveCancelButtonsProps) {
  const { t } = useTranslation("common");
  return (
    <div className={cn("flex items-center justify-end gap-2", className)}>
      <button type="button" className={buttonSecondary} onClick={onCancel} disabled={saving}>
        {cancelLabel ?? t("cancel")}
      </button>
      <button type="button" className={buttonPrimary} onClick={onSave} disabled={saving} aria-busy={saving || undefined}>
        {saving ? (
          <Loader2 aria-hidden="true" className="h-4 w-4 animate-spin" data-testid="save-spinner" />
        ) : (
          <Check aria-hidden="true" className="h-4 w-4" />
        )}
        {saveLabel ?? t("save")}
      </button>
    </div>
  );
}
