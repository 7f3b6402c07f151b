// The websites an AI employee's machine may open: the host rule, committing
// what the user typed into the list, and the CDN suggestion for QA testers.
// Pure.
import { CDN_HINT_HOSTS } from "../templates";

export const AI_MAX_HOSTS = 30;
export const AI_HOST_PATTERN =
  /^(?=.{1,253}$)([a-z0-9]([a-z0-9-]{0,61}[a-z0-9])?\.)+([a-z]{2,63}|xn--[a-z0-9-]{1,59})$/;
export const AI_HOST_EXAMPLE = "docs.example.com";

const SCHEME = /^[a-z][a-z0-9+.-]*:\/\//i;

// The host name of what was typed, as web addresses normalise it (lower
// case, international names in their "xn--" form); "" when it is no address.
export function hostOfTyped(text: string): string {
  const typed = text.trim();
  try {
    return new URL(SCHEME.test(typed) ? typed : `https://${typed}`).hostname;
  } catch {
    return "";
  }
}

export const isAllowedHost = (host: string) => AI_HOST_PATTERN.test(host);

export type HostCommit = { ok: true; hosts: string[] } | { ok: false; error: "invalid" | "max" };

export function commitTypedHost(shown: readonly string[], typed: string): HostCommit {
  if (!typed.trim()) return { ok: true, hosts: [...shown] };
  const host = hostOfTyped(typed);
  if (!isAllowedHost(host)) return { ok: false, error: "invalid" };
  const hosts = shown.includes(host) ? [...shown] : [...shown, host];
  if (hosts.length > AI_MAX_HOSTS) return { ok: false, error: "max" };
  return { ok: true, hosts };
}

export function withCdnHosts(hosts: readonly string[]): HostCommit {
  const next = [...hosts, ...CDN_HINT_HOSTS.filter((host) => !hosts.includes(host))];
  return next.length > AI_MAX_HOSTS ? { ok: false, error: "max" } : { ok: true, hosts: next };
}

// Order counts: a reordered list is an edit.
export const sameHostList = (a: readonly string[], b: readonly string[]) => a.join("\n") === b.join("\n");

export type CdnSuggestionInput = {
  canManage: boolean;
  templateKey: string | null | undefined;
  unsaved: boolean;
  hidden: boolean;
  saved: readonly string[];
};

export function suggestedCdnHosts({ canManage, templateKey, unsaved, hidden, saved }: CdnSuggestionInput, qaTemplate: string): string[] {
  if (!canManage || templateKey !== qaTemplate || unsaved || hidden) return [];
  return CDN_HINT_HOSTS.filter((host) => !saved.includes(host));
}

export const cdnOverflow = (saved: readonly string[], suggested: readonly string[]) => saved.length + suggested.length - AI_MAX_HOSTS;

export const projectHosts = (effective: readonly string[] | null | undefined, saved: readonly string[]) =>
  (effective ?? []).filter((host) => !saved.includes(host));

export const CDN_HINT_DISMISSED_PREFIX = "corvane_ai_cdn_hint_dismissed_";

export function readCdnHintHidden(storage: Pick<Storage, "getItem"> | undefined, employeeId: string): boolean {
  try {
    return storage?.getItem(CDN_HINT_DISMISSED_PREFIX + employeeId) === "1";
  } catch {
    return false;
  }
}

export function storeCdnHintHidden(storage: Pick<Storage, "setItem"> | undefined, employeeId: string): void {
  try {
    storage?.setItem(CDN_HINT_DISMISSED_PREFIX + employeeId, "1");
  } catch {
    // A full or locked storage only means the suggestion shows again next time.
  }
}
