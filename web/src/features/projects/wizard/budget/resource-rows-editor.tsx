// The rows of roles, rates, hours and seats of a budget (or of one phase),
// with each row's subtotal. Hours above the soft limit of the span are only
// flagged; the hard limit is applied by the caller as the hours are typed.
import { Plus } from "lucide-react";
import { useId } from "react";
import { useTranslation } from "react-i18next";

import { buttonSecondary, field } from "../../../../ui/design/recipes";
import { cn } from "../../../../lib/cn";
import { formatMoney } from "../../../../lib/money-format";
import { resourceRowCost, type HourLimits, type ResourceField, type ResourceRow } from "../../wizard-budget";
import { NumberField } from "./number-field";
import { RemoveButton } from "./remove-button";

export type ResourceRowsEditorProps = {
  resources: readonly ResourceRow[];
  onUpdate: (index: number, field: ResourceField, value: string) => void;
  onAdd: () => void;
  onRemove: (index: number) => void;
  roleOptions: readonly string[];
  rolesLoading?: boolean;
  currency: string;
  hourLimits: HourLimits | null;
};

const columns = "grid grid-cols-[minmax(0,2fr)_minmax(0,1fr)_minmax(0,1fr)_minmax(0,0.8fr)_minmax(0,1fr)_2rem] items-start gap-2";

export function ResourceRowsEditor({ resources, onUpdate, onAdd, onRemove, roleOptions, rolesLoading = false, currency, hourLimits }: ResourceRowsEditorProps) {
  const { t } = useTranslation("projects");
  const listId = useId();
  const code = currency.toUpperCase();

  return (
    <div className="flex flex-col gap-2">
      <div className="overflow-x-auto">
        <div className="flex min-w-[500px] flex-col gap-2" role="table" aria-label={t("wizardTeamAllocation")}>
          <div role="row" className={cn(columns, "text-xs font-medium text-muted-foreground")}>
            <span role="columnheader">{t("roleText")}</span>
            <span role="columnheader">{t("wizardRatePerHour")}</span>
            <span role="columnheader">
              {t("wizardHours")}
              {hourLimits ? <span className="block font-normal">{t("wizardHoursMax", { hours: hourLimits.soft })}</span> : null}
            </span>
            <span role="columnheader">{t("qtyText")}</span>
            <span role="columnheader" className="text-right">
              {t("subtotalText")}
            </span>
            <span role="columnheader" />
          </div>
          {resources.map((row, index) => {
            const overSoft = hourLimits !== null && row.hours > hourLimits.soft && row.hours <= hourLimits.hard;
            const noteId = `${listId}-${row.id}-note`;
            return (
              <div key={row.id} role="row" className="flex flex-col gap-1">
                <div className={columns}>
                  <span role="cell">
                    <input
                      type="text"
                      list={listId}
                      value={row.role_name}
                      placeholder={t("roleNamePlaceholder")}
                      aria-label={t("roleText")}
                      aria-busy={rolesLoading || undefined}
                      className={field}
                      onChange={(event) => onUpdate(index, "role_name", event.target.value)}
                    />
                  </span>
                  <span role="cell">
                    <NumberField value={row.rate} placeholder="0" aria-label={t("wizardRatePerHour")} onChange={(v) => onUpdate(index, "rate", v)} />
                  </span>
                  <span role="cell">
                    <NumberField
                      value={row.hours}
                      max={hourLimits?.hard}
                      placeholder="0"
                      warning={overSoft}
                      aria-label={t("wizardHours")}
                      aria-describedby={overSoft ? noteId : undefined}
                      onChange={(v) => onUpdate(index, "hours", v)}
                    />
                  </span>
                  <span role="cell">
                    <NumberField value={row.quantity} step={1} placeholder="1" aria-label={t("qtyText")} onChange={(v) => onUpdate(index, "quantity", v)} />
                  </span>
                  <span role="cell" className="flex h-[38px] items-center justify-end text-sm font-medium tabular-nums">
                    {formatMoney(resourceRowCost(row), code)}
                  </span>
                  <span role="cell" className="flex h-[38px] items-center">
                    <RemoveButton label={t("wizardRemoveResource")} disabled={resources.length <= 1} onClick={() => onRemove(index)} />
                  </span>
                </div>
                {overSoft && hourLimits ? (
                  <p id={noteId} className="text-xs text-amber-600 dark:text-amber-400">
                    {t("wizardExceedsBusinessHours", { hours: hourLimits.soft })}
                  </p>
                ) : null}
              </div>
            );
          })}
        </div>
      </div>
      <datalist id={listId}>
        {roleOptions.map((name) => (
          <option key={name} value={name} />
        ))}
      </datalist>
      <button type="button" className={cn(buttonSecondary, "self-start")} onClick={onAdd}>
        <Plus aria-hidden="true" className="h-4 w-4" />
        {t("wizardAddResource")}
      </button>
    </div>
  );
}
