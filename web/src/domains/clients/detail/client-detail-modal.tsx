// `ClientDetailModal`: a client's detail view in a dialog over whatever page
// opened it (the global search). The same view as the client's own page.
import type { Client } from "../../../api/records/clients";
import { entityId } from "../../../api/records/identity";
import { ClientDetailView } from "./client-detail-view";
import { useClientDetailData } from "./use-client-detail-data";

export type ClientDetailModalProps = {
  client: Client;
  onClose: () => void;
};

export function ClientDetailModal({ client, onClose }: ClientDetailModalProps) {
  const data = useClientDetailData(entityId(client), client);
  return <ClientDetailView data={data} frame="modal" onLeave={onClose} onDeleted={onClose} />;
}
