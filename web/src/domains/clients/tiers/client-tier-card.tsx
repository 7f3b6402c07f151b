// One tier as a card: its name and colour, the response and resolution per
// priority with the support hours and uptime, and chips for the days, the
// change lead time and approval, the included incidents and the change rate.
import { ArrowDown, ArrowUp, Pencil, Trash2 } from "lucide-react";
import { useTranslation } from "react-i18next";

import type { ClientTier } from "../../../api/records/clients";
import { cn } from "../../../lib/cn";
import { card, iconButton } from "../../../ui/design/recipes";
import { tierCardTexts } from "./tier-card-texts";

export type ClientTierCardProps = {
  tier: ClientTier;
  onEdit: () => void;
  onDelete: () => void;
  canDelete: boolean;
  onMoveUp?: () => void;
  onMoveDown?: () => void;
  readOnly: boolean;
};

const chipClass = "inline-flex items-center gap-1.5 rounded-full border border-border bg-muted/40 px-2.5 py-0.5 text-xs text-foreground";

export function ClientTierCard({ tier, onEdit, onDelete, canDelete, onMoveUp, onMoveDown, readOnly }: ClientTierCardProps) {
  const { t } = useTranslation("clients");
  const k = (key: string) => t(`clientTiers.${key}`);
  const name = typeof tier.name === "string" ? tier.name : "";
  const texts = tierCardTexts(tier, {
    allDays: k("allDaysLabel"),
    changeLead: k("changeLeadLabel"),
    incidentsPerMonth: (count) => t("clientTiers.incidentsPerMonthSuffix", { count }),
    overage: k("overageSuffix"),
    changes: k("changesLabel"),
    perHour: k("perHourSuffix"),
    stdIncluded: k("stdIncludedSuffix"),
    dayName: (day) => t(`clientTiers.days.${day}`, { defaultValue: day }),
  });
  const small = cn(iconButton, "h-7 w-7");
  return (
    <article className={cn(card, "group flex flex-col gap-3 p-4")} aria-label={name} data-tier-id={tier._id ?? tier.id}>
      <header className="flex items-center gap-2">
        {readOnly ? null : (
          <div className="flex gap-1">
            <button type="button" className={small} title={k("dialogMoveUpTitle")} aria-label={`${k("dialogMoveUpTitle")}: ${name}`} disabled={!onMoveUp} onClick={onMoveUp}>
              <ArrowUp className="h-3.5 w-3.5" aria-hidden="true" />
            </button>
            <button type="button" className={small} title={k("dialogMoveDownTitle")} aria-label={`${k("dialogMoveDownTitle")}: ${name}`} disabled={!onMoveDown} onClick={onMoveDown}>
              <ArrowDown className="h-3.5 w-3.5" aria-hidden="true" />
            </button>
          </div>
        )}
        <span aria-hidden="true" className="h-3 w-3 shrink-0 rounded-full" style={{ backgroundColor: typeof tier.color === "string" ? tier.color : "#8A8A82" }} />
        <h3 className="min-w-0 flex-1 truncate text-sm font-semibold text-foreground">{name}</h3>
        {readOnly ? null : (
          <div className="flex gap-1 opacity-0 transition-opacity focus-within:opacity-100 group-hover:opacity-100">
            <button type="button" className={small} title={k("dialogEditTitle")} aria-label={`${k("dialogEditTitle")}: ${name}`} onClick={onEdit}>
              <Pencil className="h-3.5 w-3.5" aria-hidden="true" />
            </button>
            <button
              type="button"
              className={cn(small, "hover:text-destructive")}
              title={canDelete ? k("deleteTooltip") : k("cannotDeleteLastTier")}
              aria-label={`${k("deleteTooltip")}: ${name}`}
              disabled={!canDelete}
              onClick={onDelete}
            >
              <Trash2 className="h-3.5 w-3.5" aria-hidden="true" />
            </button>
          </div>
        )}
      </header>
      <div className="overflow-x-auto">
        <table className="w-full min-w-[360px] text-sm">
          <thead className="text-xs text-muted-foreground">
            <tr>
              {(["priorityLabel", "responseLabel", "resolutionLabel", "supportLabel", "uptimeLabel"] as const).map((key) => (
                <th key={key} className="py-1 pr-3 text-left font-medium">
                  {k(key)}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {texts.rows.map((row, i) => (
              <tr key={row.priority} className="border-t border-border">
                <td className="py-1 pr-3 font-medium text-foreground">{row.priority}</td>
                <td className="py-1 pr-3 tabular-nums text-foreground">{row.response}</td>
                <td className="py-1 pr-3 tabular-nums text-foreground">{row.resolution}</td>
                {i === 0 ? (
                  <>
                    <td rowSpan={4} className="border-l border-border px-3 align-middle text-foreground">{texts.support}</td>
                    <td rowSpan={4} className="border-l border-border px-3 align-middle tabular-nums text-foreground">{texts.uptime}</td>
                  </>
                ) : null}
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      <ul className="flex flex-wrap gap-1.5" aria-label={name}>
        <li className={chipClass}>{texts.days}</li>
        <li className={chipClass}>{texts.lead}</li>
        {texts.approval ? (
          <li className={chipClass}>
            <span aria-hidden="true" className="h-2 w-2 rounded-full bg-amber-500" />
            {k("approvalRequiredLabel")}
          </li>
        ) : null}
        <li className={chipClass}>{texts.incidents}</li>
        <li className={chipClass}>{texts.changes}</li>
      </ul>
    </article>
  );
}
