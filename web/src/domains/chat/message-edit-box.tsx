// `MessageEditBox`: a message's text edited in place. Enter saves (a new
// line on touch screens and with Shift), Escape cancels; an empty text or a
// save under way cannot be saved.
import { Check, X } from "lucide-react";
import { useEffect, useState, type KeyboardEvent } from "react";
import { useTranslation } from "react-i18next";

import { isCoarsePointer } from "./conversation-kinds";
import { cn } from "../../lib/cn";
import { focusRing, iconButton } from "../../ui/design/recipes";
import { useGrowingTextArea } from "./use-growing-text-area";

export const MESSAGE_MAX_LENGTH = 4000;

export type MessageEditBoxProps = {
  initial: string;
  pending: boolean;
  onSave: (text: string) => void;
  onCancel: () => void;
};

export function MessageEditBox({ initial, pending, onSave, onCancel }: MessageEditBoxProps) {
  const { t } = useTranslation("chat");
  const [text, setText] = useState(initial);
  const ref = useGrowingTextArea(text);
  const canSave = text.trim() !== "" && !pending;

  useEffect(() => {
    const el = ref.current;
    if (!el) return;
    el.focus();
    el.setSelectionRange(el.value.length, el.value.length);
  }, [ref]);

  const onKeyDown = (event: KeyboardEvent<HTMLTextAreaElement>) => {
    if (event.key === "Escape") {
      event.preventDefault();
      event.stopPropagation();
      onCancel();
      return;
    }
    if (event.key === "Enter" && !event.shiftKey && !event.nativeEvent.isComposing && !isCoarsePointer()) {
      event.preventDefault();
      if (canSave) onSave(text);
    }
  };

  return (
    <div className="flex w-full items-end gap-1.5">
      <textarea
        ref={ref}
        rows={1}
        maxLength={MESSAGE_MAX_LENGTH}
        value={text}
        onChange={(e) => setText(e.target.value)}
        onKeyDown={onKeyDown}
        className={cn(focusRing, "min-w-0 flex-1 resize-none rounded-md border border-border bg-card px-2.5 py-1.5 text-sm text-foreground")}
      />
      <button type="button" className={iconButton} title={t("editCancel")} aria-label={t("editCancel")} onClick={onCancel}>
        <X className="h-4 w-4" />
      </button>
      <button
        type="button"
        className={cn(iconButton, "border-primary bg-primary text-primary-foreground hover:bg-primary/90 hover:text-primary-foreground")}
        title={t("editSave")}
        aria-label={t("editSave")}
        disabled={!canSave}
        onClick={() => onSave(text)}
      >
        <Check className="h-4 w-4" />
      </button>
    </div>
  );
}
