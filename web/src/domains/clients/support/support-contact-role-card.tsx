// `SupportContactRoleCard`: one of the client's two support roles (its
// primary support contact, its change authority), the contact who holds it,
// and, with the right to manage clients, the picker that assigns it.
import type { ReactNode } from "react";
import { useId } from "react";
import { useTranslation } from "react-i18next";

import { EditButton, SaveCancelButtons, SectionCard } from "../../../ui/sections/section-widgets";
import { Select } from "../../../ui/selects/select";
import type { ContactView } from "../detail/client-view";
import { contactInitials } from "./support-plan";

// The picker's "None"; the draft keeps it as an empty id.
const NONE = "__none__";

export type SupportContactRoleCardProps = {
  icon: ReactNode;
  roleLabel: string;
  roleDesc: string;
  contact: ContactView | null;
  editing: boolean;
  draft: string;
  setDraft: (id: string) => void;
  onEdit: () => void;
  onCancel: () => void;
  onSave: () => void;
  saving: boolean;
  contacts: readonly ContactView[];
  readOnly: boolean;
};

export function SupportContactRoleCard(props: SupportContactRoleCardProps) {
  const { icon, roleLabel, roleDesc, contact, editing, draft, setDraft, onEdit, onCancel, onSave, saving, contacts, readOnly } = props;
  const { t } = useTranslation("clients");
  const selectId = useId();
  const options = [
    { value: NONE, label: t("noneOption") },
    ...contacts.map((c) => ({ value: c.id, label: c.job_title ? `${c.name} — ${c.job_title}` : c.name })),
  ];
  return (
    <div role="group" aria-label={roleLabel} className="min-w-0">
      <SectionCard
        title={roleLabel}
        icon={icon}
        action={!readOnly && !editing ? <EditButton onClick={onEdit} label={t("editLabel")} /> : null}
        className="min-w-0"
      >
        {editing ? (
          <div className="flex flex-col gap-2">
            <label htmlFor={selectId} className="text-xs font-medium text-muted-foreground">
              {t("selectContactLabel")}
            </label>
            <Select id={selectId} aria-label={`${roleLabel}: ${t("selectContactLabel")}`} value={draft || NONE} options={options} onChange={(v) => setDraft(v === NONE ? "" : v)} />
            <SaveCancelButtons onSave={onSave} onCancel={onCancel} saving={saving} saveLabel={t("saveLabel")} cancelLabel={t("cancelBtn")} />
          </div>
        ) : (
          <div className="flex flex-col gap-2">
            <p className="text-xs text-muted-foreground">{roleDesc}</p>
            {contact ? (
              <div className="flex items-center gap-3 rounded-md border border-border bg-muted/40 px-3 py-2">
                <span aria-hidden="true" className="flex h-8 w-8 shrink-0 items-center justify-center rounded-full bg-primary/15 text-xs font-semibold text-primary">
                  {contactInitials(contact.name)}
                </span>
                <span className="flex min-w-0 flex-col">
                  <span className="truncate text-sm font-medium text-foreground">{contact.name}</span>
                  {contact.email ? <span className="truncate text-xs text-muted-foreground">{contact.email}</span> : null}
                </span>
              </div>
            ) : (
              <p className="rounded-md border border-dashed border-border px-3 py-2 text-sm text-muted-foreground italic">{t("noContactAssigned")}</p>
            )}
          </div>
        )}
      </SectionCard>
    </div>
  );
}
