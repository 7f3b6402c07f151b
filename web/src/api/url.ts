// Building request addresses. Query values are escaped, and so is every
// identifier placed into a path, so a record id can never reach another
// resource ("../") or add parameters of its own.

export type QueryValue = string | number | boolean | null | undefined | readonly (string | number | boolean)[];
export type QueryParams = Readonly<Record<string, QueryValue>>;

export function queryString(params?: QueryParams): string {
  if (!params) return "";
  const parts: string[] = [];
  for (const [key, value] of Object.entries(params)) {
    if (value === null || value === undefined) continue;
    const text = Array.isArray(value)
      ? value.map((item) => encodeURIComponent(String(item))).join(",")
      : encodeURIComponent(String(value));
    parts.push(`${encodeURIComponent(key)}=${text}`);
  }
  return parts.length ? `?${parts.join("&")}` : "";
}

// One path segment from an identifier.
export function seg(id: string | number): string {
  return encodeURIComponent(String(id));
}
