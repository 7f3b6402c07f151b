import { describe, expect, it } from "vitest";

import { githubInstallationSettingsUrl } from "../formatters";
import { safeConnectAddress } from "./connect-address";

describe("the GitHub connect address", () => {
  it.each<[string, unknown, string | null]>([
    ["GitHub's install page", "https://github.com/apps/corvane/installations/new?state=abc", "https://github.com/apps/corvane/installations/new?state=abc"],
    ["with blanks around it", "  https://github.com/apps/corvane/installations/new ", "https://github.com/apps/corvane/installations/new"],
    ["plain http", "http://github.com/apps/corvane/installations/new", null],
    ["another host", "https://github.com.evil.example/apps/corvane", null],
    ["a subdomain", "https://gist.github.com/x", null],
    ["a look-alike path on another host", "https://evil.example/github.com/apps", null],
    ["a login before the host", "https://github.com@evil.example/apps", null],
    ["a user name on GitHub's host", "https://someone@github.com/apps", null],
    ["another port", "https://github.com:8443/apps", null],
    ["a script address", "javascript:alert(1)//https://github.com/", null],
    ["a data address", "data:text/html,<a href='https://github.com'>", null],
    ["a relative path", "/apps/corvane/installations/new", null],
    ["nothing", undefined, null],
    ["an empty text", "", null],
  ])("%s", (_, url, expected) => {
    expect(safeConnectAddress(url)).toBe(expected);
  });
});

describe("the manage address of an installation", () => {
  it.each([
    [{ installation_id: 7, account_login: "north wind/../x", account_type: "Organization" }, "https://github.com/organizations/north%20wind%2F..%2Fx/settings/installations/7"],
    [{ installation_id: 8, account_login: "ana", account_type: "User" }, "https://github.com/settings/installations/8"],
    [{ installation_id: "9?x=1", account_login: "ana" }, "https://github.com/settings/installations/9%3Fx%3D1"],
  ])("%o", (installation, expected) => {
    expect(githubInstallationSettingsUrl(installation)).toBe(expected);
  });
});
