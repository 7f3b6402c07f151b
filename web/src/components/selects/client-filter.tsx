// The client filter of list pages, over the workspace's clients and client
// statuses from the service.
import { useClientStatuses, useClients } from "../../api/hooks/clients-hooks";
import { ClientFilterView, type ClientFilterViewProps } from "./client-filter-view";

export type ClientFilterProps = Omit<ClientFilterViewProps, "clients" | "statuses">;

export function ClientFilter(props: ClientFilterProps) {
  const clients = useClients();
  const statuses = useClientStatuses();
  return <ClientFilterView clients={clients.data ?? []} statuses={statuses.data ?? []} {...props} />;
}
