// Opening an address outside the application: web pages in the default
// browser, mail addresses in the default mail program, through the shell's
// opener. Only http(s) and mailto addresses are handed over, whatever asks;
// anything else, and a failure to open, does nothing visible.
import { invoke } from "./bridge";

const EXTERNAL_SCHEME = /^(?:https?|mailto):/i;

export function isExternalAddress(url: string): boolean {
  return EXTERNAL_SCHEME.test(url.trim());
}

export function openExternal(url: string): void {
  if (!isExternalAddress(url)) return;
  invoke("plugin:opener|open_url", { url: url.trim() }).catch(() => undefined);
}
