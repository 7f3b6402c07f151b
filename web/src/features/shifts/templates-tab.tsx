// The templates tab: the list of shift templates, and the editor and the
// details dialog it opens. The changes themselves are the page's.
import { useState } from "react";

import type { ShiftTemplateView } from "../../domains/shifts/shift-views";
import { ShiftTemplateDetails } from "../../domains/shifts/templates/template-details";
import { ShiftTemplateEditor } from "../../domains/shifts/templates/template-editor";
import { ShiftTemplatesList } from "../../domains/shifts/templates/templates-list";
import { useTemplateChanges } from "./use-template-changes";

export type TemplatesTabProps = {
  templates: readonly ShiftTemplateView[];
  canEdit: boolean;
  blockedReason: string | null;
  search: string;
  onSearch: (search: string) => void;
  onShownChange: (templates: ShiftTemplateView[]) => void;
};

type Open = { kind: "none" } | { kind: "editor"; template: ShiftTemplateView | null } | { kind: "details"; template: ShiftTemplateView };

export function TemplatesTab({ templates, canEdit, blockedReason, search, onSearch, onShownChange }: TemplatesTabProps) {
  const [open, setOpen] = useState<Open>({ kind: "none" });
  const changes = useTemplateChanges();
  const close = () => setOpen({ kind: "none" });
  const edit = (template: ShiftTemplateView) => setOpen({ kind: "editor", template });

  return (
    <>
      <ShiftTemplatesList
        templates={templates}
        search={search}
        onSearch={onSearch}
        canEdit={canEdit}
        readinessBlockedReason={blockedReason}
        onFilteredDataChange={onShownChange}
        onCreate={() => setOpen({ kind: "editor", template: null })}
        onView={(template) => setOpen({ kind: "details", template })}
        onEdit={edit}
        onDuplicate={changes.duplicate}
        onToggleActive={changes.setActive}
        onDelete={changes.remove}
      />
      {open.kind === "editor" ? <ShiftTemplateEditor template={open.template} onClose={close} onSave={changes.save} /> : null}
      {open.kind === "details" ? <ShiftTemplateDetails template={open.template} canEdit={canEdit} onClose={close} onEdit={edit} /> : null}
    </>
  );
}
