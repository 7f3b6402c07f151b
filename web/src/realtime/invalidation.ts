// Applying `invalidate` pushes to the page's query cache, at most once per
// 500 ms per domain: the first at once, one delayed for the rest of the window,
// nothing more. Different domains never delay each other. Single event loop.
import type { QueryClient } from "@tanstack/react-query";

import { sendWindowEvent } from "../windows/window-events";
import { ACTIVE_ONLY_KEYS, REALTIME_DOMAIN_KEYS } from "./domains";

const WINDOW_MS = 500;

export function invalidateKey(client: QueryClient, key: readonly string[]): Promise<void> {
  return client.invalidateQueries({
    queryKey: [...key],
    refetchType: ACTIVE_ONLY_KEYS.has(key[0] ?? "") ? "active" : "all",
  });
}

export function runDomainInvalidation(client: QueryClient, domain: string): void {
  const keys = REALTIME_DOMAIN_KEYS[domain];
  console.log("[rt] invalidate", domain, keys ? "known" : "unknown");
  if (domain === "shifts") sendWindowEvent("shifts-changed", null);
  for (const key of keys ?? []) void invalidateKey(client, key);
}

export type Throttle = { push(domain: string): void; clear(): void };

export function createDomainThrottle(run: (domain: string) => void, now: () => number = () => Date.now()): Throttle {
  const last = new Map<string, number>();
  const pending = new Map<string, ReturnType<typeof setTimeout>>();
  return {
    push(domain) {
      if (pending.has(domain)) return;
      const previous = last.get(domain);
      const t = now();
      if (previous === undefined || t - previous >= WINDOW_MS) {
        last.set(domain, t);
        run(domain);
        return;
      }
      pending.set(
        domain,
        setTimeout(() => {
          pending.delete(domain);
          last.set(domain, now());
          run(domain);
        }, WINDOW_MS - (t - previous)),
      );
    },
    clear() {
      for (const timer of pending.values()) clearTimeout(timer);
      pending.clear();
      last.clear();
    },
  };
}
