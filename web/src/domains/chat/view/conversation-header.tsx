// The conversation's header: its title block (renamed in place), the staff
// with their presence, the client's contacts, the participants buttons and
// the conversation menu.
import { ChevronLeft, MoreHorizontal, Pencil, Users } from "lucide-react";
import { useState, type KeyboardEvent } from "react";
import { useTranslation } from "react-i18next";

import type { ConversationParticipant } from "../../../api/records/communication";
import { idText } from "../../../api/records/identity";
import { cn } from "../../../lib/cn";
import { buttonPrimary, buttonSecondary, field, focusRing, iconButton } from "../../../ui/design/recipes";
import { MenuButton } from "../../../ui/layers/menu-button";
import { MenuItem } from "../../../ui/layers/menu-item";
import { AiBetaChip } from "../../../ui/status/ai-chips";
import { chatInitials, PARTICIPANT_ROLE_LABELS } from "../chat-names";
import { conversationKindIcon } from "../conversation-kind-icons";
import { CONVERSATION_KIND_COLORS, isConversationKind } from "../conversation-kinds";
import { anchoredMenuPosition } from "../message-parts";

const PRESENT = new Set(["productive", "idle", "break", "overtime", "online", "ready"]);
const MENU_WIDTH = 220;
const MENU_HEIGHT = 36 + 8;

export type HeaderProps = {
  kind: string;
  title: string;
  staff: readonly ConversationParticipant[];
  contacts: readonly ConversationParticipant[];
  presence: ReadonlyMap<string, string>;
  loaded: boolean;
  canRename: boolean;
  canDelete: boolean;
  currentTitle: string;
  renamePlaceholder: string;
  renaming: boolean;
  onStartRename: () => void;
  onRename: (text: string) => void;
  onCancelRename: () => void;
  renamePending: boolean;
  onBack: () => void;
  showBack: boolean;
  onParticipants: () => void;
  onDeleteConversation: () => void;
};

function RenameField({ initial, placeholder, pending, onSave, onCancel }: { initial: string; placeholder: string; pending: boolean; onSave: (text: string) => void; onCancel: () => void }) {
  const { t } = useTranslation("chat");
  const [text, setText] = useState(initial);
  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "Enter") onSave(text);
    if (event.key === "Escape") {
      event.stopPropagation();
      onCancel();
    }
  };
  return (
    <div className="flex min-w-0 flex-1 items-center gap-2">
      <input
        autoFocus
        className={cn(field, "h-8 min-w-0 flex-1")}
        maxLength={120}
        disabled={pending}
        value={text}
        placeholder={placeholder}
        aria-label={t("renameAction")}
        onChange={(e) => setText(e.target.value)}
        onKeyDown={onKeyDown}
        onBlur={() => onSave(text)}
      />
      <button type="button" className={cn(buttonPrimary, "h-8")} disabled={pending} onPointerDown={(e) => (e.preventDefault(), onSave(text))}>
        {t("renameSave")}
      </button>
      <button type="button" className={cn(buttonSecondary, "h-8")} onPointerDown={(e) => (e.preventDefault(), onCancel())}>
        {t("renameCancel")}
      </button>
    </div>
  );
}

export function ConversationHeader(props: HeaderProps) {
  const { t } = useTranslation("chat");
  const { kind, title, staff, contacts, presence } = props;
  const Icon = conversationKindIcon(kind);
  const color = isConversationKind(kind) ? CONVERSATION_KIND_COLORS[kind] : "";
  const roleText = (label?: string) => (label && PARTICIPANT_ROLE_LABELS[label] ? t(PARTICIPANT_ROLE_LABELS[label]!) : (label ?? ""));
  const manageable = props.loaded && (kind === "group" || kind === "internal");
  const contactNames = contacts.length <= 2 ? contacts.map((c) => c.name ?? "").join(", ") : t("contactsCount", { count: contacts.length });

  return (
    <header className="@container/header flex items-center gap-2 border-b border-border px-3 py-2">
      {props.showBack ? (
        <button type="button" className={iconButton} aria-label={t("backToList")} title={t("backToList")} onClick={props.onBack}>
          <ChevronLeft className="h-4 w-4" />
        </button>
      ) : null}
      <div className="relative shrink-0">
        <span className="flex h-9 w-9 items-center justify-center rounded-full bg-muted text-xs font-semibold">{title ? chatInitials(title) : "…"}</span>
        <Icon aria-hidden="true" className={cn("absolute -bottom-0.5 -right-0.5 h-3.5 w-3.5 rounded-full bg-card", color)} />
      </div>
      {props.renaming ? (
        <RenameField initial={props.currentTitle} placeholder={props.renamePlaceholder} pending={props.renamePending} onSave={props.onRename} onCancel={props.onCancelRename} />
      ) : (
        <div className="flex min-w-0 flex-1 flex-col">
          <div className="flex min-w-0 items-center gap-2">
            <h2 className="truncate text-base font-semibold text-foreground">{title || "…"}</h2>
            {kind === "ai" ? <AiBetaChip /> : null}
            {props.canRename ? (
              <button type="button" className={cn(focusRing, "rounded p-1 text-muted-foreground hover:text-foreground")} aria-label={t("renameAction")} title={t("renameAction")} onClick={props.onStartRename}>
                <Pencil className="h-3.5 w-3.5" />
              </button>
            ) : null}
          </div>
          {staff.length > 0 ? (
            <button type="button" className={cn(focusRing, "hidden min-w-0 items-center gap-2 truncate rounded text-left text-xs text-muted-foreground @[640px]/header:flex")} onClick={props.loaded ? props.onParticipants : undefined}>
              {staff.map((p) => {
                const status = presence.get(idText(p.employee_id));
                return (
                  <span key={idText(p.employee_id) || p.name} title={roleText(p.role_label)} className="inline-flex items-center gap-1">
                    {status !== undefined ? <span className={cn("h-1.5 w-1.5 rounded-full", PRESENT.has(status) ? "bg-emerald-500" : "bg-muted-foreground/50")} /> : null}
                    {p.name}
                  </span>
                );
              })}
            </button>
          ) : null}
        </div>
      )}
      {contacts.length > 0 ? (
        <button type="button" className={cn(focusRing, "hidden items-center gap-1 rounded px-1 text-xs text-muted-foreground @[640px]/header:flex")} onClick={props.loaded ? props.onParticipants : undefined}>
          {contacts.slice(0, 3).map((c) => (
            <span key={idText(c.contact_id) || c.name} className="flex h-6 w-6 items-center justify-center rounded-full bg-amber-100 text-[10px] font-semibold text-amber-800">
              {chatInitials(c.name)}
            </span>
          ))}
          <span className="max-w-40 truncate">{contactNames}</span>
        </button>
      ) : null}
      {staff.length + contacts.length > 0 ? (
        <button type="button" className={cn(buttonSecondary, "h-8 gap-1 px-2 text-xs @[640px]/header:hidden")} aria-label={t("participantsTitle")} onClick={props.loaded ? props.onParticipants : undefined}>
          <Users className="h-3.5 w-3.5" />
          {contacts.length > 0 ? `${staff.length} · ${contacts.length}` : staff.length}
        </button>
      ) : null}
      {manageable ? (
        <button type="button" className={cn(buttonSecondary, "hidden h-8 @[640px]/header:inline-flex")} onClick={props.onParticipants}>
          {t("manageParticipants")}
        </button>
      ) : null}
      {props.canDelete ? (
        <MenuButton
          label={t("conversationMenu")}
          title={t("conversationMenu")}
          trigger={<MoreHorizontal className="h-4 w-4" />}
          className={iconButton}
          menuClassName="p-1"
          prepare={() => ({ width: MENU_WIDTH })}
          place={(box, _size, vp) => anchoredMenuPosition(box, MENU_WIDTH, MENU_HEIGHT, vp)}
        >
          {(close) => (
            <MenuItem close={close} onSelect={props.onDeleteConversation} tone="danger" className={cn(focusRing, "rounded px-3")}>
              {t("deleteConversationAction")}
            </MenuItem>
          )}
        </MenuButton>
      ) : null}
    </header>
  );
}
