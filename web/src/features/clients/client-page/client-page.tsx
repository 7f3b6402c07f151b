// `ClientPage`: one client's own page at `clients/:clientId`, the client's
// detail view framed as a page, below a bar back to the client list. While
// the client loads it shows a spinner; a client that could not be found
// says so and offers the way back; a read that failed otherwise offers to
// try again.
import { ChevronRight, Users } from "lucide-react";
import { useTranslation } from "react-i18next";
import { useNavigate, useParams } from "react-router";

import { ClientDetailView } from "../../../domains/clients/detail/client-detail-view";
import { useClientDetailData } from "../../../domains/clients/detail/use-client-detail-data";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { LoadFailedState } from "../../../ui/blocks/load-failed-state";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { cn } from "../../../lib/cn";
import { focusRing } from "../../../ui/design/recipes";

export function ClientPage() {
  const { t } = useTranslation("clients");
  const { clientId = "" } = useParams();
  const navigate = useNavigate();
  const data = useClientDetailData(clientId);
  const back = () => void navigate("/clients");

  if (data.loading) return <LoadingState />;
  if (data.failed) return <LoadFailedState message={t("clientLoadFailed")} onRetry={data.retry} />;
  if (data.missing) {
    return (
      <EmptyState
        icon={Users}
        title={t("clientNotFound")}
        description={t("clientNotFoundDesc")}
        action={{ label: t("backToClientsLabel"), onClick: back }}
      />
    );
  }
  return (
    <ClientDetailView
      data={data}
      frame="page"
      onLeave={() => undefined}
      onDeleted={back}
      backBar={
        <nav aria-label={t("backToClientsLabel")} className="-mb-2 flex h-10 shrink-0 items-center gap-1.5 text-sm">
          <button type="button" className={cn(focusRing, "inline-flex items-center gap-1.5 rounded text-muted-foreground hover:text-foreground")} onClick={back}>
            <Users aria-hidden="true" className="h-4 w-4" />
            {t("backToClientsLabel")}
          </button>
          <ChevronRight aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" />
          <span className="truncate font-medium text-foreground">{data.client.name}</span>
        </nav>
      }
    />
  );
}
