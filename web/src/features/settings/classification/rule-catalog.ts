// The native classifier's built-in rule catalogue, asked once per window the
// first time the explainer opens; a failure reads as an empty catalogue.
import { useQuery } from "@tanstack/react-query";

import { invoke } from "../../../native/bridge";
import { EMPTY_CATALOG, readCatalog, type RuleCatalog } from "./catalogue-lists";

async function fetchCatalog(): Promise<RuleCatalog> {
  try {
    return readCatalog(await invoke<unknown>("get_rule_catalog"));
  } catch {
    return EMPTY_CATALOG;
  }
}

export function useRuleCatalog(enabled: boolean) {
  return useQuery({ queryKey: ["ruleCatalog"], queryFn: fetchCatalog, enabled, staleTime: Infinity, gcTime: Infinity, retry: false });
}
