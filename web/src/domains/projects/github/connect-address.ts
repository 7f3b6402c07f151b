// The address the service gives for installing the GitHub App is opened in
// the user's browser only when it is a secure page of GitHub's web host:
// anything else (plain http, another host, a script address, a login in the
// host part) is refused. Pure.
import { webAddress } from "../../../lib/web-address";

export const GITHUB_WEB_HOST = "github.com";

export function safeConnectAddress(url: unknown): string | null {
  const parsed = webAddress(url);
  if (!parsed || parsed.protocol !== "https:" || parsed.hostname !== GITHUB_WEB_HOST || parsed.port !== "") return null;
  if (parsed.username !== "" || parsed.password !== "") return null;
  return parsed.href;
}
