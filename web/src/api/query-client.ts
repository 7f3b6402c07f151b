// The page's one cache of server state, with the application's defaults:
// results stay fresh for 300 s, a failed read is retried once, and regaining
// the window's focus refetches nothing.
import { QueryClient } from "@tanstack/react-query";

export const QUERY_DEFAULTS = {
  staleTime: 300_000,
  retry: 1,
  refetchOnWindowFocus: false,
} as const;

export function createQueryClient(): QueryClient {
  return new QueryClient({ defaultOptions: { queries: { ...QUERY_DEFAULTS } } });
}
