// `TaskPickerPanel`: the drop-down below the bar where the user confirms,
// switches or pins the task the time is filed to. It opens with its lists
// narrowed to the chip's candidates, a search field focused at once, an
// unpin button while a pin holds, and the user's tasks and subtasks with a
// pin on the entry now credited. Single event loop.
import { Pin, Search } from "lucide-react";
import { useEffect, useMemo, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { useTimerStore } from "../../timer/timer-store";
import type { PickerEntry } from "../../work-context/build-context";
import { ATTRIBUTION_COLORS, TIMER_BAR_TOKENS } from "../../domains/time/timer-bar/bar-style";
import { searchLists, type PanelLists } from "./picker-filter";

export const PANEL_HEIGHT_PX = 240;

type Props = {
  lists: PanelLists;
  onChoose: (entry: PickerEntry) => void;
  onUnpin: () => void;
};

function Row({ entry, credited, onChoose }: { entry: PickerEntry; credited: boolean; onChoose: (e: PickerEntry) => void }) {
  return (
    <li>
      <button
        type="button"
        title={entry.projectName ? `${entry.title} — ${entry.projectName}` : entry.title}
        onClick={() => onChoose(entry)}
        aria-current={credited ? "true" : undefined}
        className="flex w-full items-center gap-2 rounded px-2 py-1 text-left text-xs hover:bg-hover-strong"
      >
        <span className="flex h-3 w-3 shrink-0 items-center justify-center">
          {credited ? <Pin aria-hidden="true" className="h-3 w-3" style={{ color: ATTRIBUTION_COLORS.pin }} /> : null}
        </span>
        <span className="min-w-0 flex-1">
          <span className="block truncate text-foreground">{entry.title}</span>
          {entry.entityType === "subtask" && entry.parentTitle ? (
            <span className="block truncate text-[10px] text-muted-foreground">{entry.parentTitle}</span>
          ) : null}
        </span>
        {entry.projectName ? (
          <span className="max-w-[110px] shrink-0 truncate text-[10px] text-muted-foreground">{entry.projectName}</span>
        ) : null}
      </button>
    </li>
  );
}

export function TaskPickerPanel({ lists, onChoose, onUnpin }: Props) {
  const { t } = useTranslation("timer");
  const [search, setSearch] = useState("");
  const field = useRef<HTMLInputElement>(null);
  const pinned = useTimerStore((s) => s.attributionSource === "pin");
  const creditedId = useTimerStore((s) => s.currentAttribution?.entityId ?? null);
  const shown = useMemo(() => searchLists(lists, search), [lists, search]);

  useEffect(() => field.current?.focus(), []);

  const section = (titleKey: string, entries: PickerEntry[]) =>
    entries.length === 0 ? null : (
      <section aria-label={t(titleKey)}>
        <h3 className="px-2 pt-2 pb-1 text-[10px] font-semibold tracking-wide text-muted-foreground uppercase">{t(titleKey)}</h3>
        <ul>
          {entries.map((e) => (
            <Row key={`${e.entityType}:${e.id}`} entry={e} credited={e.id === creditedId} onChoose={onChoose} />
          ))}
        </ul>
      </section>
    );

  return (
    <div
      role="dialog"
      aria-label={t("attribution.panelLabel")}
      className="flex flex-col overflow-hidden border-x border-b bg-card text-card-foreground"
      style={{ height: PANEL_HEIGHT_PX, borderColor: TIMER_BAR_TOKENS.frame }}
    >
      <div className="flex items-center gap-2 border-b border-border px-2 py-1.5">
        <Search aria-hidden="true" className="h-3.5 w-3.5 shrink-0 text-muted-foreground" />
        <input
          ref={field}
          type="search"
          value={search}
          onChange={(e) => setSearch(e.target.value)}
          placeholder={t("attribution.searchPlaceholder")}
          aria-label={t("attribution.searchPlaceholder")}
          className="min-w-0 flex-1 bg-transparent text-xs text-foreground outline-none placeholder:text-muted-foreground"
        />
      </div>
      {pinned ? (
        <button
          type="button"
          onClick={onUnpin}
          className={cn("mx-2 mt-1.5 rounded px-2 py-1 text-left text-xs font-medium hover:bg-hover-strong")}
          style={{ color: ATTRIBUTION_COLORS.pin }}
        >
          {t("attribution.unpin")}
        </button>
      ) : null}
      <div className="min-h-0 flex-1 overflow-y-auto pb-1">
        {shown.tasks.length === 0 && shown.subtasks.length === 0 ? (
          <p className="px-3 py-4 text-center text-xs text-muted-foreground">{t("attribution.empty")}</p>
        ) : (
          <>
            {section("attribution.sectionTasks", shown.tasks)}
            {section("attribution.sectionSubtasks", shown.subtasks)}
          </>
        )}
      </div>
    </div>
  );
}
