// The pieces both document editors draw: the version line, the text area
// and the character count. The text is only ever a text area's value, never
// markup.
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { formatDateTime } from "../../../lib/date-locale";
import { groupedCount } from "./doc-texts";

export function DocStatusLine({ version, updatedAt }: { version?: number | null; updatedAt?: string }) {
  const { t } = useTranslation("team");
  return (
    <p className="text-xs text-muted-foreground">
      {version ? t("aiDetailDocVersionLine", { version, date: formatDateTime(updatedAt) }) : t("aiDetailDocNotCreated")}
    </p>
  );
}

export type DocTextAreaProps = {
  label: string;
  value: string;
  onChange: (text: string) => void;
  rows: number;
  canManage: boolean;
  tooLong: boolean;
  placeholder: string;
};

export function DocTextArea({ label, value, onChange, rows, canManage, tooLong, placeholder }: DocTextAreaProps) {
  return (
    <textarea
      aria-label={label}
      aria-invalid={tooLong || undefined}
      className={cn(
        "w-full resize-y rounded-md border bg-background px-3 py-2 font-mono text-xs text-foreground outline-none focus:ring-2 focus:ring-primary/50",
        tooLong ? "border-destructive" : "border-input",
        !canManage && "opacity-70",
      )}
      rows={rows}
      spellCheck={false}
      readOnly={!canManage}
      placeholder={canManage ? placeholder : undefined}
      value={value}
      onChange={(event) => onChange(event.target.value)}
    />
  );
}

export function DocFooter({ chars, max, dirty, tooLong }: { chars: number; max: number; dirty: boolean; tooLong: boolean }) {
  const { t } = useTranslation("team");
  return (
    <div className="flex items-center gap-3 text-xs">
      <span className={tooLong ? "font-medium text-destructive" : "text-muted-foreground"}>
        {t("aiDetailDocLength", { chars: groupedCount(chars), max: groupedCount(max) })}
      </span>
      {dirty && !tooLong ? <span className="text-amber-600 dark:text-amber-400">{t("aiDetailUnsaved")}</span> : null}
    </div>
  );
}
