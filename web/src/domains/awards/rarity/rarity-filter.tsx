// The tier filter of the awards page: a trigger showing the chosen tier's
// colour (or all four for "all tiers") and a list of the tiers. The list
// stays open while the page scrolls or the window resizes, following its
// trigger, and closes on Escape or a press outside it and the trigger.
import { useTranslation } from "react-i18next";

import { FloatingPanel } from "../../../ui/layers/floating-panel";
import { filterListLeft } from "../../../ui/layers/placement";
import { usePopupLayer } from "../../../ui/layers/use-popup-layer";
import { FilterTrigger } from "../../../ui/selects/filter-trigger";
import { OptionRow } from "../../../ui/selects/list-parts";
import { isAwardTier, RARITY_LABEL_KEYS, TIER_COLORS, TIER_ORDER, type AwardTier } from "./award-rarity";
import { TierSwatches } from "./tier-swatches";

export type RarityFilterValue = "all" | AwardTier;

export type RarityFilterProps = { value: string; onChange: (value: RarityFilterValue) => void };

const OPTIONS: readonly RarityFilterValue[] = ["all", ...TIER_ORDER];

function Mark({ value, swatch }: { value: RarityFilterValue; swatch: number }) {
  if (value === "all") return <TierSwatches size={swatch} />;
  return <span aria-hidden="true" className="h-3 w-3 shrink-0 rounded-[2px]" style={{ backgroundColor: TIER_COLORS[value] }} />;
}

export function RarityFilter({ value, onChange }: RarityFilterProps) {
  const { t } = useTranslation("awards");
  const { open, toggle, close, buttonRef: triggerRef, panelRef } = usePopupLayer({ closeOnScroll: false });

  const chosen: RarityFilterValue = isAwardTier(value) ? value : "all";
  const labelOf = (option: RarityFilterValue) => (option === "all" ? t("filterAllTiers", "All tiers") : t(RARITY_LABEL_KEYS[option]));
  const label = labelOf(chosen);

  return (
    <>
      <FilterTrigger
        triggerRef={triggerRef}
        open={open}
        tooltip={label}
        active={chosen !== "all"}
        narrowAt={1100}
        data-filter-trigger=""
        aria-label={`${t("rarityFilterLabel", "Tier")}: ${label}`}
        style={{ minWidth: 160 }}
        onClick={toggle}
      >
        <Mark value={chosen} swatch={9} />
        <span className="truncate">{label}</span>
      </FilterTrigger>
      {open ? (
        <FloatingPanel
          anchorRef={triggerRef}
          panelRef={panelRef}
          follow
          role="listbox"
          aria-label={t("rarityFilterLabel", "Tier")}
          prepare={(trigger) => ({ minWidth: Math.max(trigger.width, 180) })}
          place={(trigger, size, vp) => ({ top: trigger.bottom + 4, left: filterListLeft(trigger, size.width, vp) })}
        >
          {OPTIONS.map((option) => (
            <OptionRow
              key={option}
              chosen={option === chosen}
              onClick={() => {
                onChange(option);
                close();
              }}
            >
              <Mark value={option} swatch={9} />
              <span className="min-w-0 flex-1 truncate">{labelOf(option)}</span>
            </OptionRow>
          ))}
        </FloatingPanel>
      ) : null}
    </>
  );
}
