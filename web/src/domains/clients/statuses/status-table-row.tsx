// One client status in the statuses table: move arrows (invisible on a
// system status so the columns stay aligned), the swatch and name, whether
// it is a system status, and its edit and delete actions.
import { ArrowDown, ArrowUp, Check, Minus, Pencil, Trash2 } from "lucide-react";
import { useTranslation } from "react-i18next";

import { translateSystemLabel } from "../../../api/records/system-labels";
import type { WorkStatus } from "../../../api/records/work";
import { cn } from "../../../lib/cn";
import { iconButton } from "../../../ui/design/recipes";

export type StatusTableRowProps = {
  status: WorkStatus;
  onEdit: () => void;
  onDelete: () => void;
  onMoveUp?: () => void;
  onMoveDown?: () => void;
  canDelete: boolean;
  readOnly: boolean;
};

export function StatusTableRow({ status, onEdit, onDelete, onMoveUp, onMoveDown, canDelete, readOnly }: StatusTableRowProps) {
  const { t } = useTranslation("clients");
  const k = (key: string) => t(`clientStatuses.${key}`);
  const system = status.is_system === true;
  const label = translateSystemLabel(status.name ?? "", "status");
  const deleteTitle = system ? k("systemStatusCannotBeDeleted") : canDelete ? k("deleteTooltip") : k("cannotDeleteLastStatus");
  const arrow = (title: string, Icon: typeof ArrowUp, run: (() => void) | undefined) => (
    <button type="button" title={title} aria-label={`${title}: ${label}`} className={cn(iconButton, "h-7 w-7")} disabled={!run} onClick={run}>
      <Icon className="h-3.5 w-3.5" aria-hidden="true" />
    </button>
  );
  return (
    <tr className="group border-b border-border last:border-b-0" data-status-id={status._id ?? status.id}>
      {readOnly ? null : (
        <td className="w-[72px] px-3 py-2">
          <div className={cn("flex gap-1", system && "invisible")}>
            {arrow(k("dialogMoveUpTitle"), ArrowUp, onMoveUp)}
            {arrow(k("dialogMoveDownTitle"), ArrowDown, onMoveDown)}
          </div>
        </td>
      )}
      <td className="max-w-0 px-3 py-2">
        <div className="flex min-w-0 items-center gap-2">
          <span aria-hidden="true" className="h-3 w-3 shrink-0 rounded-full" style={{ backgroundColor: status.color ?? "#8A8A82" }} />
          <span className="truncate text-sm text-foreground">{label}</span>
        </div>
      </td>
      <td className="w-[96px] px-3 py-2 text-center">
        <span role="img" className="inline-flex" title={k(system ? "systemBadge" : "customBadge")} aria-label={k(system ? "systemBadge" : "customBadge")}>
          {system ? <Check className="h-4 w-4 text-primary" aria-hidden="true" /> : <Minus className="h-4 w-4 text-muted-foreground" aria-hidden="true" />}
        </span>
      </td>
      {readOnly ? null : (
        <td className="w-[96px] px-3 py-2">
          <div className="flex justify-end gap-1 opacity-0 transition-opacity focus-within:opacity-100 group-hover:opacity-100">
            <button
              type="button"
              className={cn(iconButton, "h-7 w-7")}
              title={system ? k("systemStatusCannotBeEdited") : k("dialogEditTitle")}
              aria-label={`${k("dialogEditTitle")}: ${label}`}
              disabled={system}
              onClick={onEdit}
            >
              <Pencil className="h-3.5 w-3.5" aria-hidden="true" />
            </button>
            <button
              type="button"
              className={cn(iconButton, "h-7 w-7 hover:text-destructive")}
              title={deleteTitle}
              aria-label={`${k("deleteTooltip")}: ${label}`}
              disabled={system || !canDelete}
              onClick={onDelete}
            >
              <Trash2 className="h-3.5 w-3.5" aria-hidden="true" />
            </button>
          </div>
        </td>
      )}
    </tr>
  );
}
