// A client's stored website, read for showing and for opening. Only an http
// or https address is ever opened; a text naming no scheme is taken as a
// host and opened over https, and one naming another scheme (`javascript:`,
// `file:`, a custom one) is not opened at all.
import { webAddress } from "../../../lib/web-address";

// A scheme is a word before a colon that is not a port number.
const OTHER_SCHEME = /^[a-z][a-z\d+.-]*:(?!\d)/i;

/** The address to hand to the browser, or null when the website must not be opened. */
export function websiteToOpen(stored: string): string | null {
  const text = stored.trim();
  if (text === "") return null;
  if (/^https?:\/\//i.test(text)) return webAddress(text)?.href ?? null;
  if (OTHER_SCHEME.test(text)) return null;
  return webAddress(`https://${text}`)?.href ?? null;
}

/** The website as a card shows it: without a leading "http://" or "https://". */
export function websiteLabel(stored: string): string {
  return stored.trim().replace(/^https?:\/\//i, "");
}
