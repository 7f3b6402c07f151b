// One Escape for the top-most layer only: dialogs and floating panels that
// are open register here in opening order, and Escape goes to the most
// recent one, so closing a menu inside a dialog leaves the dialog open and a
// confirmation over a form does not close the form too. Page event loop only.

type Layer = { onEscape: () => void };

const stack: Layer[] = [];

function onKeyDown(event: KeyboardEvent): void {
  if (event.key !== "Escape" || event.defaultPrevented) return;
  const top = stack[stack.length - 1];
  if (!top) return;
  event.preventDefault();
  top.onEscape();
}

// Returns the removal; a layer removed out of order leaves the others in place.
export function pushEscapeLayer(onEscape: () => void): () => void {
  const layer: Layer = { onEscape };
  if (stack.length === 0) document.addEventListener("keydown", onKeyDown);
  stack.push(layer);
  return () => {
    const at = stack.indexOf(layer);
    if (at >= 0) stack.splice(at, 1);
    if (stack.length === 0) document.removeEventListener("keydown", onKeyDown);
  };
}
