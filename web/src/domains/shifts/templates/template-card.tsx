// One shift template in the templates list: its colour, name, status, times,
// net hours and break, with the actions the user may take on it.
import { Clock, Coffee, Copy, Eye, Pencil, Power, PowerOff, Trash2 } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { formatDuration } from "../../../lib/format-duration";
import { ActionsMenu, type RowAction } from "../../../ui/blocks/actions-menu";
import { buttonSecondary } from "../../../ui/design/recipes";
import { shiftColorStyle } from "../shift-colors";
import { formatTimeRange } from "../shift-time";
import type { ShiftTemplateView } from "../shift-views";
import { templateCardNetHours } from "./template-form";
import { TemplateStatusBadge } from "./template-status-badge";

export type TemplateCardProps = {
  template: ShiftTemplateView;
  canEdit: boolean;
  onView: () => void;
  onEdit: () => void;
  onDuplicate: () => void;
  onActivate: () => void;
  onAskDeactivate: () => void;
  onAskDelete: () => void;
};

const smallButton = cn(buttonSecondary, "h-8 px-2.5 text-xs");

export function TemplateCard({ template, canEdit, onView, onEdit, onDuplicate, onActivate, onAskDeactivate, onAskDelete }: TemplateCardProps) {
  const { t } = useTranslation("shifts");
  const actions: RowAction[] = [
    { label: t("duplicateBtn"), icon: Copy, onClick: onDuplicate },
    template.is_active ? { label: t("deactivateTemplate"), icon: PowerOff, onClick: onAskDeactivate } : { label: t("activateBtn"), icon: Power, onClick: onActivate },
    { label: t("deleteTemplate"), icon: Trash2, onClick: onAskDelete, variant: "danger" },
  ];
  return (
    <li data-template={template.id} className={cn("flex flex-col overflow-hidden rounded-lg border border-border bg-card", !template.is_active && "opacity-60")}>
      <div aria-hidden="true" className="h-1.5" style={{ backgroundColor: shiftColorStyle(template.color).hex }} />
      <div className="flex flex-1 flex-col gap-2 p-3">
        <div className="flex items-start justify-between gap-2">
          <div className="min-w-0">
            <h3 className="truncate font-medium">{template.name}</h3>
            {template.description ? <p className="line-clamp-2 text-xs text-muted-foreground">{template.description}</p> : null}
          </div>
          <TemplateStatusBadge active={template.is_active} />
        </div>
        <p className="flex items-center gap-1.5 text-sm text-muted-foreground">
          <Clock aria-hidden="true" className="h-3.5 w-3.5 shrink-0" />
          <span className="tabular-nums">{formatTimeRange(template.start_time, template.end_time)}</span>
          <span aria-hidden="true">·</span>
          <span data-net="" className="tabular-nums">{`${formatDuration(templateCardNetHours(template))} ${t("hNet")}`}</span>
        </p>
        {template.break_duration > 0 ? (
          <p className="flex items-center gap-1.5 text-xs text-muted-foreground">
            <Coffee aria-hidden="true" className="h-3.5 w-3.5 shrink-0" />
            {`${template.break_duration} ${t("minBreak")}`}
          </p>
        ) : null}
        <div className="mt-auto flex items-center gap-2 pt-1">
          <button type="button" className={smallButton} onClick={onView}>
            <Eye aria-hidden="true" className="h-3.5 w-3.5" />
            {t("viewTemplate")}
          </button>
          {canEdit ? (
            <>
              <button type="button" className={smallButton} onClick={onEdit}>
                <Pencil aria-hidden="true" className="h-3.5 w-3.5" />
                {t("editBtn")}
              </button>
              <ActionsMenu actions={actions} className="ml-auto" />
            </>
          ) : null}
        </div>
      </div>
    </li>
  );
}
