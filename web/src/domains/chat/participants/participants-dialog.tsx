// `ParticipantsDialog`: who is in a conversation, staff and contacts apart,
// and by its kind adding colleagues or contacts, removing others and leaving.
// Each change is one request; the list follows the conversation as the
// service returns it.
import { X } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { serviceErrorMessage } from "../../../api/api-error";
import type { Conversation, ConversationParticipant } from "../../../api/records/communication";
import { idText } from "../../../api/records/identity";
import { useUpdateConversationParticipants } from "../../../api/resources/communication/chat";
import { cn } from "../../../lib/cn";
import { useAuthStore } from "../../../stores/auth-store";
import { buttonDanger, buttonSecondary, iconButton } from "../../../ui/design/recipes";
import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import { Modal } from "../../../ui/dialogs/modal";
import { toast } from "../../../ui/toast/toast-store";
import { chatInitials, PARTICIPANT_ROLE_LABELS } from "../chat-names";
import { participantRules } from "../chat-rules";
import { conversationKind } from "../conversations";
import { ChatPickerList } from "./chat-picker-list";
import { useContactPickerItems, useStaffPickerItems } from "./use-staff-picker-items";

export type ParticipantsDialogProps = { detail: Conversation; onClose: () => void; onLeft: () => void };

type Change = { add_employee_ids: string[] } | { remove_employee_ids: string[] } | { add_contact_ids: string[] } | { remove_contact_ids: string[] };

function Row({ person, isMe, onRemove, disabled }: { person: ConversationParticipant; isMe: boolean; onRemove?: () => void; disabled: boolean }) {
  const { t } = useTranslation("chat");
  const contact = person.kind === "contact";
  const role = contact ? t("roleClientContact") : t(PARTICIPANT_ROLE_LABELS[person.role_label ?? ""] ?? "chat:roleTeamMember");
  return (
    <li className="flex items-center gap-3 py-1.5">
      <span className={cn("flex h-8 w-8 shrink-0 items-center justify-center rounded-full text-xs font-semibold", contact ? "bg-amber-100 text-amber-800" : "bg-muted")}>{chatInitials(person.name)}</span>
      <span className="flex min-w-0 flex-1 flex-col">
        <span className="truncate text-sm">
          {person.name} {isMe ? <span className="text-muted-foreground">{t("youLabel")}</span> : null}
        </span>
        <span className="truncate text-xs text-muted-foreground">{role}</span>
      </span>
      {onRemove && !isMe ? (
        <button type="button" className={iconButton} disabled={disabled} aria-label={t("removeParticipant")} title={t("removeParticipant")} onClick={onRemove}>
          <X className="h-4 w-4" />
        </button>
      ) : null}
    </li>
  );
}

export function ParticipantsDialog({ detail, onClose, onLeft }: ParticipantsDialogProps) {
  const { t } = useTranslation("chat");
  const own = useAuthStore((s) => s.employee)?.id ?? "";
  const rules = participantRules(conversationKind(detail));
  const [staffOpen, setStaffOpen] = useState(false);
  const [contactsOpen, setContactsOpen] = useState(false);
  const [leaving, setLeaving] = useState(false);
  const update = useUpdateConversationParticipants();
  const staff = (detail.participants ?? []).filter((p) => p.kind === "employee");
  const contacts = (detail.participants ?? []).filter((p) => p.kind === "contact");
  const staffIds = new Set(staff.map((p) => idText(p.employee_id)));
  const contactIds = new Set(contacts.map((p) => idText(p.contact_id)));
  const colleagues = useStaffPickerItems();
  const clientId = detail.client_id ? idText(detail.client_id) : null;
  const clientContacts = useContactPickerItems(clientId, contactsOpen);
  const id = idText(detail._id) || idText(detail.id);

  const change = (data: Change, after?: () => void) => {
    if (update.isPending) return;
    update.mutate(
      { id, data },
      {
        onSuccess: () => after?.(),
        onError: (error) => void toast.error(serviceErrorMessage(error, t("updateParticipantsFailed"), 400)),
      },
    );
  };
  const leave = () => {
    if (!own) return;
    change({ remove_employee_ids: [own] }, () => {
      onClose();
      onLeft();
    });
  };
  const toggle = (open: boolean) => cn(buttonSecondary, "h-8 px-2 text-xs", open && "bg-muted");

  const footer = rules.leave ? (
    <div className="flex justify-between gap-2">
      <button type="button" className={buttonDanger} disabled={update.isPending} onClick={() => setLeaving(true)}>
        {t("leaveChat")}
      </button>
      <button type="button" className={buttonSecondary} onClick={onClose}>
        {t("closeLabel")}
      </button>
    </div>
  ) : undefined;

  return (
    <Modal open onClose={onClose} title={t("participantsTitle")} size="md" footer={footer}>
      {rules.teamNote ? <p className="mb-3 rounded-md bg-muted p-3 text-sm text-muted-foreground">{t("aiTeamMembersNote")}</p> : null}
      <section className="flex flex-col gap-1">
        <div className="flex items-center justify-between">
          <h3 className="text-sm font-semibold">
            {t("participantsStaff")} <span className="text-muted-foreground">{staff.length}</span>
          </h3>
          {rules.staffEditable ? (
            <button type="button" className={toggle(staffOpen)} aria-pressed={staffOpen} onClick={() => setStaffOpen((v) => !v)}>
              {t("addPeople")}
            </button>
          ) : null}
        </div>
        <ul>
          {staff.length === 0 ? <li className="text-sm text-muted-foreground">—</li> : null}
          {staff.map((p) => (
            <Row key={idText(p.employee_id)} person={p} isMe={idText(p.employee_id) === own} disabled={update.isPending} onRemove={rules.staffEditable ? () => change({ remove_employee_ids: [idText(p.employee_id)] }) : undefined} />
          ))}
        </ul>
        {staffOpen ? (
          <ChatPickerList
            items={colleagues.items.filter((item) => !staffIds.has(item.id))}
            isLoading={colleagues.isLoading}
            emptyLabel={t("noEmployeesFound")}
            searchPlaceholder={t("searchEmployeesPlaceholder")}
            disabled={update.isPending}
            onPick={(pick) => change({ add_employee_ids: [pick] })}
          />
        ) : null}
      </section>
      {rules.contactsShown ? (
        <section className="mt-4 flex flex-col gap-1">
          <div className="flex items-center justify-between">
            <h3 className="text-sm font-semibold">
              {t("participantsContacts")} <span className="text-muted-foreground">{contacts.length}</span>
            </h3>
            {rules.contactsEditable ? (
              <button type="button" className={toggle(contactsOpen)} aria-pressed={contactsOpen} onClick={() => setContactsOpen((v) => !v)}>
                {t("addContacts")}
              </button>
            ) : null}
          </div>
          <ul>
            {contacts.length === 0 ? <li className="text-sm text-muted-foreground">{t("noContactsForClient")}</li> : null}
            {contacts.map((p) => (
              <Row key={idText(p.contact_id)} person={p} isMe={false} disabled={update.isPending} onRemove={rules.contactsEditable ? () => change({ remove_contact_ids: [idText(p.contact_id)] }) : undefined} />
            ))}
          </ul>
          {contactsOpen ? (
            <ChatPickerList
              items={clientContacts.items.filter((item) => !contactIds.has(item.id))}
              isLoading={clientContacts.isLoading}
              emptyLabel={t("noContactsForClient")}
              searchPlaceholder={t("searchContactsPlaceholder")}
              disabled={update.isPending}
              onPick={(pick) => change({ add_contact_ids: [pick] })}
            />
          ) : null}
        </section>
      ) : null}
      <ConfirmDialog
        open={leaving}
        onClose={() => setLeaving(false)}
        onConfirm={leave}
        title={t("leaveChatConfirmTitle")}
        description={t("leaveChatConfirmDescription")}
        confirmLabel={t("leaveChat")}
        variant="danger"
      />
    </Modal>
  );
}
