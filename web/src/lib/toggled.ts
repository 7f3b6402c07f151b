// A copy of a selection with one member flipped: in if it was out, out if it
// was in. Returns a new set so state holding the old one sees the change.
export function toggled<T>(set: ReadonlySet<T>, member: T): Set<T> {
  const next = new Set(set);
  if (next.has(member)) next.delete(member);
  else next.add(member);
  return next;
}
