// The row of a timeline that a focus event's control stands in, by the key
// its row carries in `data-row-key`; null outside the rows. Pure.
export function focusedRowKey(e: { target: EventTarget | null }): string | null {
  return e.target instanceof Element ? (e.target.closest("[data-row-key]")?.getAttribute("data-row-key") ?? null) : null;
}
