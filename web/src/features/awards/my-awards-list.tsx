// The signed-in employee's own awards after the page's filters, featured
// ones first.
import { Trophy } from "lucide-react";
import { useMemo } from "react";
import { useTranslation } from "react-i18next";

import type { AwardView } from "../../domains/awards/award-view";
import { AwardGrid } from "../../domains/awards/cards/award-grid";
import { EmptyState } from "../../ui/blocks/empty-state";
import { myAwardsOf } from "./awards-filters";

export type MyAwardsListProps = {
  awards: readonly AwardView[];
  userId: string;
  search: string;
  typeFilter: string;
  periodFilter: string;
  rarityFilter: string;
  onAwardClick: (award: AwardView) => void;
};

export function MyAwardsList({ awards, userId, search, typeFilter, periodFilter, rarityFilter, onAwardClick }: MyAwardsListProps) {
  const { t } = useTranslation("awards");
  const shown = useMemo(
    () => myAwardsOf(awards, userId, { search, type: typeFilter, period: periodFilter, tier: rarityFilter }),
    [awards, userId, search, typeFilter, periodFilter, rarityFilter],
  );
  if (shown.length === 0) {
    return <EmptyState icon={Trophy} title={t("noAwardsYet", "No awards yet")} description={t("noAwardsDesc", "Your awards will appear here as you earn recognition.")} />;
  }
  return <AwardGrid awards={shown} onAwardClick={onAwardClick} />;
}
