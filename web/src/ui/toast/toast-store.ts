// The one way the front end tells the user that something succeeded or
// failed. Keeps at most five toasts, oldest first; the toast view removes each
// after its duration. Toast calls never fail.
import { create } from "zustand";

export type ToastType = "success" | "error" | "warning" | "info";

export type Toast = {
  id: string;
  message: string;
  title?: string;
  type: ToastType;
  duration: number;
};

export const DEFAULT_TOAST_DURATION_MS = 4000;
export const MAX_TOASTS = 5;

type ToastState = {
  toasts: Toast[];
  addToast(message: string, type: ToastType, duration?: number, title?: string): string;
  removeToast(id: string): void;
};

let counter = 0;

export const useToastStore = create<ToastState>((set) => ({
  toasts: [],
  addToast(message, type, duration = DEFAULT_TOAST_DURATION_MS, title) {
    counter += 1;
    const id = `toast-${Date.now()}-${counter}`;
    const record: Toast = title === undefined ? { id, message, type, duration } : { id, message, title, type, duration };
    set((state) => ({ toasts: [...state.toasts, record].slice(-MAX_TOASTS) }));
    return id;
  },
  removeToast(id) {
    set((state) => ({ toasts: state.toasts.filter((t) => t.id !== id) }));
  },
}));

function show(type: ToastType) {
  return (message: string, title?: string, duration?: number): string =>
    useToastStore.getState().addToast(message, type, duration, title);
}

export const toast = {
  success: show("success"),
  error: show("error"),
  warning: show("warning"),
  info: show("info"),
};

// A failed action: what went wrong, under the screen's own title for the
// action; the title alone when the failure carries no words.
export function toastFailure(error: unknown, title: string): string {
  const message = error instanceof Error ? error.message : "";
  return message ? toast.error(message, title) : toast.error(title);
}
