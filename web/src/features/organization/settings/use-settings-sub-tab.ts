// The company settings' shown sub-tab and the `sub` of the address that
// names it: the tab follows a later valid `sub`, ignores any other value, and
// a choice replaces the history entry rather than adding one.
import { useCallback, useEffect, useState } from "react";

import { initialSubTab, isSettingsSubTab, type SettingsSubTab } from "../../../domains/organization/page/org-tabs";
import { usePageSearchParams } from "../../../lib/page-search-params";

export function useSettingsSubTab(): [SettingsSubTab, (sub: SettingsSubTab) => void] {
  const [params, setParams] = usePageSearchParams();
  const [active, setActive] = useState<SettingsSubTab>(() => initialSubTab(params.get("sub")));
  const asked = params.get("sub");

  useEffect(() => {
    if (isSettingsSubTab(asked)) setActive(asked);
  }, [asked]);

  const choose = useCallback(
    (sub: SettingsSubTab) => {
      setActive(sub);
      setParams(
        (current) => {
          const next = new URLSearchParams(current);
          next.set("sub", sub);
          return next;
        },
        { replace: true },
      );
    },
    [setParams],
  );

  return [active, choose];
}
