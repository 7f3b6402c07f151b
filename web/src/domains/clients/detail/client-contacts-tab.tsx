// The client's contacts and their client-portal access: a search, the list
// of cards with their primary, portal and two-factor marks, and for those
// who may manage clients the form that adds or edits a contact in place, the
// delete behind its question and the two-factor reset. The portal user of a
// contact is the portal sign-in with the same e-mail, whatever its case.
import { Plus } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { useClientContacts } from "../../../api/resources/clients/client-contacts";
import { usePortalAccess } from "../../../api/resources/clients/portal";
import { listOf } from "../../../api/resources/rest-resource";
import { InlineLoadFailedAlert } from "../../../ui/blocks/inline-load-failed-alert";
import { LoadFailedState } from "../../../ui/blocks/load-failed-state";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import { buttonPrimary } from "../../../ui/design/recipes";
import { IconSearchField } from "../../../ui/frame/icon-search-field";
import { ContactCard } from "../contacts/contact-card";
import { portalUserOf, portalUsersOf, visibleContacts } from "../contacts/contact-list";
import { PortalCredentialsDialog } from "../contacts/portal-credentials-dialog";
import { useContactEditing } from "../contacts/use-contact-editing";
import { contactView } from "./client-view";
import { ContactForm } from "./contact-form";

// The tab reads the client's id from what the client's page or dialog loaded.
export type ClientContactsTabProps = { data: { id: string }; editable: boolean };

export function ClientContactsTab({ data, editable }: ClientContactsTabProps) {
  const { t } = useTranslation("clients");
  const readOnly = !editable;
  // Without an id the service would answer every client's contacts.
  const contactReply = useClientContacts({ client_id: data.id }, { enabled: data.id !== "" });
  const portalReply = usePortalAccess(data.id);
  const contacts = useMemo(() => listOf<unknown>(contactReply.data).map((raw) => contactView(raw)), [contactReply.data]);
  const portalUsers = useMemo(() => portalUsersOf(listOf<unknown>(portalReply.data)), [portalReply.data]);
  const [search, setSearch] = useState("");
  const edit = useContactEditing(data.id, portalUsers);
  const shown = visibleContacts(contacts, search);

  if (contactReply.isPending) return <LoadingState message={t("loadingContacts")} />;
  if (contactReply.isError && contacts.length === 0) {
    return <LoadFailedState message={t("contactsLoadFailed")} onRetry={() => void contactReply.refetch()} />;
  }

  const formFor = (title: string, lockedEmail: string | null) => (
    <ContactForm
      form={edit.form}
      setForm={edit.setForm}
      onSave={edit.save}
      onCancel={edit.cancel}
      saving={edit.saving}
      title={title}
      isExistingPortalUser={edit.portalUserExists(edit.form.email)}
      portalAccessLocked={lockedEmail !== null && edit.portalUserExists(lockedEmail)}
    />
  );
  const deleting = edit.deleting;

  return (
    <div className="flex flex-col gap-3">
      {portalReply.isError ? (
        <InlineLoadFailedAlert message={t("portalAccessLoadFailed")} retryLabel={t("retryBtn")} onRetry={() => void portalReply.refetch()} />
      ) : null}
      <div className="flex items-center gap-2">
        <IconSearchField label={t("searchContactsPlaceholder")} value={search} onChange={setSearch} className="max-w-sm" />
        {readOnly || edit.adding || edit.editingId ? null : (
          <button type="button" className={`${buttonPrimary} ml-auto`} onClick={edit.startAdd}>
            <Plus aria-hidden="true" className="h-4 w-4" />
            {t("addContactBtn")}
          </button>
        )}
      </div>
      {!readOnly && edit.adding ? formFor(t("addContactBtn"), null) : null}
      {shown.length === 0 ? (
        <p className="rounded-md border border-dashed border-border py-10 text-center text-sm text-muted-foreground">
          {contacts.length === 0 ? t("noContactsYet") : t("noContactsMatch")}
        </p>
      ) : (
        <ul aria-label={t("tabContacts")} className="grid gap-3 lg:grid-cols-2">
          {shown.map((contact) => {
            if (!readOnly && contact.id === edit.editingId) {
              return (
                <li key={contact.id} className="lg:col-span-2">
                  {formFor(t("editContact"), contact.email)}
                </li>
              );
            }
            const user = portalUserOf(contact.email, portalUsers);
            return (
              <ContactCard
                key={contact.id}
                contact={contact}
                hasPortal={user !== undefined}
                twoFactorEnabled={user?.totp_enabled === true}
                readOnly={readOnly}
                busy={user !== undefined && edit.resettingId === user._id}
                onEdit={() => edit.startEdit(contact)}
                onDelete={() => edit.askDelete(contact)}
                onReset2FA={() => edit.resetTwoFactor(contact)}
              />
            );
          })}
        </ul>
      )}
      <ConfirmDialog
        open={deleting !== null}
        onClose={edit.closeDelete}
        onConfirm={edit.confirmDelete}
        variant="danger"
        title={t("deleteContact")}
        description={t("deleteContactDesc")}
        confirmLabel={t("deleteContact")}
        warning={deleting && edit.portalUserExists(deleting.email) ? t("deleteContactPortalStays", { email: deleting.email }) : undefined}
      />
      <PortalCredentialsDialog creds={edit.creds} onClose={edit.closeCreds} />
    </div>
  );
}

// The panel's other name, as the client page's contacts tab is also called.
export const ClientContactsPanel = ClientContactsTab;
