// The inline editor of a tier, or of a new one below the cards: colour,
// name and description, then four folding sections (priority times,
// support hours, change management, billing). Save sends the whole tier;
// while it runs the button spins and a second press sends nothing.
import { CalendarClock, Clock, GitPullRequest, Receipt } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import type { ClientTier } from "../../../api/records/clients";
import { cn } from "../../../lib/cn";
import { field } from "../../../ui/design/recipes";
import { useEscapeLayer } from "../../../ui/layers/use-escape-layer";
import { ColorPicker } from "../../../ui/pickers/color-picker";
import { EditorActions } from "../statuses/editor-actions";
import { PRIORITY_KEYS, WEEKDAYS_SHORT } from "./tier-configuration";
import { tierDraftOf, tierPayload, toggleDay, type TierDraft, type TierPayload } from "./tier-draft";
import { TierBillingFields } from "./tier-editor-billing";
import { CheckField, NumberField, PriorityTimingRow, TierEditorSection } from "./tier-editor-parts";

export type ClientTierEditorProps = { initial?: ClientTier; onSave: (payload: TierPayload) => void; onCancel: () => void; saving: boolean };

const PRIORITY_LABELS = { p1: "p1Critical", p2: "p2High", p3: "p3Medium", p4: "p4Low" } as const;

export function ClientTierEditor({ initial, onSave, onCancel, saving }: ClientTierEditorProps) {
  const { t } = useTranslation(["clients", "common"]);
  const k = (key: string) => t(`clientTiers.${key}`);
  const [draft, setDraft] = useState<TierDraft>(() => tierDraftOf(initial));
  const [open, setOpen] = useState([true, true, false, false]);
  const set = <K extends keyof TierDraft>(key: K, value: TierDraft[K]) => setDraft((d) => ({ ...d, [key]: value }));
  const toggle = (i: number) => setOpen((o) => o.map((v, at) => (at === i ? !v : v)));
  useEscapeLayer(true, onCancel);
  const canSave = draft.name.trim() !== "" && !saving;
  const save = () => {
    if (canSave) onSave(tierPayload(draft));
  };
  return (
    <div className="flex flex-col gap-3 rounded-md border border-primary/40 bg-card p-4" role="group" aria-label={initial?.name ?? k("tierNamePlaceholder")}>
      <div className="flex flex-wrap items-start gap-3">
        <div className="w-[120px] shrink-0">
          <ColorPicker value={draft.color} onChange={(c) => set("color", c)} size={20} />
        </div>
        <div className="flex min-w-[12rem] flex-1 flex-col gap-2">
          <input
            autoFocus
            type="text"
            value={draft.name}
            aria-label={k("tierNamePlaceholder")}
            placeholder={k("tierNamePlaceholder")}
            className={field}
            onChange={(e) => set("name", e.target.value)}
          />
          <input
            type="text"
            value={draft.description}
            aria-label={k("descriptionOptionalPlaceholder")}
            placeholder={k("descriptionOptionalPlaceholder")}
            className={field}
            onChange={(e) => set("description", e.target.value)}
          />
        </div>
      </div>
      <TierEditorSection label={k("priorityResponseTimes")} icon={Clock} open={open[0] ?? false} onToggle={() => toggle(0)}>
        <div className="grid grid-cols-[1fr_7rem_7rem] gap-2 text-xs font-medium text-muted-foreground">
          <span />
          <span title={k("responseHint")}>{k("responseMin")}</span>
          <span title={k("resolutionHint")}>{k("resolutionHrs")}</span>
        </div>
        {PRIORITY_KEYS.map((key) => (
          <PriorityTimingRow
            key={key}
            label={k(PRIORITY_LABELS[key])}
            responseLabel={k("responseMin")}
            resolutionLabel={k("resolutionHrs")}
            timing={draft.priorities[key]}
            onChange={(timing) => set("priorities", { ...draft.priorities, [key]: timing })}
          />
        ))}
      </TierEditorSection>
      <TierEditorSection label={k("supportHoursTitle")} icon={CalendarClock} open={open[1] ?? false} onToggle={() => toggle(1)}>
        <CheckField label={k("support24x7")} checked={draft.support_24x7} onChange={(v) => set("support_24x7", v)} />
        {draft.support_24x7 ? null : (
          <>
            <div className="grid gap-3 sm:grid-cols-2">
              <label className="flex flex-col gap-1 text-xs font-medium text-muted-foreground">
                {k("startTimeLabel")}
                <input type="time" value={draft.support_start} className={field} onChange={(e) => set("support_start", e.target.value)} />
              </label>
              <label className="flex flex-col gap-1 text-xs font-medium text-muted-foreground">
                {k("endTimeLabel")}
                <input type="time" value={draft.support_end} className={field} onChange={(e) => set("support_end", e.target.value)} />
              </label>
            </div>
            <div className="flex flex-col gap-1">
              <span className="text-xs font-medium text-muted-foreground">{k("supportDaysLabel")}</span>
              <div className="flex flex-wrap gap-1.5">
                {WEEKDAYS_SHORT.map((day) => {
                  const on = draft.support_days.includes(day);
                  return (
                    <button
                      key={day}
                      type="button"
                      aria-pressed={on}
                      onClick={() => set("support_days", toggleDay(draft.support_days, day))}
                      className={cn("rounded-md border px-2.5 py-1 text-xs", on ? "border-primary bg-primary text-primary-foreground" : "border-border bg-card text-foreground hover:bg-muted")}
                    >
                      {t(`clientTiers.days.${day}`)}
                    </button>
                  );
                })}
              </div>
            </div>
          </>
        )}
        <NumberField label={k("uptimeSlaLabel")} hint={k("uptimeHint")} min={90} max={100} step={0.01} value={draft.uptime_percentage} onChange={(v) => set("uptime_percentage", v)} />
      </TierEditorSection>
      <TierEditorSection label={k("changeManagementTitle")} icon={GitPullRequest} open={open[2] ?? false} onToggle={() => toggle(2)}>
        <NumberField label={k("leadTimeDays")} hint={k("leadTimeHint")} min={0} value={draft.change_lead_time_days} onChange={(v) => set("change_lead_time_days", v)} />
        <CheckField label={k("requiresChangeApprovalText")} hint={k("requiresChangeApprovalHint")} checked={draft.requires_change_approval} onChange={(v) => set("requires_change_approval", v)} />
      </TierEditorSection>
      <TierEditorSection label={k("incidentChangeBillingTitle")} icon={Receipt} open={open[3] ?? false} onToggle={() => toggle(3)}>
        <TierBillingFields draft={draft} set={set} />
      </TierEditorSection>
      <EditorActions onCancel={onCancel} onSave={save} canSave={canSave} saving={saving} saveLabel={k("saveTierBtn")} />
    </div>
  );
}
