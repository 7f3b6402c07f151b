// Where a screen without room over its content takes its toasts: an element
// in the screen's own flow, held while the screen shows. Without one the
// toasts float at the top centre of the window.
import { create } from "zustand";

type ToastSlotState = { slot: HTMLElement | null };

export const useToastSlot = create<ToastSlotState>(() => ({ slot: null }));

// A callback ref: the element while it is mounted, nothing after.
export function holdToastSlot(element: HTMLElement | null): void {
  useToastSlot.setState({ slot: element });
}
