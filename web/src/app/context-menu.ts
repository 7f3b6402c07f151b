// The platform's context menu (reload, inspect, back ...) makes no sense in
// our windows, except in places where text is edited, where it offers copy
// and paste. Installed once, capturing, before anything else can see the
// event.

export const EDITABLE_SELECTOR = 'input, textarea, [contenteditable=""], [contenteditable="true"]';

export function allowsContextMenu(target: EventTarget | null): boolean {
  return target instanceof Element && target.closest(EDITABLE_SELECTOR) !== null;
}

export function installContextMenuGuard(doc: Document = document): () => void {
  const guard = (event: Event) => {
    if (!allowsContextMenu(event.target)) event.preventDefault();
  };
  doc.addEventListener("contextmenu", guard, { capture: true });
  return () => doc.removeEventListener("contextmenu", guard, { capture: true });
}
