// While a drag lasts the window hears every pointer move and the release, or
// the cancel the system sends when it takes the pointer away; the returned
// function stops hearing them.
export function followWindowPointer(onMove: (e: PointerEvent) => void, onEnd: (e: PointerEvent) => void): () => void {
  window.addEventListener("pointermove", onMove);
  window.addEventListener("pointerup", onEnd);
  window.addEventListener("pointercancel", onEnd);
  return () => {
    window.removeEventListener("pointermove", onMove);
    window.removeEventListener("pointerup", onEnd);
    window.removeEventListener("pointercancel", onEnd);
  };
}
