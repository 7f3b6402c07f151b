// The state of a hint that follows the pointer, kept apart from the view
// that shows it: the view hands its bars the slot's setters and draws the
// slot's `Shown` once, and as the pointer moves, or rests over a chart that
// scrolls under it, only the hint is drawn again, not the chart of a
// thousand rows around it.
import { useState, useSyncExternalStore, type ReactNode } from "react";

export type TipSlot<T> = {
  set: (value: T | null) => void;
  // Changes the value shown; nothing while none is.
  update: (change: (value: T) => T) => void;
  Shown: (props: { children: (value: T) => ReactNode }) => ReactNode;
};

export function tipSlot<T>(): TipSlot<T> {
  let value: T | null = null;
  const listeners = new Set<() => void>();
  const tell = () => listeners.forEach((listener) => listener());
  const subscribe = (listener: () => void) => {
    listeners.add(listener);
    return () => {
      listeners.delete(listener);
    };
  };
  const read = () => value;
  return {
    set: (next) => {
      if (next === value) return;
      value = next;
      tell();
    },
    update: (change) => {
      if (value === null) return;
      value = change(value);
      tell();
    },
    Shown: function Shown({ children }) {
      const shown = useSyncExternalStore(subscribe, read, read);
      return shown === null ? null : children(shown);
    },
  };
}

// One slot for the life of the view.
export function useTipSlot<T>(): TipSlot<T> {
  const [slot] = useState(() => tipSlot<T>());
  return slot;
}
