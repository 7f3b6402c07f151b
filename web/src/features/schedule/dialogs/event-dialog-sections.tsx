// The sections of the schedule's event dialog: the kind tiles, the break
// presets, the notices of breaks and events the time runs into, and the
// meeting's format.
import { AlertTriangle, BookOpen, Coffee, ListChecks, MoreHorizontal, Users } from "lucide-react";
import type { ComponentType } from "react";
import { useTranslation } from "react-i18next";

import { buttonSecondary } from "../../../ui/design/recipes";
import { cn } from "../../../lib/cn";
import type { BandBreak } from "../entries";
import { BREAK_PRESETS, type Conflict, type EditableKind, type EventFormValues } from "../event-rules";
import { formatTimeRange } from "../time-format";
import { kindBoxStyle } from "../grids/event-kinds";

export const labelClass = "text-sm font-medium text-foreground";

type KindTile = { kind: EditableKind; icon: ComponentType<{ className?: string }>; label: string; desc: string };
const KIND_TILES: KindTile[] = [
  { kind: "meeting", icon: Users, label: "eventTypeMeetingLabel", desc: "eventTypeMeetingDesc" },
  { kind: "training", icon: BookOpen, label: "eventTypeTrainingLabel", desc: "eventTypeTrainingDesc" },
  { kind: "task", icon: ListChecks, label: "eventTypeTaskLabel", desc: "eventTypeTaskDesc" },
  { kind: "break", icon: Coffee, label: "eventTypeBreakLabel", desc: "eventTypeBreakDesc" },
  { kind: "other", icon: MoreHorizontal, label: "eventTypeOtherLabel", desc: "eventTypeOtherDesc" },
];

export function KindTiles({ kind, onChange }: { kind: EventFormValues["type"]; onChange: (kind: EditableKind) => void }) {
  const { t } = useTranslation("schedule");
  return (
    <fieldset className="flex flex-col gap-2">
      <legend className={cn(labelClass, "mb-2")}>{t("formEventType")}</legend>
      <div className="grid grid-cols-5 gap-2">
        {KIND_TILES.map((tile) => {
          const Icon = tile.icon;
          const chosen = kind === tile.kind;
          return (
            <button
              key={tile.kind}
              type="button"
              aria-pressed={chosen}
              onClick={() => onChange(tile.kind)}
              style={chosen ? kindBoxStyle(tile.kind) : undefined}
              className={cn("flex flex-col items-center gap-1 rounded-lg border p-2 text-center", !chosen && "border-border hover:bg-muted")}
            >
              <Icon className="h-5 w-5" />
              <span className="text-sm font-medium">{t(tile.label)}</span>
              <span className="text-xs text-muted-foreground">{t(tile.desc)}</span>
            </button>
          );
        })}
      </div>
    </fieldset>
  );
}

export function BreakPresets({ title, onPick }: { title: string; onPick: (preset: (typeof BREAK_PRESETS)[number]) => void }) {
  const { t } = useTranslation("schedule");
  return (
      <div className="flex flex-col gap-2">
        <span className={labelClass}>{t("formQuickPresets")}</span>
        <div className="flex gap-2">
          {BREAK_PRESETS.map((preset) => (
            <button
              key={preset.key}
              type="button"
              aria-pressed={title === preset.label}
              className={cn(buttonSecondary, title === preset.label && "border-primary text-primary")}
              onClick={() => onPick(preset)}
            >
              {t(preset.key)} · {preset.minutes} min
            </button>
          ))}
        </div>
      </div>
  );
}

export function OverlapNotices({ breaks, conflicts, blocked }: { breaks: readonly BandBreak[]; conflicts: readonly Conflict[]; blocked: boolean }) {
  const { t } = useTranslation("schedule");
  return (
    <>
      {breaks.length > 0 && (
        <div role="status" className="flex gap-2 rounded-md border border-amber-500/40 bg-amber-500/10 p-3 text-sm">
          <AlertTriangle className="h-4 w-4 shrink-0 text-amber-600" />
          <div>
            <p className="font-medium">{t("breakOverlapDetected")}</p>
            <p>{t("breakOverlapDesc", { breaks: breaks.map((b) => b.label).join(", ") })}</p>
          </div>
        </div>
      )}

      {conflicts.length > 0 && (
        <div
          role="alert"
          className={cn(
            "flex gap-2 rounded-md border p-3 text-sm",
            blocked ? "border-destructive/40 bg-destructive/10" : "border-amber-500/40 bg-amber-500/10",
          )}
        >
          <AlertTriangle className={cn("h-4 w-4 shrink-0", blocked ? "text-destructive" : "text-amber-600")} />
          <div>
            <p className="font-medium">{t(blocked ? "timeConflict" : "overlappingEvent")}</p>
            <ul>
              {conflicts.map(({ entry, rule }) => {
                const time = formatTimeRange(entry.startHour, entry.startMinute, entry.endHour, entry.endMinute);
                return (
                  <li key={entry.id}>
                    {rule === "block"
                      ? `${t("conflictsWith", { title: entry.title, time })} — ${t("changeTimeToProceed")}`
                      : t("overlapsWith", { title: entry.title, time })}
                  </li>
                );
              })}
            </ul>
          </div>
        </div>
      )}
    </>
  );
}

export function MeetingFormatField({
  value,
  onChange,
}: {
  value: EventFormValues["meetingFormat"];
  onChange: (format: "discussion" | "standup") => void;
}) {
  const { t } = useTranslation("schedule");
  return (
      <div className="flex flex-col gap-1">
        <span className={labelClass}>{t("formMeetingFormat")}</span>
        {value === "planning" ? (
          <span className="w-fit rounded-full border border-border px-3 py-1 text-sm">{t("meetingFormatPlanning")}</span>
        ) : (
          <div className="flex gap-2">
            {(["discussion", "standup"] as const).map((f) => (
              <button
                key={f}
                type="button"
                aria-pressed={value === f}
                className={cn(buttonSecondary, value === f && "border-primary text-primary")}
                onClick={() => onChange(f)}
              >
                {t(f === "discussion" ? "meetingFormatDiscussion" : "meetingFormatStandup")}
              </button>
            ))}
          </div>
        )}
      </div>
  );
}
