// The company's leave types, grouped by category, with the dialog that adds
// and edits one and the confirmation before a delete.
import { PauseCircle } from "lucide-react";
import { useTranslation } from "react-i18next";

import { useCreateLeaveType, useDeleteLeaveType, useLeaveTypes, useUpdateLeaveType } from "../../../../api/resources/time/leave";
import { leaveTypeLabel } from "../../../../api/records/system-labels";
import { asList } from "../../../../domains/company/settings/settings-records";
import {
  groupLeaveTypes,
  leaveCategoryLabelKey,
  leaveTypeDraft,
  payTierSummary,
  type LeaveTypeDraft,
  type LeaveTypeRecord,
} from "../../../../domains/company/leave-types/leave-type-rules";
import { AutoBadge } from "../../../../ui/settings-blocks/settings-controls";
import { SettingsSection } from "../../../../ui/settings-blocks/settings-section";
import { RowActions, useMayEditSettings } from "../policy-parts";
import { RecordDeleteConfirm, useRecordListEditing } from "../record-list-editing";
import { AddRecordButton, RecordListBody } from "../record-list-section";
import { LeaveTypeDialog } from "./leave-type-dialog";

export function LeaveTypesSection() {
  const { t } = useTranslation("organization");
  const mayEdit = useMayEditSettings();
  const query = useLeaveTypes();
  const create = useCreateLeaveType();
  const update = useUpdateLeaveType();
  const remove = useDeleteLeaveType();
  const k = (key: string) => t(`leaveSettings.${key}`);
  const list = useRecordListEditing<LeaveTypeRecord, LeaveTypeDraft>({
    draftOf: leaveTypeDraft,
    create,
    update,
    remove,
    toasts: {
      created: [k("leaveTypeCreatedToast"), k("createdToastTitle")],
      updated: [k("leaveTypeUpdatedToast"), k("savedToastTitle")],
      deleted: [k("leaveTypeDeletedToast"), k("deletedToastTitle")],
      createFailed: [k("failedToCreateLeaveTypeToast"), k("errorToastTitle")],
      updateFailed: [k("failedToUpdateLeaveTypeToast"), k("errorToastTitle")],
      deleteFailed: [k("failedToDeleteLeaveTypeToast"), k("errorToastTitle")],
    },
  });
  const types = asList<LeaveTypeRecord>(query.data);

  const addButton = mayEdit ? <AddRecordButton tour="org-leave-create" onClick={() => list.open(null)} /> : null;

  return (
    <div data-tour="org-leave-types">
      <SettingsSection title={k("leaveTypes")} icon={PauseCircle} flush actions={addButton}>
        <RecordListBody query={query} skeletonRows={6} loadFailed={k("failedToLoadLeaveTypes")} isEmpty={types.length === 0} empty={k("noLeaveTypesConfigured")}>
          {groupLeaveTypes(types).map((group) => {
            const labelKey = leaveCategoryLabelKey(group.category);
            return (
              <div key={group.category} role="group" aria-label={labelKey ? k(labelKey) : group.category}>
                <h4 className="border-b border-border bg-muted/30 px-4 py-1.5 text-[11px] font-semibold tracking-wide text-muted-foreground uppercase">
                  {labelKey ? k(labelKey) : group.category}
                </h4>
                <ul className="divide-y divide-border">
                  {group.types.map((type) => (
                    <LeaveTypeRow key={type.id} type={type} mayEdit={mayEdit} onEdit={() => list.open(type)} onDelete={() => list.askDelete(type.id)} />
                  ))}
                </ul>
              </div>
            );
          })}
        </RecordListBody>
      </SettingsSection>
      {list.editing ? (
        <LeaveTypeDialog editing={Boolean(list.editing.record)} initial={list.editing.draft} saving={list.saving} onClose={list.close} onSave={list.save} />
      ) : null}
      <RecordDeleteConfirm list={list} title={k("deleteLeaveType")} description={k("deleteLeaveTypeConfirm")} />
    </div>
  );
}

type RowProps = { type: LeaveTypeRecord; mayEdit: boolean; onEdit: () => void; onDelete: () => void };

function LeaveTypeRow({ type, mayEdit, onEdit, onDelete }: RowProps) {
  const { t } = useTranslation("organization");
  const k = (key: string, options?: Record<string, unknown>) => t(`leaveSettings.${key}`, options);
  const draft = leaveTypeDraft(type);
  const title = leaveTypeLabel(draft.code, draft.name);
  const colour = typeof type.color_hex === "string" && type.color_hex ? type.color_hex : "#94a3b8";
  const facts = [
    typeof type.default_days_per_year === "number" ? k("daysPerYear", { count: type.default_days_per_year }) : null,
    draft.is_paid ? k("paid") : k("unpaid"),
    Array.isArray(type.pay_tiers) && type.pay_tiers.length > 0 ? payTierSummary(draft.pay_tiers, k("payTierDay")) : null,
    draft.is_carry_over_allowed ? k("carryOverDays", { count: draft.max_carry_over_days }) : null,
  ].filter(Boolean);
  return (
    <li className="flex items-center gap-3 px-4 py-2.5">
      <span aria-hidden="true" className="h-2.5 w-2.5 shrink-0 rounded-full" style={{ backgroundColor: colour }} />
      <div className="min-w-0 flex-1">
        <div className="flex flex-wrap items-center gap-2">
          <span className="text-sm font-medium text-foreground">{title}</span>
          {draft.code ? <span className="font-mono text-xs text-muted-foreground">{draft.code}</span> : null}
          {type.is_system_default === true ? <AutoBadge /> : null}
        </div>
        <p className="text-xs text-muted-foreground">{facts.join(" · ")}</p>
      </div>
      {mayEdit ? <RowActions name={title} onEdit={onEdit} onDelete={onDelete} /> : null}
    </li>
  );
}
