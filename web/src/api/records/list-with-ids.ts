// The records of a list reply, each with `id` set from whichever key the
// service gave it, so the pages can key and compare them by `id` alone.
import { entityId } from "./identity";
import { listOf } from "./list-reply";

export function listWithIds<T extends { id?: unknown; _id?: unknown }>(reply: unknown): T[] {
  return listOf<T>(reply).map((r) => ({ ...r, id: entityId(r) }));
}
