// The address of a stored document (a bill's `invoice_url`, an expense's
// `receipt_url`) is free text that anyone with edit rights typed. It is
// shown as a link and opened only when it is a web address, http or https;
// `javascript:`, `data:`, `file:` and every other scheme are never followed.
import { webAddress } from "../../lib/web-address";
import { openExternal } from "../../native/open-external";

export function openableDocumentUrl(value: unknown): string | null {
  return webAddress(value)?.href ?? null;
}

// Opens a stored document's address in the browser when it may be opened.
export function openDocumentUrl(value: unknown): void {
  const url = openableDocumentUrl(value);
  if (url) openExternal(url);
}
