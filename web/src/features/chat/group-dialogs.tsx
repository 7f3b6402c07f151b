// The dialogs that start a group chat with a client and a staff-only
// internal chat. A failed start keeps every choice made.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { idText } from "../../api/records/identity";
import { useCreateGroupConversation, useCreateInternalConversation } from "../../api/resources/communication/chat";
import { useClientOptions } from "../../api/resources/clients/clients";
import { ChatPickerList } from "../../domains/chat/participants/chat-picker-list";
import { useContactPickerItems, useStaffPickerItems } from "../../domains/chat/participants/use-staff-picker-items";
import { toggleInSet } from "../../domains/chat/picker-items";
import { cn } from "../../lib/cn";
import { field } from "../../ui/design/recipes";
import { CancelConfirmActions } from "../../ui/dialogs/cancel-confirm-actions";
import { Modal } from "../../ui/dialogs/modal";
import { createFailed } from "./create-failure";
import type { CreateDialogProps } from "./new-conversation-dialogs";

const createdId = (c: { _id?: unknown; id?: unknown } | undefined) => idText(c?._id as string) || idText(c?.id as string);

function Label({ text, count }: { text: string; count?: number }) {
  return (
    <span className="text-sm font-medium text-foreground">
      {text} {count ? <span className="text-muted-foreground">{count}</span> : null}
    </span>
  );
}

function Footer({ onClose, label, disabled, onSubmit, hint }: { onClose: () => void; label: string; disabled: boolean; onSubmit: () => void; hint?: string }) {
  return <CancelConfirmActions onCancel={onClose} onConfirm={onSubmit} confirmDisabled={disabled} confirmTitle={hint} confirmLabel={label} />;
}

export function NewGroupChatDialog({ onClose, onCreated }: CreateDialogProps) {
  const { t } = useTranslation("chat");
  const [client, setClient] = useState<{ id: string; name: string } | null>(null);
  const [name, setName] = useState("");
  const [staffIds, setStaffIds] = useState<Set<string>>(new Set());
  const [contactIds, setContactIds] = useState<Set<string>>(new Set());
  const options = useClientOptions();
  const staff = useStaffPickerItems();
  const contacts = useContactPickerItems(client?.id ?? null);
  const create = useCreateGroupConversation();
  const clientItems = (options.data ?? []).map((c) => ({ id: idText(c.id), name: String(c.name ?? ""), tone: "staff" as const }));

  const choose = (id: string) => {
    const picked = clientItems.find((c) => c.id === id);
    if (!picked) return;
    setClient({ id: picked.id, name: picked.name });
    setContactIds(new Set());
  };
  const submit = () => {
    if (!client || create.isPending) return;
    const title = name.trim();
    const body = {
      client_id: client.id,
      ...(title ? { title } : {}),
      ...(staffIds.size ? { employee_ids: [...staffIds] } : {}),
      ...(contactIds.size ? { contact_ids: [...contactIds] } : {}),
    };
    create.mutate(body, { onSuccess: (c) => onCreated(createdId(c)), onError: (e) => createFailed(t, e) });
  };

  return (
    <Modal open onClose={onClose} size="md" title={t("newGroupTitle")} description={t("newGroupDescription")} footer={<Footer onClose={onClose} label={t("createGroupAction")} disabled={!client || create.isPending} onSubmit={submit} />}>
      <div className="flex flex-col gap-4">
        <div className="flex flex-col gap-2">
          <Label text={t("selectClientLabel")} />
          {client ? (
            <div className="flex items-center justify-between rounded-md border border-border px-3 py-2 text-sm">
              {client.name}
              <button type="button" className="text-primary hover:underline" onClick={() => (setClient(null), setContactIds(new Set()))}>
                {t("changeClient")}
              </button>
            </div>
          ) : (
            <ChatPickerList items={clientItems} isLoading={options.isLoading} emptyLabel={t("noClientsFound")} searchPlaceholder={t("searchClients")} onPick={choose} />
          )}
        </div>
        {client ? (
          <>
            <label className="flex flex-col gap-1">
              <Label text={t("groupNameLabel")} />
              <input className={cn(field, "h-9")} maxLength={120} value={name} placeholder={t("groupNamePlaceholder")} onChange={(e) => setName(e.target.value)} />
            </label>
            <div className="flex flex-col gap-2">
              <Label text={t("staffPickerLabel")} count={staffIds.size} />
              <ChatPickerList items={staff.items} isLoading={staff.isLoading} emptyLabel={t("noEmployeesFound")} searchPlaceholder={t("searchEmployeesPlaceholder")} selected={staffIds} onToggle={(id) => setStaffIds((s) => toggleInSet(s, id))} />
            </div>
            <div className="flex flex-col gap-2">
              <Label text={t("contactsPickerLabel")} count={contactIds.size} />
              <ChatPickerList items={contacts.items} isLoading={contacts.isLoading} emptyLabel={t("noContactsForClient")} searchPlaceholder={t("searchContactsPlaceholder")} selected={contactIds} onToggle={(id) => setContactIds((s) => toggleInSet(s, id))} />
            </div>
          </>
        ) : null}
      </div>
    </Modal>
  );
}

export function NewInternalChatDialog({ onClose, onCreated }: CreateDialogProps) {
  const { t } = useTranslation("chat");
  const [name, setName] = useState("");
  const [staffIds, setStaffIds] = useState<Set<string>>(new Set());
  const staff = useStaffPickerItems();
  const create = useCreateInternalConversation();
  const submit = () => {
    if (staffIds.size === 0 || create.isPending) return;
    const title = name.trim();
    create.mutate({ ...(title ? { title } : {}), employee_ids: [...staffIds] }, { onSuccess: (c) => onCreated(createdId(c)), onError: (e) => createFailed(t, e) });
  };
  return (
    <Modal
      open
      onClose={onClose}
      size="md"
      title={t("newInternalTitle")}
      description={t("newInternalDescription")}
      footer={<Footer onClose={onClose} label={t("createInternalAction")} disabled={staffIds.size === 0 || create.isPending} hint={staffIds.size === 0 ? t("internalMinHint") : undefined} onSubmit={submit} />}
    >
      <div className="flex flex-col gap-4">
        <label className="flex flex-col gap-1">
          <Label text={t("internalNameLabel")} />
          <input className={cn(field, "h-9")} maxLength={120} value={name} placeholder={t("internalNamePlaceholder")} onChange={(e) => setName(e.target.value)} />
        </label>
        <div className="flex flex-col gap-2">
          <Label text={t("staffPickerLabel")} count={staffIds.size} />
          <ChatPickerList items={staff.items} isLoading={staff.isLoading} emptyLabel={t("noEmployeesFound")} searchPlaceholder={t("searchEmployeesPlaceholder")} selected={staffIds} onToggle={(id) => setStaffIds((s) => toggleInSet(s, id))} />
          <p className="text-xs text-muted-foreground">{t("internalMinHint")}</p>
        </div>
      </div>
    </Modal>
  );
}
