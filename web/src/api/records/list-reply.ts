// The records of a one-page list reply, whichever form it takes: the list
// itself, or the list under `data` in a page's envelope; anything else holds
// none. Pure.
export function listOf<T>(reply: unknown): T[] {
  if (Array.isArray(reply)) return reply as T[];
  if (reply && typeof reply === "object" && Array.isArray((reply as { data?: unknown }).data)) {
    return (reply as { data: T[] }).data;
  }
  return [];
}
