// Brings an element into view on the next frame, the first time only (a
// list that re-renders does not pull the page back each time).
const done = new WeakSet<Element>();

export function scrollIntoViewOnce(el: Element | null | undefined): void {
  if (!el || done.has(el)) return;
  done.add(el);
  requestAnimationFrame(() => el.scrollIntoView({ inline: "center", block: "nearest" }));
}
