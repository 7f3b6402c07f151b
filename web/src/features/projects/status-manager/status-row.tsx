// One shown status in a status table: move arrows (custom statuses only),
// colour dot and label, who acts on a proposal status, the system mark, and
// the edit and delete buttons that show while the pointer is over the row.
import { ArrowDown, ArrowUp, Check, Minus, Pencil, Trash2 } from "lucide-react";
import { useTranslation } from "react-i18next";

import type { WorkStatus } from "../../../api/records/work";
import { cn } from "../../../lib/cn";
import type { StatusEntity } from "./status-list-edits";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { focusRing } from "../../../ui/design/recipes";
import { statusLabel } from "./status-texts";

const rowButton = cn(
  focusRing,
  "inline-flex h-7 w-7 items-center justify-center rounded-md text-muted-foreground transition-colors hover:bg-muted hover:text-foreground disabled:cursor-not-allowed disabled:opacity-40 disabled:hover:bg-transparent",
);

export type StatusRowProps = {
  status: WorkStatus;
  entityKind: StatusEntity;
  locked: boolean;
  isProposal: boolean;
  disabled: boolean;
  canMoveUp: boolean;
  canMoveDown: boolean;
  onMove: (direction: -1 | 1) => void;
  onEdit: () => void;
  onDelete: () => void;
};

export function StatusRow({ status, entityKind, locked, isProposal, disabled, canMoveUp, canMoveDown, onMove, onEdit, onDelete }: StatusRowProps) {
  const { t } = useTranslation(["projects", "common", "support"]);
  const system = Boolean(status.is_system);
  const label = statusLabel(status, entityKind, t);
  return (
    <tr className="group border-b border-border last:border-b-0 hover:bg-muted/30">
      {locked ? null : (
        <td className="px-2 py-2">
          <div className={cn("flex items-center gap-0.5", system && "invisible")}>
            <Tooltip content={t("support:dialogMoveUpTitle")}>
              <button type="button" className={rowButton} aria-label={t("support:dialogMoveUpTitle")} disabled={disabled || !canMoveUp} onClick={() => onMove(-1)}>
                <ArrowUp aria-hidden="true" className="h-4 w-4" />
              </button>
            </Tooltip>
            <Tooltip content={t("support:dialogMoveDownTitle")}>
              <button type="button" className={rowButton} aria-label={t("support:dialogMoveDownTitle")} disabled={disabled || !canMoveDown} onClick={() => onMove(1)}>
                <ArrowDown aria-hidden="true" className="h-4 w-4" />
              </button>
            </Tooltip>
          </div>
        </td>
      )}
      <td className="px-3 py-2">
        <span className="inline-flex min-w-0 items-center gap-2">
          <span aria-hidden="true" className="h-4 w-4 shrink-0 rounded-full" style={{ backgroundColor: status.color }} />
          <span className="truncate font-medium text-foreground">{label}</span>
        </span>
      </td>
      {isProposal ? (
        <td className="px-3 py-2">
          {status.requires_client_action ? (
            <Tooltip content={t("projects:flowClientActionHint")} variant="rich">
              <span className="inline-flex items-center rounded-md border border-amber-500/40 bg-amber-500/15 px-2 py-0.5 text-xs font-semibold text-amber-700 dark:text-amber-300">
                {t("projects:clientAction")}
              </span>
            </Tooltip>
          ) : (
            <Tooltip content={t("projects:flowTeamHint")} variant="rich">
              <span className="inline-flex items-center rounded-md border border-border bg-muted px-2 py-0.5 text-xs font-semibold text-muted-foreground">
                {t("projects:teamBadge")}
              </span>
            </Tooltip>
          )}
        </td>
      ) : null}
      <td className="px-3 py-2 text-center">
        <Tooltip content={system ? t("projects:systemBadge") : t("projects:customBadge")}>
          {system ? (
            <Check aria-label={t("projects:systemBadge")} className="h-4 w-4 text-foreground" strokeWidth={3} />
          ) : (
            <Minus aria-label={t("projects:customBadge")} className="h-4 w-4 text-muted-foreground/50" />
          )}
        </Tooltip>
      </td>
      {locked ? null : (
        <td className="px-2 py-2">
          <div className="flex items-center justify-end gap-0.5 opacity-0 transition-opacity group-hover:opacity-100 focus-within:opacity-100">
            <Tooltip content={system ? t("projects:systemStatusCannotBeEdited") : t("common:edit")}>
              <button
                type="button"
                className={rowButton}
                aria-label={system ? t("projects:systemStatusCannotBeEdited") : t("common:edit")}
                disabled={disabled || system}
                onClick={onEdit}
              >
                <Pencil aria-hidden="true" className="h-4 w-4" />
              </button>
            </Tooltip>
            <Tooltip content={system ? t("projects:systemStatusCannotBeDeleted") : t("common:delete")}>
              <button
                type="button"
                className={cn(rowButton, "hover:text-destructive")}
                aria-label={system ? t("projects:systemStatusCannotBeDeleted") : t("common:delete")}
                disabled={disabled || system}
                onClick={onDelete}
              >
                <Trash2 aria-hidden="true" className="h-4 w-4" />
              </button>
            </Tooltip>
          </div>
        </td>
      )}
    </tr>
  );
}
