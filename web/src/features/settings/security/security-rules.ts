// The rules of the security cards as pure functions: the verification code
// as it is typed, the name and scope tags of a connection, the instants it
// shows, and the address an assistant connects to.
import { SERVICE_ORIGIN } from "../../../lib/config";
import { formatDateTime } from "../../../lib/date-locale";
import type { Connection } from "./api/connections";

export { canVerify, CODE_LENGTH, typedCode } from "../../../domains/two-factor/rules/verification-code";
export { errorMessage as failureText } from "../../../api/api-error";

function hostOf(url: string | null | undefined): string {
  if (!url) return "";
  try {
    return new URL(url).host;
  } catch {
    return url;
  }
}

export function connectionName(c: Connection): string {
  const name = c.client_name?.trim();
  return name ? name : hostOf(c.client_id);
}

export type ScopeTag = "scopeWrite" | "scopeRead" | "scopeSupport";

export function scopeTags(scope: string | null | undefined): ScopeTag[] {
  const granted = (scope ?? "").split(/\s+/).filter(Boolean);
  const tags: ScopeTag[] = [granted.includes("corvane:write") ? "scopeWrite" : "scopeRead"];
  if (granted.includes("corvane:support")) tags.push("scopeSupport");
  return tags;
}

// The local date and time in the interface language's form; an unreadable or
// absent instant is nothing.
export function localInstant(value: string | null | undefined): string {
  return formatDateTime(value);
}

export function connectorAddress(serviceOrigin: string = SERVICE_ORIGIN): string {
  return `${new URL(serviceOrigin).origin}/mcp`;
}
