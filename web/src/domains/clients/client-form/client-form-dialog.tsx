// The dialog that creates a client; its form is still to come.
import type { ClientStatusConfig, ClientTierConfig } from "../summary/client-configs";

export type ClientFormDialogProps = {
  open: boolean;
  onClose: () => void;
  statuses: readonly ClientStatusConfig[];
  tiers: readonly ClientTierConfig[];
};

export function ClientFormDialog(_props: ClientFormDialogProps) {
  return null;
}
