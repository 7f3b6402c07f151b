// How many clients point at each record of a settings list (a status, a
// tier), by the record's id; a client whose link is empty counts nowhere.
// Pure.
export function clientsPerRecord<F extends string>(clients: readonly Partial<Record<F, unknown>>[], field: F): Map<string, number> {
  const counts = new Map<string, number>();
  for (const client of clients) {
    const link = client[field];
    const id = typeof link === "string" || typeof link === "number" ? String(link) : "";
    if (id) counts.set(id, (counts.get(id) ?? 0) + 1);
  }
  return counts;
}
