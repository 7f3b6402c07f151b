// Whether a dialog is open anywhere in the window, followed as dialogs are
// added to and taken from the page, for what must keep out of a dialog's way.
import { useEffect, useState } from "react";

// Every dialog's layer carries the first marker; the others catch any other
// modal surface.
export const OPEN_DIALOG_SELECTOR = '[data-dialog-backdrop], [role="dialog"][aria-modal="true"], [role="alertdialog"]';

export const dialogIsOpen = (): boolean => typeof document !== "undefined" && document.querySelector(OPEN_DIALOG_SELECTOR) !== null;

export function useDialogOpen(): boolean {
  const [open, setOpen] = useState(dialogIsOpen);
  useEffect(() => {
    const update = () => setOpen(dialogIsOpen());
    update();
    const observer = new MutationObserver(update);
    observer.observe(document.body, { childList: true, subtree: true });
    return () => observer.disconnect();
  }, []);
  return open;
}
