// The client filter of list pages, over the workspace's clients and client
// statuses from the service.
import { useClientStatuses } from "../../api/resources/clients/client-statuses";
import { useClients } from "../../api/resources/clients/clients";
import { ClientFilterView, type ClientFilterViewProps } from "../../domains/clients/selects/client-filter-view";

export type ClientFilterProps = Omit<ClientFilterViewProps, "clients" | "statuses">;

export function ClientFilter(props: ClientFilterProps) {
  const clients = useClients();
  const statuses = useClientStatuses();
  return <ClientFilterView clients={clients.data ?? []} statuses={statuses.data ?? []} {...props} />;
}
