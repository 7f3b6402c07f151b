// Whether a dialog is open anywhere in the window, followed as dialogs are
// added to and taken from the page, for what must keep out of a dialog's way.
//
// One watcher serves every user, and it looks at what each change added or
// took away, not at the whole page: a long list that draws and drops rows as
// it scrolls changes the page at every frame, and searching all of it each
// time cost more than drawing the rows.
import { useSyncExternalStore } from "react";

// Every dialog's layer carries the first marker; the others catch any other
// modal surface.
export const OPEN_DIALOG_SELECTOR = '[data-dialog-backdrop], [role="dialog"][aria-modal="true"], [role="alertdialog"]';

export const dialogIsOpen = (): boolean => typeof document !== "undefined" && document.querySelector(OPEN_DIALOG_SELECTOR) !== null;

const holdsDialog = (node: Node): boolean => node instanceof Element && node.isConnected && (node.matches(OPEN_DIALOG_SELECTOR) || node.querySelector(OPEN_DIALOG_SELECTOR) !== null);

// Only nodes added can open a dialog, and only nodes taken away can close
// one; the page is searched whole only while a dialog is open and something
// left it.
export function dialogOpenAfter(wasOpen: boolean, changes: readonly Pick<MutationRecord, "addedNodes" | "removedNodes">[], searchPage: () => boolean): boolean {
  if (wasOpen) return changes.some((c) => c.removedNodes.length > 0) ? searchPage() : true;
  return changes.some((c) => Array.from(c.addedNodes).some(holdsDialog));
}

const listeners = new Set<() => void>();
let open = false;
let observer: MutationObserver | null = null;

function follow(changes: MutationRecord[]) {
  const next = dialogOpenAfter(open, changes, dialogIsOpen);
  if (next === open) return;
  open = next;
  for (const listener of listeners) listener();
}

function subscribe(listener: () => void): () => void {
  listeners.add(listener);
  if (!observer) {
    open = dialogIsOpen();
    observer = new MutationObserver(follow);
    observer.observe(document.body, { childList: true, subtree: true });
  }
  return () => {
    listeners.delete(listener);
    if (listeners.size > 0 || !observer) return;
    observer.disconnect();
    observer = null;
  };
}

// While nobody watches, the page itself is the answer.
const snapshot = () => (observer ? open : dialogIsOpen());

export function useDialogOpen(): boolean {
  return useSyncExternalStore(subscribe, snapshot, () => false);
}
