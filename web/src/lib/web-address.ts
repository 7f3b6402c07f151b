// A web address typed or sent as free text, read once: trimmed, parsed, and
// kept only when its scheme is http or https, so `javascript:`, `data:`,
// `file:` and the like never reach a link, a frame or the browser.
export function webAddress(value: unknown): URL | null {
  if (typeof value !== "string") return null;
  const text = value.trim();
  if (text === "") return null;
  let url: URL;
  try {
    url = new URL(text);
  } catch {
    return null;
  }
  return url.protocol === "http:" || url.protocol === "https:" ? url : null;
}
