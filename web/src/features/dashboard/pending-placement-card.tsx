// New members who still wait for a team and a role, for those who may add
// employees: the count, the first three and a way to place them.
import { UserPlus } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { usePendingPlacement } from "../../api/resources/people/organisation";
import { entityId } from "../../api/records/identity";
import type { Employee } from "../../api/records/people";
import { listOf } from "../../api/resources/rest-resource";
import { buttonPrimary, card, chip } from "../../ui/design/recipes";
import { cn } from "../../lib/cn";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import { PlaceMemberDialog } from "../../domains/people/placement/place-member-dialog";
import { placementList } from "./placement-list";

export function PendingPlacementCard() {
  const { t } = useTranslation("dashboard");
  const mayAdd = usePermissions().hasEditAny("employees.add");
  const { data } = usePendingPlacement({ enabled: mayAdd });
  const [placing, setPlacing] = useState(false);
  const waiting = listOf<Employee>(data);
  if (!mayAdd || waiting.length === 0) return null;
  const { shown, more } = placementList(waiting);

  return (
    <section aria-label={t("placementAwaiting")} className={cn(card, "flex flex-col gap-3 border-amber/40 p-4")}>
      <div className="flex items-start gap-3">
        <span aria-hidden="true" className="flex h-9 w-9 shrink-0 items-center justify-center rounded-md border border-amber/30 bg-amber/15 text-amber">
          <UserPlus className="h-[18px] w-[18px]" />
        </span>
        <div className="min-w-0 flex-1">
          <h2 className="text-sm font-semibold text-foreground">
            {t("placementHeading", { count: waiting.length })}
          </h2>
          <p className="text-xs text-muted-foreground">{t("placementHint")}</p>
        </div>
        <button type="button" className={buttonPrimary} onClick={() => setPlacing(true)}>
          {t("placementPlaceNow")}
        </button>
      </div>
      <ul className="flex flex-col divide-y divide-border">
        {shown.map((person, i) => (
          <li key={entityId(person) || i} className="flex items-center gap-3 py-1.5 text-sm">
            <span className="min-w-0 flex-1 truncate font-medium text-foreground">{person.name}</span>
            <span className="min-w-0 truncate text-xs text-muted-foreground">{person.email}</span>
            <span className={cn(chip.sm, "text-amber")}>{t("placementAwaitingBadge")}</span>
          </li>
        ))}
      </ul>
      {more > 0 ? <p className="text-xs text-muted-foreground">{t("placementMore", { count: more })}</p> : null}
      {placing ? <PlaceMemberDialog open={placing} onClose={() => setPlacing(false)} /> : null}
    </section>
  );
}
