// `listen` for callers that need to stop at once: the returned function stops
// hearing the event, also when it is called before the subscription has been
// confirmed. A subscription the bridge refuses is dropped without a word.
import { listen, type BridgeEvent } from "./bridge";

export function listenUntilStopped<T>(event: string, handler: (e: BridgeEvent<T>) => void): () => void {
  let stop: (() => void) | null = null;
  let stopped = false;
  listen<T>(event, handler)
    .then((unlisten) => (stopped ? unlisten() : (stop = unlisten)))
    .catch(() => undefined);
  return () => {
    stopped = true;
    stop?.();
  };
}
