// The client's change-freeze periods in its support tab: every stored
// period, or the note that changes are allowed, and (with the right to
// manage clients) the dialog that edits the list. The list is saved whole.
import { CalendarDays } from "lucide-react";
import { useId, useState } from "react";
import { useTranslation } from "react-i18next";

import { buttonSecondary, card } from "../../../ui/design/recipes";
import type { ClientPatch } from "../detail/client-view";
import { FreezePeriodsDialog } from "../detail/freeze-periods-dialog";
import { formatSupportDate, freezePeriodsBody, type FreezePeriod } from "./freeze-periods";
import { SectionRule } from "../../../ui/sections/section-rule";
import { ToneBadge } from "../../../ui/status/tone-badge";

export type FreezePeriodsBlockProps = { clientId: string; periods: readonly FreezePeriod[]; readOnly: boolean; patch: ClientPatch };

export function FreezePeriodsBlock({ clientId, periods, readOnly, patch }: FreezePeriodsBlockProps) {
  const { t } = useTranslation("clients");
  const [managing, setManaging] = useState(false);
  const headingId = useId();
  return (
    <section aria-labelledby={headingId} className="flex min-w-0 flex-col gap-2">
      <SectionRule
        id={headingId}
        label={t("changeFreezePeriodsTitle")}
        action={
          readOnly ? null : (
            <button type="button" className={`${buttonSecondary} h-7 px-2.5 text-xs`} onClick={() => setManaging(true)}>
              <CalendarDays aria-hidden="true" className="h-3.5 w-3.5" />
              {t("manageBtn")}
            </button>
          )
        }
      />
      <div className={`${card} p-3`}>
        {periods.length === 0 ? (
          <div className="flex justify-center py-3">
            <ToneBadge tone="sage" label={t("changesAllowedNoFreeze")} />
          </div>
        ) : (
          <ul className="flex max-h-[9.5rem] flex-col gap-1.5 overflow-y-auto">
            {periods.map((p, i) => (
              <li key={p.id ?? `${p.start_date}-${i}`} className="flex items-center gap-3 text-sm">
                <ToneBadge tone="amber" size="xs" label={t("freezeChip")} />
                <span className="flex min-w-0 flex-1 flex-col">
                  <span className="truncate font-medium text-foreground">{p.name || t("freezeChip")}</span>
                  {p.reason ? <span className="truncate text-xs text-muted-foreground">{p.reason}</span> : null}
                </span>
                <span className="shrink-0 text-xs text-muted-foreground tabular-nums">
                  {formatSupportDate(p.start_date)} — {formatSupportDate(p.end_date)}
                </span>
              </li>
            ))}
          </ul>
        )}
      </div>
      <FreezePeriodsDialog
        open={managing}
        onClose={() => setManaging(false)}
        clientId={clientId}
        existingWindows={periods}
        onSave={(list) => patch({ change_freeze_windows: freezePeriodsBody(list) }, "freezePeriodsUpdatedToast", "failedToUpdateFreezePeriodsToast")}
      />
    </section>
  );
}
