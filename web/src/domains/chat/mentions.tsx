// Mentions of AI employees in a composer: `useMentionOptions` offers the
// candidates matching a trailing "@" and puts the chosen handle in its place;
// `MentionList` shows them just above the composer.
import { useMemo, type RefObject } from "react";
import { useTranslation } from "react-i18next";

import { applyMention, mentionOptions, type MentionCandidate } from "./message-parts";
import { cn } from "../../lib/cn";
import { focusRing } from "../../ui/design/recipes";
import { AiEmployeeChip } from "../../ui/status/ai-chips";

export function useMentionOptions<T extends MentionCandidate>(
  text: string,
  setText: (text: string) => void,
  candidates: readonly T[],
  inputRef: RefObject<HTMLTextAreaElement | HTMLInputElement | null>,
) {
  const options = useMemo(() => mentionOptions(text, candidates), [text, candidates]);
  const pick = (handle: string) => {
    setText(applyMention(text, handle));
    inputRef.current?.focus();
  };
  return { options, pick };
}

export type MentionListProps = { options: readonly MentionCandidate[]; onPick: (handle: string) => void };

// Placed inside the composer's positioned box, whose width it follows.
export function MentionList({ options, onPick }: MentionListProps) {
  const { t } = useTranslation("chat");
  if (options.length === 0) return null;
  return (
    <ul
      role="listbox"
      aria-label={t("mentionListLabel")}
      className="absolute bottom-full left-2.5 z-10 mb-1 max-h-[min(16rem,40vh)] w-[280px] max-w-[calc(100%-20px)] overflow-y-auto rounded-md border border-border bg-card p-1 text-card-foreground shadow-floating"
    >
      {options.map((option, i) => (
        <li key={option.handle} role="option" aria-selected={i === 0}>
          <button
            type="button"
            // Keeps the focus, and so the caret, in the composer.
            onMouseDown={(e) => e.preventDefault()}
            onClick={() => onPick(option.handle)}
            className={cn(focusRing, "flex w-full items-center gap-2 rounded-md px-2 py-1.5 text-left text-sm hover:bg-muted", i === 0 && "bg-muted")}
          >
            <AiEmployeeChip />
            <span className="min-w-0 truncate font-medium">{option.name}</span>
            <span className="ml-auto shrink-0 text-xs text-muted-foreground">@{option.handle}</span>
          </button>
        </li>
      ))}
    </ul>
  );
}
