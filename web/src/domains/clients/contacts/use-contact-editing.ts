// What the contacts tab does: the draft of the contact being added or
// edited, its save (the contact first, then the portal invitation), the
// credentials to hand over once, the delete behind its question and the
// two-factor reset behind the platform's own question. A second click while
// a request runs sends nothing.
import { useQueryClient } from "@tanstack/react-query";
import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { serviceWords } from "../../../api/api-error";
import {
  clientContactKeys,
  useCreateClientContact,
  useDeleteClientContact,
  useUpdateClientContact,
} from "../../../api/resources/clients/client-contacts";
import { portalAccessApi, portalAccessKeys, useResetPortalTwoFactor } from "../../../api/resources/clients/portal";
import { confirmOnPlatform } from "../../../native/platform-confirm";
import { toast } from "../../../ui/toast/toast-store";
import type { ContactView } from "../detail/client-view";
import { portalUserOf, type PortalUser } from "./contact-list";
import { contactCreateBody, contactRequiredMissing, contactUpdateBody, inviteBody, inviteOutcome, wantsPortalStep } from "./contact-requests";
import type { PortalCredentials } from "./portal-credentials-dialog";
import { emptyContactForm, formOfContact, type ContactFormState } from "./portal-permissions";

const INVITE_TOAST_MS = 6000;

export function useContactEditing(clientId: string, portalUsers: readonly PortalUser[]) {
  const { t } = useTranslation("clients");
  const queryClient = useQueryClient();
  const create = useCreateClientContact();
  const update = useUpdateClientContact();
  const remove = useDeleteClientContact();
  const reset = useResetPortalTwoFactor();
  const [editingId, setEditingId] = useState<string | null>(null);
  const [adding, setAdding] = useState(false);
  const [form, setForm] = useState<ContactFormState>(emptyContactForm);
  const [saving, setSaving] = useState(false);
  const [creds, setCreds] = useState<PortalCredentials | null>(null);
  const [deleting, setDeleting] = useState<ContactView | null>(null);
  const busy = useRef({ saving: false, resetting: false });
  const portalUserExists = (email: string) => portalUserOf(email, portalUsers) !== undefined;

  const close = () => {
    setForm(emptyContactForm());
    setEditingId(null);
    setAdding(false);
  };
  const startAdd = () => {
    setForm(emptyContactForm());
    setEditingId(null);
    setAdding(true);
  };
  const startEdit = (contact: ContactView) => {
    setForm(formOfContact(contact, portalUserExists(contact.email)));
    setEditingId(contact.id);
    setAdding(false);
  };

  // Tells whether it showed a message of its own.
  const portalStep = async (draft: ContactFormState): Promise<boolean> => {
    if (!wantsPortalStep(draft)) return false;
    const had = portalUserExists(draft.email);
    const password = draft.portal_password.trim();
    try {
      await portalAccessApi.invite(inviteBody(draft, clientId));
      await queryClient.invalidateQueries({ queryKey: portalAccessKeys.all });
      void queryClient.invalidateQueries({ queryKey: clientContactKeys.all });
    } catch (error) {
      void queryClient.invalidateQueries({ queryKey: portalAccessKeys.all });
      console.error("[Portal] Failed to invite/update portal user:", error);
      toast.error(serviceWords(error, t("contactUpdatedPortalFailedToast")));
      return false;
    }
    const outcome = inviteOutcome(had, password);
    if (outcome === "updated") return false;
    if (outcome === "credentials") setCreds({ email: draft.email, password });
    else toast.success(t("portalInviteEmailSentToast", { email: draft.email }), t("portalAccessTitle"), INVITE_TOAST_MS);
    return true;
  };

  const save = async () => {
    if (busy.current.saving) return;
    const draft = form;
    if (contactRequiredMissing(draft)) {
      toast.error(t("contactRequiredFieldsToast"));
      return;
    }
    const editing = editingId;
    busy.current.saving = true;
    setSaving(true);
    try {
      try {
        if (editing) await update.mutateAsync({ id: editing, data: contactUpdateBody(draft) });
        else await create.mutateAsync(contactCreateBody(draft, clientId));
      } catch (error) {
        // The form stays open with everything typed, to try again.
        toast.error(serviceWords(error, t("failedToSaveContactToast")));
        return;
      }
      const spoke = await portalStep(draft);
      if (!spoke) toast.success(t(editing ? "contactUpdatedToast" : "contactCreatedToast"));
      close();
    } finally {
      busy.current.saving = false;
      setSaving(false);
    }
  };

  const confirmDelete = async () => {
    const contact = deleting;
    if (!contact) return;
    try {
      await remove.mutateAsync(contact.id);
      toast.success(t("contactDeletedToast"));
    } catch (error) {
      toast.error(serviceWords(error, t("failedToDeleteContactToast")));
    }
  };

  const resetTwoFactor = async (contact: ContactView) => {
    const user = portalUserOf(contact.email, portalUsers);
    if (!user?._id || busy.current.resetting) return;
    busy.current.resetting = true;
    try {
      if (!(await confirmOnPlatform(t("reset2faConfirm", { name: contact.name })))) return;
      await reset.mutateAsync(user._id);
      toast.success(t("reset2faDoneToast"));
    } catch (error) {
      toast.error(serviceWords(error, t("reset2faFailedToast")));
    } finally {
      busy.current.resetting = false;
    }
  };

  return {
    editingId,
    adding,
    form,
    setForm,
    saving,
    startAdd,
    startEdit,
    cancel: close,
    save: () => void save(),
    creds,
    closeCreds: () => setCreds(null),
    deleting,
    askDelete: setDeleting,
    closeDelete: () => setDeleting(null),
    confirmDelete: () => void confirmDelete(),
    resetTwoFactor: (contact: ContactView) => void resetTwoFactor(contact),
    resettingId: reset.isPending ? reset.variables : undefined,
    portalUserExists,
  };
}
