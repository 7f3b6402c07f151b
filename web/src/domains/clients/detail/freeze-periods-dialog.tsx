// `FreezePeriodsDialog`: a year of month grids (weeks from Sunday) on which
// change-freeze periods are marked: a first click on a day starts a range,
// the second closes it. Days inside any period are highlighted. Saving hands
// the whole list to the caller and the dialog stays open until the caller
// says it was stored, so a failed save keeps the edited list; cancelling
// drops the edits.
import { ChevronLeft, ChevronRight, X } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { field, iconButton } from "../../../ui/design/recipes";
import { CancelConfirmActions } from "../../../ui/dialogs/cancel-confirm-actions";
import { Modal } from "../../../ui/dialogs/modal";
import { MONTH_KEYS, WEEKDAY_KEYS } from "../../../ui/pickers/calendar-texts";
import { formatSupportDate, type FreezePeriod } from "../support/freeze-periods";
import { closeFreezeRange, dayText, inAnyWindow } from "./client-view";

export type FreezePeriodsDialogProps = {
  open: boolean;
  onClose: () => void;
  clientId?: string;
  existingWindows: readonly FreezePeriod[];
  // Resolves true once the list is stored; the dialog then closes.
  onSave: (windows: FreezePeriod[]) => Promise<boolean>;
};

// Sunday first: the week keys of the pickers run from Monday.
const SUNDAY_FIRST = [WEEKDAY_KEYS[6], ...WEEKDAY_KEYS.slice(0, 6)];

// The days of one month as "yyyy-MM-dd" texts, after as many blanks as the
// weekday of the 1st counts from Sunday. Calendar arithmetic only, no zone.
export function sundayMonthCells(year: number, month: number): Array<string | null> {
  const first = new Date(Date.UTC(year, month, 1)).getUTCDay();
  const days = new Date(Date.UTC(year, month + 1, 0)).getUTCDate();
  return [...Array.from({ length: first }, () => null), ...Array.from({ length: days }, (_, i) => dayText(year, month, i + 1))];
}

export function FreezePeriodsDialog(props: FreezePeriodsDialogProps) {
  if (!props.open) return null;
  return <OpenFreezeDialog {...props} />;
}

function OpenFreezeDialog({ onClose, existingWindows, onSave }: FreezePeriodsDialogProps) {
  const { t } = useTranslation("clients");
  const [year, setYear] = useState(() => new Date().getFullYear());
  const [windows, setWindows] = useState<FreezePeriod[]>(() => existingWindows.map((w) => ({ ...w })));
  const [saving, setSaving] = useState(false);
  const close = () => {
    if (!saving) onClose();
  };
  const save = async () => {
    if (saving) return;
    setSaving(true);
    const stored = await onSave(windows);
    setSaving(false);
    if (stored) onClose();
  };
  const [start, setStart] = useState<string | null>(null);
  const [name, setName] = useState("");
  const [reason, setReason] = useState("");

  const pick = (day: string) => {
    if (start === null) {
      setStart(day);
      return;
    }
    const fallback = t("freezeDefaultName", { position: windows.length + 1 });
    setWindows((list) => [...list, closeFreezeRange(start, day, name, reason, fallback)]);
    setStart(null);
    setName("");
    setReason("");
  };

  return (
    <Modal
      open
      onClose={close}
      size="2xl"
      className="max-w-[64rem]"
      title={t("freezePeriodsTitle")}
      footer={
        <CancelConfirmActions
          onCancel={close}
          cancelLabel={t("cancelBtn")}
          cancelDisabled={saving}
          onConfirm={() => void save()}
          confirmDisabled={saving}
          confirmLabel={t("saveChangesBtn")}
        />
      }
    >
      <div className="flex flex-col gap-4">
        <div className="flex items-center justify-center gap-3">
          <button type="button" className={iconButton} aria-label={t("previousYear")} onClick={() => setYear((y) => y - 1)}>
            <ChevronLeft aria-hidden="true" className="h-4 w-4" />
          </button>
          <span className="min-w-16 text-center text-base font-semibold tabular-nums text-foreground">{year}</span>
          <button type="button" className={iconButton} aria-label={t("nextYear")} onClick={() => setYear((y) => y + 1)}>
            <ChevronRight aria-hidden="true" className="h-4 w-4" />
          </button>
        </div>
        {start !== null ? (
          <div className="flex flex-wrap items-center gap-2 rounded-md border border-primary/40 bg-primary/5 p-3 text-sm">
            <span className="font-medium text-foreground">
              {t("startLabel")} {start}
            </span>
            <span className="text-muted-foreground">{t("nowClickEndDate")}</span>
            <input aria-label={t("freezeNamePlaceholder")} placeholder={t("freezeNamePlaceholder")} className={cn(field, "w-48")} value={name} onChange={(e) => setName(e.target.value)} />
            <input aria-label={t("freezeReasonPlaceholder")} placeholder={t("freezeReasonPlaceholder")} className={cn(field, "w-56")} value={reason} onChange={(e) => setReason(e.target.value)} />
          </div>
        ) : null}
        <div className="grid grid-cols-2 gap-4 md:grid-cols-3 lg:grid-cols-4">
          {MONTH_KEYS.map((key, month) => (
            <div key={key} aria-label={`${t(`common:${key}`)} ${year}`} role="group">
              <p className="mb-1 text-center text-xs font-semibold text-foreground">{t(`common:${key}`)}</p>
              <div className="grid grid-cols-7 gap-px text-center text-[11px]">
                {SUNDAY_FIRST.map((d) => (
                  <span key={d} className="text-muted-foreground">
                    {t(`common:${d}`)}
                  </span>
                ))}
                {sundayMonthCells(year, month).map((day, i) =>
                  day === null ? (
                    <span key={`b${i}`} />
                  ) : (
                    <button
                      key={day}
                      type="button"
                      aria-label={day}
                      aria-pressed={day === start}
                      className={cn(
                        "h-6 rounded tabular-nums hover:bg-muted",
                        inAnyWindow(day, windows) && "bg-dusty/25 font-semibold text-foreground",
                        day === start && "bg-primary text-primary-foreground",
                      )}
                      onClick={() => pick(day)}
                    >
                      {Number(day.slice(8))}
                    </button>
                  ),
                )}
              </div>
            </div>
          ))}
        </div>
        <ul aria-label={t("freezePeriodsTitle")} className="flex flex-col gap-1.5">
          {windows.map((w, i) => (
            <li key={`${w.start_date}-${i}`} className="flex items-center gap-3 rounded-md border border-border px-3 py-1.5 text-sm">
              <span className="font-medium text-foreground">{w.name || t("freezeChip")}</span>
              <span className="text-muted-foreground tabular-nums">
                {formatSupportDate(w.start_date)} — {formatSupportDate(w.end_date)}
              </span>
              {w.reason ? <span className="min-w-0 flex-1 truncate text-muted-foreground">{w.reason}</span> : <span className="flex-1" />}
              <button
                type="button"
                className={iconButton}
                aria-label={`${t("removeBtn")}: ${w.name || t("freezeChip")}`}
                onClick={() => setWindows((list) => list.filter((_, at) => at !== i))}
              >
                <X aria-hidden="true" className="h-3.5 w-3.5" />
              </button>
            </li>
          ))}
        </ul>
      </div>
    </Modal>
  );
}
