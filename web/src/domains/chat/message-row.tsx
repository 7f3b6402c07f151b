// `MessageRow`: one message of a conversation — its author line, the bubble
// (a deleted message, an internal note, one's own, a client's or another's),
// the time, the reactions and the actions menu. Own messages stand on the
// right. The host marks its message area as the `chat` container, so the
// bubble narrows on wide areas. A long list draws `MessageRowView` with the
// list's own `t`, so a row coming into view subscribes to nothing.
import type { TFunction } from "i18next";
import { EyeOff, MoreHorizontal } from "lucide-react";
import { useTranslation } from "react-i18next";

import type { ChatMessage } from "../../api/records/communication";
import { CHAT_REACTION_EMOJIS } from "./conversations";
import { anchoredMenuPosition, groupReactions, messageMenuHeight } from "./message-parts";
import { cn } from "../../lib/cn";
import { focusRing } from "../../ui/design/recipes";
import { SafeMarkdown } from "../../ui/markdown/safe-markdown";
import { AiEmployeeChip } from "../../ui/status/ai-chips";
import { MenuButton } from "../../ui/layers/menu-button";
import { MessageEditBox } from "./message-edit-box";

type MenuEntry = { key: string; label: string; run: () => void; danger: boolean };

function MessageMenuItems({ entries, onReact, close }: { entries: MenuEntry[]; onReact: (emoji: string) => void; close: () => void }) {
  const choose = (run: () => void) => {
    close();
    run();
  };
  return (
    <>
      <div className="flex justify-between gap-0.5 px-1 py-1">
        {CHAT_REACTION_EMOJIS.map((emoji) => (
          <button
            key={emoji}
            type="button"
            role="menuitem"
            aria-label={emoji}
            onClick={() => choose(() => onReact(emoji))}
            className={cn(focusRing, "flex h-8 w-8 items-center justify-center rounded-md text-lg hover:bg-muted")}
          >
            {emoji}
          </button>
        ))}
      </div>
      {entries.length > 0 ? <div role="separator" className="my-1 h-px bg-border" /> : null}
      {entries.map((entry) => (
        <button
          key={entry.key}
          type="button"
          role="menuitem"
          onClick={() => choose(entry.run)}
          className={cn(focusRing, "flex h-9 w-full items-center rounded-md px-3 text-left text-sm hover:bg-muted", entry.danger && "text-destructive")}
        >
          {entry.label}
        </button>
      ))}
    </>
  );
}

export type MessageRowProps = {
  m: ChatMessage;
  isOwn: boolean;
  showAuthor: boolean;
  canModerate: boolean;
  myUserId: string;
  isEditing: boolean;
  editPending: boolean;
  onStartEdit: () => void;
  onCancelEdit: () => void;
  onSaveEdit: (text: string) => void;
  onDelete: () => void;
  onReact: (emoji: string) => void;
  readOnly?: boolean;
};

const MENU_WIDTH = 236;

const pad = (n: number) => (n < 10 ? `0${n}` : String(n));

// The local hour and minute, as "HH:mm".
function timeOf(text: string | undefined): string {
  const at = text ? new Date(text) : null;
  return at && !Number.isNaN(at.getTime()) ? `${pad(at.getHours())}:${pad(at.getMinutes())}` : "";
}

export function MessageRow(props: MessageRowProps) {
  const { t } = useTranslation("chat");
  return <MessageRowView {...props} t={t} />;
}

export function MessageRowView({
  m,
  isOwn,
  showAuthor,
  canModerate,
  myUserId,
  isEditing,
  editPending,
  onStartEdit,
  onCancelEdit,
  onSaveEdit,
  onDelete,
  onReact,
  readOnly = false,
  t,
}: MessageRowProps & { t: TFunction }) {
  const deleted = Boolean(m.deleted_at);
  const internal = m.type === "internal";
  const client = m.author_kind === "client";
  const ai = m.author_kind === "ai";
  const body = m.body ?? "";
  const reactions = deleted ? [] : groupReactions(m.reactions, myUserId);
  const entries = [isOwn && { key: "edit", label: t("editMessageAction"), run: onStartEdit, danger: false }, (isOwn || canModerate) && { key: "delete", label: t("deleteMessageAction"), run: onDelete, danger: true }].filter(
    (e): e is MenuEntry => Boolean(e),
  );
  const hasActions = !deleted && !isEditing && !readOnly;

  let content;
  if (isEditing) content = <MessageEditBox initial={body} pending={editPending} onSave={onSaveEdit} onCancel={onCancelEdit} />;
  else if (deleted) content = <p className="text-sm text-muted-foreground italic">{t("messageDeletedLabel")}</p>;
  else if (ai) content = <SafeMarkdown markdown={body} className="[&_p:first-child]:mt-0 [&_p:last-child]:mb-0" />;
  else content = <p className="text-sm break-words whitespace-pre-wrap">{body}</p>;

  const time = timeOf(m.created_at);
  return (
    <div className={cn("group/message flex flex-col gap-1", isOwn ? "items-end" : "items-start")} data-message-id={m._id}>
      {showAuthor ? (
        <div className="flex items-center gap-1.5 px-1 text-xs font-medium text-muted-foreground">
          <span>{m.author_name}</span>
          {ai ? <AiEmployeeChip /> : null}
          {client ? (
            <span className="inline-flex items-center gap-1 rounded-md border border-amber-500/40 bg-amber-500/10 px-1.5 py-px text-[10px] font-semibold text-amber-700 dark:text-amber-300">
              <span aria-hidden="true" className="h-1.5 w-1.5 rounded-full bg-amber-500" />
              {t("portalLabel")}
            </span>
          ) : null}
        </div>
      ) : null}
      <div className={cn("flex max-w-[85%] items-start gap-1 @min-[900px]/chat:max-w-[70%]", isOwn && "flex-row-reverse", isEditing && "w-full max-w-full @min-[900px]/chat:max-w-full")}>
        <div
          className={cn(
            "min-w-0 rounded-lg border px-3 py-2",
            isEditing && "flex-1",
            deleted
              ? "border-border bg-muted/40 opacity-70"
              : internal
                ? "border-dashed border-amber-500/60 bg-amber-500/10"
                : isOwn
                  ? "border-primary/30 bg-primary/10"
                  : client
                    ? "border-border bg-muted"
                    : "border-border bg-card",
          )}
        >
          {internal && !deleted ? (
            <span className="mb-1 inline-flex items-center gap-1 text-[10px] font-semibold tracking-wide text-amber-700 uppercase dark:text-amber-300">
              <EyeOff aria-hidden="true" className="h-3 w-3" />
              {t("internalLabel")}
            </span>
          ) : null}
          {content}
          {!isEditing ? (
            <div className={cn("mt-1 flex gap-1.5 text-[11px] text-muted-foreground tabular-nums", isOwn && "justify-end")}>
              <span>{time}</span>
              {m.edited_at && !deleted ? <span>{t("editedLabel")}</span> : null}
            </div>
          ) : null}
        </div>
        {hasActions ? (
          <MenuButton
            // The message list scrolls under an open menu as new messages arrive.
            closeOnScroll={false}
            label={t("messageActions")}
            title={t("messageActions")}
            trigger={<MoreHorizontal className="h-4 w-4" />}
            className={cn(
              focusRing,
              "mt-1 inline-flex h-7 w-7 shrink-0 items-center justify-center rounded-md text-muted-foreground opacity-0 transition-opacity hover:bg-muted hover:text-foreground focus-visible:opacity-100 group-hover/message:opacity-100 aria-expanded:opacity-100 pointer-coarse:opacity-100",
            )}
            menuClassName="p-1"
            prepare={() => ({ width: MENU_WIDTH })}
            place={(box, _size, vp) => anchoredMenuPosition(box, MENU_WIDTH, messageMenuHeight(entries.length), vp)}
          >
            {(close) => <MessageMenuItems entries={entries} onReact={onReact} close={close} />}
          </MenuButton>
        ) : null}
      </div>
      {reactions.length > 0 ? (
        <div className={cn("flex flex-wrap gap-1 px-1", isOwn && "justify-end")}>
          {reactions.map((r) => (
            <button
              key={r.emoji}
              type="button"
              title={r.names}
              aria-pressed={r.mine}
              onClick={() => onReact(r.emoji)}
              className={cn(
                focusRing,
                "inline-flex items-center gap-1 rounded-full border px-2 py-0.5 text-xs tabular-nums",
                r.mine ? "border-primary/50 bg-primary/15 text-foreground" : "border-border bg-card text-muted-foreground hover:bg-muted",
              )}
            >
              <span aria-hidden="true">{r.emoji}</span>
              <span>{r.count}</span>
            </button>
          ))}
        </div>
      ) : null}
    </div>
  );
}
