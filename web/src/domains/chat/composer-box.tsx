// The field and send button of a composer, for chat and for meeting notes:
// a text area that grows with its text, Enter to send on a desk (Shift+Enter
// and touch screens make a new line), AI employees offered after "@" (Enter
// takes the first offer). The text stays until the owner reports the send
// accepted, so a failed send loses nothing typed.
import { SendHorizontal } from "lucide-react";
import { useState, type KeyboardEvent } from "react";

import { cn } from "../../lib/cn";
import { focusRing, iconButton } from "../../ui/design/recipes";
import { isCoarsePointer } from "./conversation-kinds";
import { MESSAGE_MAX_LENGTH } from "./message-edit-box";
import type { MentionCandidate } from "./message-parts";
import { MentionList, useMentionOptions } from "./mentions";
import { useGrowingTextArea } from "./use-growing-text-area";

export type ComposerBoxProps = {
  candidates: readonly MentionCandidate[];
  sending: boolean;
  // Called with the trimmed text; `clear` empties the field once sent.
  onSend: (body: string, clear: () => void) => void;
  label: string;
  placeholder: string;
  sendLabel: string;
  className?: string;
  fieldClassName?: string;
};

export function ComposerBox({ candidates, sending, onSend, label, placeholder, sendLabel, className, fieldClassName }: ComposerBoxProps) {
  const [text, setText] = useState("");
  const ref = useGrowingTextArea(text);
  const { options, pick } = useMentionOptions(text, setText, candidates, ref);
  const body = text.trim();

  const submit = () => {
    if (!body || sending) return;
    onSend(body, () => setText(""));
  };
  const onKeyDown = (event: KeyboardEvent<HTMLTextAreaElement>) => {
    if (event.key !== "Enter" || event.shiftKey || event.nativeEvent.isComposing || isCoarsePointer()) return;
    event.preventDefault();
    if (options[0]) pick(options[0].handle);
    else submit();
  };

  return (
    <div className={cn("relative flex items-end gap-2", className)}>
      <MentionList options={options} onPick={pick} />
      <textarea
        ref={ref}
        rows={1}
        maxLength={MESSAGE_MAX_LENGTH}
        value={text}
        aria-label={label}
        placeholder={placeholder}
        onChange={(e) => setText(e.target.value)}
        onKeyDown={onKeyDown}
        className={cn(focusRing, "min-w-0 flex-1 resize-none rounded-md border border-border bg-card px-3 py-2 text-sm text-foreground", fieldClassName)}
      />
      <button
        type="button"
        className={cn(iconButton, "h-9 w-9 border-primary bg-primary text-primary-foreground hover:bg-primary/90 hover:text-primary-foreground")}
        title={sendLabel}
        aria-label={sendLabel}
        disabled={!body || sending}
        onClick={submit}
      >
        <SendHorizontal className="h-4 w-4" />
      </button>
    </div>
  );
}
