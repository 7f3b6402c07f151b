// The address the service gives for installing the GitHub App is opened in
// the user's browser only when it is a secure page of GitHub's web host:
// anything else (plain http, another host, a script address, a login in the
// host part) is refused. Pure.
export const GITHUB_WEB_HOST = "github.com";

export function safeConnectAddress(url: unknown): string | null {
  if (typeof url !== "string" || url.trim() === "") return null;
  let parsed: URL;
  try {
    parsed = new URL(url.trim());
  } catch {
    return null;
  }
  if (parsed.protocol !== "https:" || parsed.hostname !== GITHUB_WEB_HOST || parsed.port !== "") return null;
  if (parsed.username !== "" || parsed.password !== "") return null;
  return parsed.href;
}
