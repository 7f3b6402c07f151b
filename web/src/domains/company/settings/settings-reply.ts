// The one record of a company settings reply, whichever form the reply
// takes: a list (its first record), an object whose `data` is a list or the
// record, or the record itself. Pure.
export function settingsRecordOf(reply: unknown): Record<string, unknown> | null {
  let value: unknown = reply;
  if (Array.isArray(value)) value = value[0];
  else if (value && typeof value === "object" && "data" in value) {
    const data = (value as { data?: unknown }).data;
    value = Array.isArray(data) ? data[0] : data;
  }
  return value && typeof value === "object" ? (value as Record<string, unknown>) : null;
}
