// The table of one kind of status: custom statuses are added, edited,
// deleted and moved here, system ones only shown. Every change reports the
// whole edited list; the table itself draws only its `statuses` prop, so it
// always shows what the page holds. While `disabled` (the previous report's
// requests are still out) nothing can be changed, so no change is computed
// against a list the service has already moved past.
import { Info, Plus } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { DEFAULT_ACCENT_COLOR } from "../../../lib/palette";
import { entityId } from "../../../api/records/identity";
import type { WorkStatus } from "../../../api/records/work";
import { cn } from "../../../lib/cn";
import type { StatusEntity } from "./status-list-edits";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { buttonSecondary, focusRing } from "../../../ui/design/recipes";
import { StatusEditorRow } from "./status-editor-row";
import { addStatus, canMove, deleteStatus, editStatus, moveStatus, type StatusFormValues } from "./status-list-changes";
import { StatusRow } from "./status-row";

export type StatusListEditorProps = {
  statuses: readonly WorkStatus[];
  categories: readonly string[];
  onUpdate: (statuses: WorkStatus[]) => void;
  showCategory?: boolean;
  fixedCategory?: string;
  locked?: boolean;
  entityKind: StatusEntity;
  disabled?: boolean;
};

export function StatusListEditor({
  statuses,
  categories,
  onUpdate,
  showCategory = true,
  fixedCategory,
  locked = false,
  entityKind,
  disabled = false,
}: StatusListEditorProps) {
  const { t } = useTranslation(["projects", "common", "support"]);
  const [editingId, setEditingId] = useState<string | null>(null);
  const [adding, setAdding] = useState(false);
  const isProposal = fixedCategory === "proposal";
  const columns = 2 + (locked ? 0 : 2) + (isProposal ? 1 : 0);
  const showCategorySelect = showCategory && fixedCategory === undefined;
  const defaultCategory = fixedCategory ?? categories[0] ?? "";

  const report = (next: WorkStatus[]) => onUpdate(next);
  const saveEdit = (id: string, values: StatusFormValues) => {
    report(editStatus(statuses, id, values, new Date()));
    setEditingId(null);
  };
  const saveNew = (values: StatusFormValues) => {
    report(addStatus(statuses, values, new Date()));
    setAdding(false);
  };

  return (
    <div className="flex flex-col gap-3">
      {locked ? null : <OrderNotice />}
      <div className="overflow-x-auto rounded-md border border-border">
        <table className="w-full min-w-[480px] text-sm" aria-busy={disabled || undefined}>
          <thead className="border-b border-border bg-muted/40 text-xs font-medium text-muted-foreground">
            <tr>
              {locked ? null : <td className="w-16 px-2 py-2" />}
              <th scope="col" className="px-3 py-2 text-left">
                {t("projects:statusColHeader")}
              </th>
              {isProposal ? (
                <th scope="col" className="px-3 py-2 text-left">
                  {t("projects:flowColHeader")}
                </th>
              ) : null}
              <th scope="col" className="w-24 px-3 py-2 text-center">
                <span className="inline-flex items-center gap-1">
                  {t("projects:systemColHeader")}
                  <Tooltip content={t("projects:systemColTooltip")} variant="rich">
                    <span tabIndex={0} className={cn(focusRing, "inline-flex rounded-full")} aria-label={t("projects:systemColTooltip")}>
                      <Info aria-hidden="true" className="h-3.5 w-3.5" />
                    </span>
                  </Tooltip>
                </span>
              </th>
              {locked ? null : <th scope="col" className="w-20 px-2 py-2" />}
            </tr>
          </thead>
          <tbody>
            {statuses.length === 0 && !adding ? (
              <tr>
                <td colSpan={columns} className="px-3 py-6 text-center text-muted-foreground">
                  {t("projects:noStatusesYet")}
                </td>
              </tr>
            ) : null}
            {statuses.map((status, index) => {
              const id = entityId(status);
              if (!locked && editingId === id) {
                return (
                  <StatusEditorRow
                    key={id}
                    initial={{
                      name: status.name ?? "",
                      color: status.color ?? DEFAULT_ACCENT_COLOR,
                      category: status.category ?? defaultCategory,
                      ...(isProposal ? { requiresClientAction: Boolean(status.requires_client_action) } : {}),
                    }}
                    categories={categories}
                    showCategorySelect={showCategorySelect}
                    categoryLocked={Boolean(status.is_system)}
                    showClientAction={isProposal && !status.is_system}
                    colSpan={columns}
                    disabled={disabled}
                    onSave={(values) => saveEdit(id, values)}
                    onCancel={() => setEditingId(null)}
                  />
                );
              }
              return (
                <StatusRow
                  key={id || index}
                  status={status}
                  entityKind={entityKind}
                  locked={locked}
                  isProposal={isProposal}
                  disabled={disabled}
                  canMoveUp={canMove(statuses, index, -1)}
                  canMoveDown={canMove(statuses, index, 1)}
                  onMove={(direction) => report(moveStatus(statuses, index, direction))}
                  onEdit={() => {
                    setAdding(false);
                    setEditingId(id);
                  }}
                  onDelete={() => report(deleteStatus(statuses, id))}
                />
              );
            })}
            {!locked && adding ? (
              <StatusEditorRow
                initial={{
                  name: "",
                  color: DEFAULT_ACCENT_COLOR,
                  category: defaultCategory,
                  ...(isProposal ? { requiresClientAction: false } : {}),
                }}
                categories={categories}
                showCategorySelect={showCategorySelect}
                categoryLocked={false}
                showClientAction={isProposal}
                colSpan={columns}
                disabled={disabled}
                onSave={saveNew}
                onCancel={() => setAdding(false)}
              />
            ) : null}
          </tbody>
        </table>
      </div>
      {!locked && !adding ? (
        <div>
          <button
            type="button"
            className={buttonSecondary}
            disabled={disabled}
            onClick={() => {
              setEditingId(null);
              setAdding(true);
            }}
          >
            <Plus aria-hidden="true" className="h-4 w-4" />
            {t("projects:addStatus")}
          </button>
        </div>
      ) : null}
    </div>
  );
}

function OrderNotice() {
  const { t } = useTranslation("projects");
  return (
    <div role="note" className="rounded-md border border-border bg-muted/40 px-4 py-3 text-sm">
      <p className="font-semibold text-foreground">{t("orderNoticeTitle")}</p>
      <p className="mt-1 text-muted-foreground">{t("orderNoticeHint")}</p>
      <p className="mt-2 text-muted-foreground">{t("orderZoneIntro")}</p>
      <ul className="mt-1 list-disc pl-5 text-muted-foreground">
        <li>{t("orderZoneBeforeInProgress")}</li>
        <li>{t("orderZoneBetween")}</li>
        <li>{t("orderZoneAfterCompleted")}</li>
      </ul>
    </div>
  );
}
