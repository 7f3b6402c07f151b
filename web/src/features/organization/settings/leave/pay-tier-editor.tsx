// The pay tiers of a paid leave type: one line per tier with its days and
// its rate in percent, a link that adds the next tier and, while there are
// two or more, a remove button on each.
import { X } from "lucide-react";
import { useTranslation } from "react-i18next";

import { addPayTier, removePayTier, typePayTier, type LeavePayTier, type PayTierField } from "../../../../domains/company/leave-types/leave-type-rules";
import { cn } from "../../../../lib/cn";
import { focusRing } from "../../../../ui/design/recipes";
import { settingsInputStyle, settingsLabelStyle } from "../../../../ui/settings-blocks/settings-fields";

export type PayTierEditorProps = { tiers: LeavePayTier[]; onChange: (tiers: LeavePayTier[]) => void };

export function PayTierEditor({ tiers, onChange }: PayTierEditorProps) {
  const { t } = useTranslation("organization");
  const k = (key: string) => t(`leaveSettings.${key}`);
  const type = (index: number, field: PayTierField) => (event: { target: { value: string } }) => onChange(typePayTier(tiers, index, field, event.target.value));
  const narrow = cn(settingsInputStyle, "w-20");
  return (
    <fieldset className="flex flex-col gap-2 rounded-md border border-border p-3">
      <div className="flex items-center justify-between">
        <legend className={settingsLabelStyle}>{k("payTiersLabel")}</legend>
        <button type="button" className={cn(focusRing, "text-xs font-medium text-primary hover:underline")} onClick={() => onChange(addPayTier(tiers))}>
          {k("addTier")}
        </button>
      </div>
      {tiers.map((tier, index) => (
        <div key={index} role="group" aria-label={`${k("payTierDay")} ${tier.from_day}`} className="flex flex-wrap items-center gap-2 text-sm text-muted-foreground">
          <span>{k("payTierDay")}</span>
          <input type="number" min={1} className={narrow} aria-label={k("payTierFromLabel")} value={String(tier.from_day)} onChange={type(index, "from_day")} />
          <span>{k("payTierTo")}</span>
          <input
            type="number"
            min={tier.from_day}
            placeholder="∞"
            className={narrow}
            aria-label={k("payTierToLabel")}
            value={tier.to_day === null ? "" : String(tier.to_day)}
            onChange={type(index, "to_day")}
          />
          <span>{k("payTierRate")}</span>
          <input type="number" min={0} max={100} className={narrow} aria-label={k("payTierRateLabel")} value={String(tier.pay_rate)} onChange={type(index, "pay_rate")} />
          <span>%</span>
          {tiers.length > 1 ? (
            <button
              type="button"
              className={cn(focusRing, "inline-flex h-7 w-7 items-center justify-center rounded-md text-destructive hover:bg-destructive/10")}
              aria-label={k("removeTier")}
              onClick={() => onChange(removePayTier(tiers, index))}
            >
              <X aria-hidden="true" className="h-3.5 w-3.5" />
            </button>
          ) : null}
        </div>
      ))}
    </fieldset>
  );
}
