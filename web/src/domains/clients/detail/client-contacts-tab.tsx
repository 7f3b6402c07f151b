// The client's contacts: the list with their primary and portal badges, and
// for editors the form that adds or edits one. A contact saved with portal
// access ticked is then invited to the client portal (or, when it already
// has access, its portal permissions are updated); a failed invitation after
// a saved contact is only a warning, the contact stays saved.
import { Mail, Pencil, Phone, Plus, Trash2 } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import {
  useCreateClientContact,
  useDeleteClientContact,
  useUpdateClientContact,
} from "../../../api/resources/clients/client-contacts";
import { useInvitePortalUser } from "../../../api/resources/clients/portal";
import { cn } from "../../../lib/cn";
import { toast } from "../../../ui/toast/toast-store";
import { buttonPrimary, card, iconButton } from "../../../ui/design/recipes";
import { hasPortalAccess, type ContactView } from "./client-view";
import { ContactForm, contactBody, draftOfContact, emptyContactDraft, inviteBody, type ContactDraft } from "./contact-form";
import type { useClientDetailData } from "./use-client-detail-data";

type Data = ReturnType<typeof useClientDetailData>;
type Editing = { contact: ContactView | null } | null;

const PORTAL_TOAST_MS = 6000;

export function ClientContactsTab({ data, editable }: { data: Data; editable: boolean }) {
  const { t } = useTranslation("clients");
  const [editing, setEditing] = useState<Editing>(null);
  const create = useCreateClientContact();
  const update = useUpdateClientContact();
  const remove = useDeleteClientContact();
  const invite = useInvitePortalUser();
  const saving = create.isPending || update.isPending || invite.isPending;
  const portalOf = (c: ContactView) => hasPortalAccess(c, data.portalUsers);

  const sendInvite = async (draft: ContactDraft) => {
    try {
      await invite.mutateAsync(inviteBody(draft, data.id));
      return true;
    } catch (error) {
      console.error("[Portal] Failed to create portal user:", error);
      return false;
    }
  };

  const save = async (draft: ContactDraft) => {
    const existing = editing?.contact ?? null;
    const body = contactBody(draft, data.id);
    try {
      if (existing) await update.mutateAsync({ id: existing.id, data: body });
      else await create.mutateAsync(body);
    } catch {
      toast.error(t("failedToSaveContactToast"));
      return;
    }
    const inviting = draft.portal && draft.email.trim() !== "";
    if (!existing) {
      if (!inviting) toast.success(t("contactAddedToast"));
      else if (await sendInvite(draft)) toast.success(t("portalAccessCreatedMessage"), t("portalAccessTitle"), PORTAL_TOAST_MS);
      else toast.warning(t("contactAddedPortalFailedToast"));
    } else if (!inviting) {
      toast.success(t("contactUpdatedToast"));
    } else if (portalOf(existing)) {
      toast.success(t((await sendInvite(draft)) ? "contactPermissionsUpdatedToast" : "contactUpdatedToast"));
    } else if (await sendInvite(draft)) {
      toast.success(t("portalAccessCreatedToast"), t("portalAccessToastTitle"), PORTAL_TOAST_MS);
    } else {
      toast.warning(t("contactUpdatedPortalFailedToast"));
    }
    void data.refetchPortal();
    setEditing(null);
  };

  const deleteContact = async (contact: ContactView) => {
    try {
      await remove.mutateAsync(contact.id);
      toast.success(t("contactDeletedToast"));
    } catch {
      toast.error(t("failedToDeleteContactToast"));
    }
  };

  return (
    <div className="flex flex-col gap-3">
      {editable && !editing ? (
        <div className="flex justify-end">
          <button type="button" className={buttonPrimary} onClick={() => setEditing({ contact: null })}>
            <Plus aria-hidden="true" className="h-4 w-4" />
            {t("addContactBtn")}
          </button>
        </div>
      ) : null}
      {editing ? (
        <ContactForm
          initial={editing.contact ? draftOfContact(editing.contact, portalOf(editing.contact)) : emptyContactDraft()}
          saving={saving}
          onSave={(draft) => void save(draft)}
          onCancel={() => setEditing(null)}
        />
      ) : null}
      {data.contacts.length === 0 && !editing ? (
        <div className="flex flex-col items-center gap-1 py-10 text-center text-sm">
          <p className="font-medium text-foreground">{t("noContactsYet")}</p>
          {editable ? <p className="text-muted-foreground">{t("addFirstContact")}</p> : null}
        </div>
      ) : (
        <ul className="grid gap-3 md:grid-cols-2">
          {data.contacts.map((c) => (
            <li key={c.id} aria-label={c.name} className={cn(card, "flex items-start gap-3 p-4")}>
              <div className="min-w-0 flex-1 text-sm">
                <p className="flex flex-wrap items-center gap-1.5 font-medium text-foreground">
                  {c.name}
                  {c.is_primary ? <Badge text={t("contactBadgePrimary")} className="bg-primary/15 text-primary" /> : null}
                  {portalOf(c) ? <Badge text={t("contactBadgePortal")} className="bg-violet-500/15 text-violet-600" /> : null}
                </p>
                {c.job_title ? <p className="text-muted-foreground">{c.job_title}</p> : null}
                {c.email ? (
                  <p className="flex items-center gap-1 text-muted-foreground">
                    <Mail aria-hidden="true" className="h-3.5 w-3.5" />
                    {c.email}
                  </p>
                ) : null}
                {c.phone ? (
                  <p className="flex items-center gap-1 text-muted-foreground">
                    <Phone aria-hidden="true" className="h-3.5 w-3.5" />
                    {c.phone}
                  </p>
                ) : null}
              </div>
              {editable ? (
                <div className="flex shrink-0 gap-1">
                  <button type="button" className={iconButton} aria-label={`${t("editBtn")}: ${c.name}`} onClick={() => setEditing({ contact: c })}>
                    <Pencil aria-hidden="true" className="h-3.5 w-3.5" />
                  </button>
                  <button
                    type="button"
                    className={cn(iconButton, "hover:text-destructive")}
                    aria-label={`${t("deleteBtn")}: ${c.name}`}
                    disabled={remove.isPending}
                    onClick={() => void deleteContact(c)}
                  >
                    <Trash2 aria-hidden="true" className="h-3.5 w-3.5" />
                  </button>
                </div>
              ) : null}
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}

function Badge({ text, className }: { text: string; className: string }) {
  return <span className={cn("rounded-md px-1.5 py-0.5 text-[10px] font-semibold uppercase", className)}>{text}</span>;
}
