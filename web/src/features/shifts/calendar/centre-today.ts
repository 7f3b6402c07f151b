// Today's column brought to the middle of its own sideways scroller, once.
// Only that scroller moves: scrolling the element into view would also move
// the page when its frame is a little wider than the window.
const done = new WeakSet<Element>();

export function centreTodayOnce(el: HTMLElement | null): void {
  if (!el || done.has(el)) return;
  done.add(el);
  requestAnimationFrame(() => {
    const scroller = el.closest<HTMLElement>("[data-sideways-scroller]");
    if (!scroller) return;
    const box = el.getBoundingClientRect();
    const frame = scroller.getBoundingClientRect();
    scroller.scrollLeft += box.left + box.width / 2 - (frame.left + frame.width / 2);
  });
}
