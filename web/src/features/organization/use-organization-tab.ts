// The organization page's chosen tab and the address that names it. The tab
// follows `tab` when it names another valid tab; an unknown value changes
// nothing. A tab the user may not see gives way to the first one offered,
// written into the address without a new history entry.
import { useCallback, useEffect, useState } from "react";

import { addressForTab, fallbackTab, initialTab, isOrganizationTab, type OrganizationTab } from "../../domains/organization/page/org-tabs";
import { usePageSearchParams } from "../../lib/page-search-params";

export function useOrganizationTab(visible: readonly OrganizationTab[]): [OrganizationTab, (tab: OrganizationTab) => void] {
  const [params, setParams] = usePageSearchParams();
  const [active, setActive] = useState<OrganizationTab>(() => initialTab(params.get("tab")));
  const asked = params.get("tab");

  useEffect(() => {
    if (isOrganizationTab(asked)) setActive(asked);
  }, [asked]);

  const choose = useCallback(
    (tab: OrganizationTab) => {
      setActive(tab);
      setParams((current) => addressForTab(current, tab), { replace: true });
    },
    [setParams],
  );

  const fallback = fallbackTab(active, visible);
  useEffect(() => {
    if (fallback) choose(fallback);
  }, [fallback, choose]);

  return [active, choose];
}
