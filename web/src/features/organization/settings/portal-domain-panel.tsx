// The portal domain sub-tab: the clients' portal address settings.
import { PortalDomainSettings } from "../../../domains/clients/portal-domains/portal-domain-settings";

export function PortalDomainPanel() {
  return <PortalDomainSettings />;
}
