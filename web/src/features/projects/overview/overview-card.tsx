// One card of the overview: a title, an optional header action, and for an
// editable card its Edit button, or Cancel and Save while it is edited.
import { Pencil } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { buttonPrimary, buttonSecondary, card } from "../../../ui/design/recipes";
import { cn } from "../../../lib/cn";

export type OverviewCardProps = {
  title: ReactNode;
  children: ReactNode;
  action?: ReactNode;
  editing?: boolean;
  readOnly?: boolean;
  busy?: boolean;
  onEdit?: () => void;
  onCancel?: () => void;
  onSave?: () => void;
  className?: string;
};

export function OverviewCard({ title, children, action, editing = false, readOnly = true, busy = false, onEdit, onCancel, onSave, className }: OverviewCardProps) {
  const { t } = useTranslation(["projects", "common"]);
  const editable = !readOnly && onEdit !== undefined;
  return (
    <section className={cn(card, "flex min-w-0 flex-col p-4", className)}>
      <header className="mb-3 flex min-h-8 items-center gap-2">
        <h3 className="min-w-0 flex-1 truncate text-sm font-semibold text-foreground">{title}</h3>
        {action}
        {editable && !editing ? (
          <button type="button" className={cn(buttonSecondary, "h-7 px-2 text-xs")} onClick={onEdit}>
            <Pencil aria-hidden="true" className="h-3.5 w-3.5" />
            {t("editProjectBtn")}
          </button>
        ) : null}
        {editable && editing ? (
          <>
            <button type="button" className={cn(buttonSecondary, "h-7 px-2 text-xs")} disabled={busy} onClick={onCancel}>
              {t("common:cancel")}
            </button>
            <button type="button" className={cn(buttonPrimary, "h-7 px-2 text-xs")} disabled={busy} onClick={onSave}>
              {t("common:save")}
            </button>
          </>
        ) : null}
      </header>
      {children}
    </section>
  );
}
