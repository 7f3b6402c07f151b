// `DashboardHeader`: the 40 px row between the title bar and the page. The
// left holds the global search; the right, in this order, the pending
// placements, the approvals, a divider, the user's permissions and the
// notifications bell. Render thread only; data comes from the query cache.
import { ApprovalsButton } from "./approvals-button";
import { MyPermissionsButton } from "./my-permissions-button";
import { NotificationsBell } from "./notifications-bell";
import { PendingPlacementsButton } from "./pending-placements-button";
import { GlobalSearch } from "./search/global-search";

export function DashboardHeader() {
  return (
    <header className="flex h-10 shrink-0 items-center gap-2 border-b border-border px-3">
      <div className="min-w-0 flex-1" data-slot="global-search">
        <GlobalSearch />
      </div>
      <div className="flex shrink-0 items-center gap-1">
        <PendingPlacementsButton />
        <ApprovalsButton />
        <span aria-hidden="true" className="mx-1 h-4 w-px bg-border" />
        <MyPermissionsButton />
        <NotificationsBell />
      </div>
    </header>
  );
}
