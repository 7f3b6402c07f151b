// The support page's address: read once for the opening tab and client,
// then every change hands its first link parameter to the page and drops
// it (and `tab` and `client`) without a new history entry. Other
// parameters of the address stay.
import { useEffect, useState } from "react";

import { deepLinkStep, initialClientFilter, initialTab, type DeepLinkStep } from "../../domains/support/deep-link";
import { usePageSearchParams } from "../../lib/page-search-params";

export function useSupportAddress(onOpen: (open: NonNullable<DeepLinkStep["open"]>) => void) {
  const [params, setParams] = usePageSearchParams();
  const [opening] = useState(() => ({ tab: initialTab(params), client: initialClientFilter(params) }));
  const search = params.toString();
  useEffect(() => {
    const step = deepLinkStep(new URLSearchParams(search));
    if (step.remove.length === 0) return;
    if (step.open) onOpen(step.open);
    setParams(
      (current) => {
        const next = new URLSearchParams(current);
        for (const key of step.remove) next.delete(key);
        return next;
      },
      { replace: true },
    );
    // Only the address drives this; onOpen is the page's setter of the moment.
  }, [search]);
  return opening;
}
