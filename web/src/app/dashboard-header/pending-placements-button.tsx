// `PendingPlacementsButton`: shown to users who may add employees while
// someone invited still waits for a team and role; opens the placement
// dialog. Render thread only.
import { UserPlus } from "lucide-react";
import { lazy, Suspense, useState } from "react";
import { useTranslation } from "react-i18next";

import { usePendingPlacement } from "../../api/resources/people/organisation";
import { Tooltip } from "../../ui/blocks/tooltip";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import { headerButton } from "./header-button";

// The placement dialog comes with its code when it is first opened.
const PlaceMemberDialog = lazy(() =>
  import("../../domains/people/placement/place-member-dialog").then((m) => ({ default: m.PlaceMemberDialog })),
);

export function PendingPlacementsButton() {
  const { t } = useTranslation("common");
  const { hasEditAny } = usePermissions();
  const mayAdd = hasEditAny("employees.add");
  const [open, setOpen] = useState(false);
  const waiting = usePendingPlacement({ enabled: mayAdd }).data?.length ?? 0;
  if (!mayAdd) return null;
  return (
    <>
      {waiting > 0 ? (
        <Tooltip content={t("pendingPlacementsTooltip", { count: waiting })} placement="bottom">
          <button type="button" className={headerButton} onClick={() => setOpen(true)}>
            <UserPlus aria-hidden="true" className="h-3.5 w-3.5" />
            <span>{t("pendingPlacements")}</span>{" "}
            <span className="rounded bg-primary/15 px-1.5 py-px text-[10px] leading-4 font-semibold text-primary tabular-nums">{waiting}</span>
          </button>
        </Tooltip>
      ) : null}
      <Suspense fallback={null}>{open && <PlaceMemberDialog open onClose={() => setOpen(false)} />}</Suspense>
    </>
  );
}
