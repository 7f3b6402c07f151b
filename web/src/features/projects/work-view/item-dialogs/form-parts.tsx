// Small pieces the create dialogs of the work view share: a field caption
// (with a red asterisk when required), warning and hint lines, and the
// status field, which is a choice of the tenant's statuses or, when the
// tenant has none, a free name.
import type { ReactNode } from "react";

import { translateSystemLabel, type SystemLabelGroup } from "../../../../api/records/system-labels";
import { entityId } from "../../../../api/records/identity";
import type { WorkStatus } from "../../../../api/records/work";
import { field } from "../../../../ui/design/recipes";
import { FieldLabel } from "../../../../ui/selects/labelled-field";
import { Select } from "../../../../ui/selects/select";

export const FieldCaption = FieldLabel;

export function WarningLine({ children }: { children: ReactNode }) {
  return (
    <p role="status" className="text-[11px] text-amber">
      {children}
    </p>
  );
}

export function HintLine({ children }: { children: ReactNode }) {
  return <p className="text-[10px] text-muted-foreground">{children}</p>;
}

export function ErrorLine({ children }: { children: ReactNode }) {
  return (
    <p role="alert" className="text-xs text-destructive">
      {children}
    </p>
  );
}

export type StatusFieldProps = {
  id: string;
  statuses: readonly WorkStatus[];
  group: SystemLabelGroup;
  statusId: string;
  statusName: string;
  namePlaceholder: string;
  selectPlaceholder: string;
  onChange: (next: { status_id?: string; status_name?: string }) => void;
};

export function StatusField({ id, statuses, group, statusId, statusName, namePlaceholder, selectPlaceholder, onChange }: StatusFieldProps) {
  if (statuses.length === 0) {
    return (
      <input id={id} className={field} placeholder={namePlaceholder} value={statusName} onChange={(e) => onChange({ status_name: e.target.value })} />
    );
  }
  return (
    <Select
      id={id}
      value={statusId}
      onChange={(value) => onChange({ status_id: value })}
      placeholder={selectPlaceholder}
      options={statuses.map((s) => ({ value: entityId(s), label: translateSystemLabel(s.name, group), dotColor: s.color || undefined }))}
    />
  );
}
