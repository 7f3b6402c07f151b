// The page's one cache of server state, with the application's defaults:
// results stay fresh for 300 s, a failed read is retried once, and regaining
// the window's focus refetches nothing. Data that no mounted view reads any
// more (a page left) is released a minute later: a page opened again soon
// shows its data at once, from the one copy kept, and the dashboard does not
// hold the data of every page it has shown.
import { QueryClient } from "@tanstack/react-query";

export const QUERY_DEFAULTS = {
  staleTime: 300_000,
  retry: 1,
  refetchOnWindowFocus: false,
} as const;

export const UNUSED_DATA_GC_MS = 60_000;

export function createQueryClient(): QueryClient {
  return new QueryClient({ defaultOptions: { queries: { ...QUERY_DEFAULTS, gcTime: UNUSED_DATA_GC_MS } } });
}
