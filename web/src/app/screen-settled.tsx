// `ScreenSettled`: put beside a screen's content, inside the suspense
// boundary that holds it, so that it mounts only once all of the screen has
// arrived; once nothing the window asked the service for is still on its way
// (no read, no write), the web process is told that the screen has settled
// (tellScreenSettled). Once per mount; with `once`, once per window, for a
// screen that mounts again as the window goes on (the dashboard's routed
// page, remounted at each address): the window's one query client stands
// for the window.
import { useQueryClient, type QueryClient } from "@tanstack/react-query";
import { useEffect } from "react";

import { tellScreenSettled } from "../native/screen-settled";

// Calls `then` once `client` has no read or write in flight, looked at after
// the tasks already queued (the mounting screen's own queries start in its
// effects, after this one's caller may have run) and again after each change
// of either cache. Answers the cancel.
export function whenQueriesQuiet(client: QueryClient, then: () => void): () => void {
  let timer: ReturnType<typeof setTimeout> | undefined;
  let done = false;
  const stop = () => {
    done = true;
    clearTimeout(timer);
    unsubscribeQueries();
    unsubscribeMutations();
  };
  const look = () => {
    clearTimeout(timer);
    timer = setTimeout(() => {
      if (done || client.isFetching() > 0 || client.isMutating() > 0) return;
      stop();
      then();
    }, 0);
  };
  const unsubscribeQueries = client.getQueryCache().subscribe(look);
  const unsubscribeMutations = client.getMutationCache().subscribe(look);
  look();
  return stop;
}

const toldOnce = new WeakSet<QueryClient>();

export type ScreenSettledProps = { once?: boolean };

export function ScreenSettled({ once = false }: ScreenSettledProps) {
  const client = useQueryClient();
  useEffect(() => {
    if (once && toldOnce.has(client)) return undefined;
    return whenQueriesQuiet(client, () => {
      if (once) {
        if (toldOnce.has(client)) return;
        toldOnce.add(client);
      }
      tellScreenSettled();
    });
  }, [client, once]);
  return null;
}
