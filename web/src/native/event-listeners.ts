// The listeners of one window, by event name. Used by both bridge back ends;
// an event of the desktop side's is parsed once here, before any listener
// hears it. Single-threaded like the page itself.

import type { BridgeEvent, EventHandler } from "./bridge-backend";
import { parseNativePayload } from "./native-events";

type Entry = { handler: EventHandler<unknown> };

export type EventListeners = {
  add(event: string, handler: EventHandler<unknown>): () => void;
  dispatch(event: string, payload: unknown): void;
  clear(): void;
};

export function createEventListeners(): EventListeners {
  const byEvent = new Map<string, Set<Entry>>();

  return {
    add(event, handler) {
      // One entry per call, so the same function listening twice is also
      // unlistened twice, each call's unlisten removing only its own.
      const entry: Entry = { handler };
      let set = byEvent.get(event);
      if (!set) {
        set = new Set();
        byEvent.set(event, set);
      }
      set.add(entry);
      return () => {
        const current = byEvent.get(event);
        if (!current) return;
        current.delete(entry);
        if (current.size === 0) byEvent.delete(event);
      };
    },

    dispatch(event, payload) {
      const set = byEvent.get(event);
      if (!set) return;
      const parsed = parseNativePayload(event, payload);
      if (!parsed.ok) {
        console.warn(`[bridge] dropped a malformed ${event} payload (${parsed.problem})`);
        return;
      }
      const message: BridgeEvent<unknown> = { event, payload: parsed.payload };
      // A copy, so a handler that unlistens (itself or another) mid-dispatch
      // changes only later dispatches; one failing handler must not starve
      // the others of the event.
      for (const entry of [...set]) {
        try {
          entry.handler(message);
        } catch (error) {
          console.error(`[bridge] a listener of ${event} failed:`, error);
        }
      }
    },

    clear() {
      byEvent.clear();
    },
  };
}
