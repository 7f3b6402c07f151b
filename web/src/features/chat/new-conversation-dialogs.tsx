// The dialogs that start a client's conversation, a direct message and a
// thread with an AI employee; the group and internal dialogs live beside.
import { Bot, Briefcase } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import type { Conversation } from "../../api/records/communication";
import { idText } from "../../api/records/identity";
import { useCreateAiThread, useCreateConversation, useCreateDmConversation } from "../../api/resources/communication/chat";
import { useClientOptions } from "../../api/resources/clients/clients";
import { useEmployees } from "../../api/resources/people/organisation";
import { ChatPickerList } from "../../domains/chat/participants/chat-picker-list";
import { useStaffPickerItems } from "../../domains/chat/participants/use-staff-picker-items";
import { aiDialogList } from "../../domains/chat/picker-items";
import { cn } from "../../lib/cn";
import { useAuthStore } from "../../stores/auth-store";
import { field, focusRing } from "../../ui/design/recipes";
import { Modal } from "../../ui/dialogs/modal";
import { AiStateBadge } from "../../ui/status/ai-state-badge";
import { createFailed } from "./create-failure";
import { NewGroupChatDialog, NewInternalChatDialog } from "./group-dialogs";
import type { NewChatKind } from "./new-chat-menu";

export type CreateDialogProps = { onClose: () => void; onCreated: (id: string) => void };

export const createdId = (c: Conversation | undefined) => idText(c?._id) || idText(c?.id);

const rowButton = cn(focusRing, "flex w-full items-center gap-3 rounded-md px-3 py-2 text-left text-sm hover:bg-muted disabled:opacity-60");

function Placeholder() {
  return <li className="m-2 h-9 animate-pulse rounded bg-muted" />;
}

function NewClientChatDialog({ onClose, onCreated }: CreateDialogProps) {
  const { t } = useTranslation("chat");
  const [search, setSearch] = useState("");
  const options = useClientOptions();
  const create = useCreateConversation();
  const needle = search.trim().toLowerCase();
  const clients = (options.data ?? []).filter((c) => !needle || String(c.name ?? "").toLowerCase().includes(needle));
  const pick = (clientId: string) => {
    if (create.isPending) return;
    create.mutate({ client_id: clientId }, { onSuccess: (c) => onCreated(createdId(c)), onError: (e) => createFailed(t, e) });
  };
  return (
    <Modal open onClose={onClose} size="sm" title={t("newChatTitle")} description={t("newChatDescription")}>
      <input className={cn(field, "mb-2 h-9 w-full")} value={search} placeholder={t("searchClients")} aria-label={t("searchClients")} onChange={(e) => setSearch(e.target.value)} />
      <ul className="max-h-64 overflow-y-auto">
        {options.isLoading ? [0, 1, 2].map((i) => <Placeholder key={i} />) : null}
        {!options.isLoading && clients.length === 0 ? <li className="px-3 py-2 text-sm text-muted-foreground">{t("noClientsFound")}</li> : null}
        {clients.map((c) => (
          <li key={idText(c.id)}>
            <button type="button" className={rowButton} disabled={create.isPending} onClick={() => pick(idText(c.id))}>
              <Briefcase aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
              {c.name}
            </button>
          </li>
        ))}
      </ul>
    </Modal>
  );
}

function NewDirectMessageDialog({ onClose, onCreated }: CreateDialogProps) {
  const { t } = useTranslation("chat");
  const staff = useStaffPickerItems();
  const create = useCreateDmConversation();
  const pick = (id: string) => {
    if (create.isPending) return;
    create.mutate(id, { onSuccess: (c) => onCreated(createdId(c)), onError: (e) => createFailed(t, e) });
  };
  return (
    <Modal open onClose={onClose} size="sm" title={t("newDmTitle")} description={t("newDmDescription")}>
      <ChatPickerList items={staff.items} isLoading={staff.isLoading} emptyLabel={t("noEmployeesFound")} searchPlaceholder={t("searchEmployeesPlaceholder")} disabled={create.isPending} onPick={pick} />
    </Modal>
  );
}

function NewAiChatDialog({ onClose, onCreated, mayViewAll }: CreateDialogProps & { mayViewAll: boolean }) {
  const { t, i18n } = useTranslation("chat");
  const own = useAuthStore((s) => s.employee)?.id ?? "";
  const [search, setSearch] = useState("");
  const employees = useEmployees();
  const create = useCreateAiThread();
  const list = aiDialogList(employees.data as never[] | undefined, { employeeId: own, mayViewAll }, search, i18n.language) as Array<{ id: string; name?: string; job_title?: string; ai?: { handle?: string; state?: string } }>;
  const pick = (id: string) => {
    if (create.isPending) return;
    create.mutate(id, { onSuccess: (c) => onCreated(createdId(c)), onError: (e) => createFailed(t, e, true) });
  };
  return (
    <Modal open onClose={onClose} size="sm" title={t("newAiTitle")} description={t("newAiDescription")}>
      <input className={cn(field, "mb-2 h-9 w-full")} value={search} placeholder={t("searchAiEmployees")} aria-label={t("searchAiEmployees")} onChange={(e) => setSearch(e.target.value)} />
      <ul className="max-h-64 overflow-y-auto">
        {employees.isLoading ? [0, 1, 2].map((i) => <Placeholder key={i} />) : null}
        {!employees.isLoading && list.length === 0 ? <li className="px-3 py-2 text-sm text-muted-foreground">{t("noAiEmployeesFound")}</li> : null}
        {list.map((e) => (
          <li key={e.id}>
            <button type="button" className={rowButton} disabled={create.isPending} onClick={() => pick(e.id)}>
              <Bot aria-hidden="true" className="h-4 w-4 text-violet-500" />
              <span className="flex min-w-0 flex-1 flex-col">
                <span className="truncate">{e.name}</span>
                <span className="truncate text-xs text-muted-foreground">{[e.job_title, e.ai?.handle ? `@${e.ai.handle}` : ""].filter(Boolean).join(" · ")}</span>
              </span>
              <AiStateBadge state={e.ai?.state} />
            </button>
          </li>
        ))}
      </ul>
    </Modal>
  );
}

export function NewConversationDialog({ kind, mayViewAllAi, ...props }: CreateDialogProps & { kind: NewChatKind; mayViewAllAi: boolean }) {
  switch (kind) {
    case "client":
      return <NewClientChatDialog {...props} />;
    case "group":
      return <NewGroupChatDialog {...props} />;
    case "internal":
      return <NewInternalChatDialog {...props} />;
    case "dm":
      return <NewDirectMessageDialog {...props} />;
    default:
      return <NewAiChatDialog {...props} mayViewAll={mayViewAllAi} />;
  }
}
