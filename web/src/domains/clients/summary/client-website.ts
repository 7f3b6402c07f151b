// A client's website is free text anyone with edit rights typed. It is opened
// only as an http or https address: one typed without a scheme gets
// "https://" put before it, and any other scheme (`javascript:`, `data:`,
// `file:` ...) is never opened. Pure.
import { webAddress } from "../../../lib/web-address";

// "name:" at the start is a scheme unless it reads as a host with a port
// ("example.com:8080", "intranet:8080").
const SCHEME = /^([a-z][a-z0-9+.-]*):(?!\d+(?:[/?#]|$))/i;

export function clientWebsiteUrl(value: unknown): string | null {
  if (typeof value !== "string") return null;
  const text = value.trim();
  if (text === "") return null;
  const withScheme = SCHEME.test(text) ? text : `https://${text.replace(/^\/\//, "")}`;
  return webAddress(withScheme)?.href ?? null;
}

// The website as the list shows it: without a leading http:// or https://.
export const websiteText = (value: string) => value.trim().replace(/^https?:\/\//i, "");
