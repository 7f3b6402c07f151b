// What `recent_places` and `check_declarations` answer when there is no
// desktop side (a plain browser, the service double, tests): a small fixed
// tally of seen programs and hosts, and the declaration check over it with
// the native side's findings in a simpler form. Inside the shell these
// registrations are never used. Single event loop.
import { keywordTokens } from "./detection";
import type { DeclarationCheckRow, DeclarationField, DeclaredInput, SeenPlace } from "./attribution-places";
import { registerBrowserCommand } from "./bridge";

export const STAND_IN_SEEN_APPS: readonly SeenPlace[] = [
  { value: "code", minutes: 412 },
  { value: "firefox", minutes: 388 },
  { value: "figma-linux", minutes: 185 },
  { value: "libreoffice-calc", minutes: 64 },
  { value: "gimp", minutes: 23 },
];

export const STAND_IN_SEEN_HOSTS: readonly SeenPlace[] = [
  { value: "github.com", minutes: 240 },
  { value: "app.harborfoods.example", minutes: 96 },
  { value: "docs.google.com", minutes: 75 },
  { value: "localhost", minutes: 30 },
];

const BROWSER_WORDS = new Set(["chrome", "chromium", "firefox", "edge", "msedge", "opera", "brave", "vivaldi", "safari", "browser", "epiphany", "librewolf"]);

const words = (text: string) => text.split(/[^\p{L}\p{N}]+/u).filter(Boolean);
const isLocalHost = (host: string) =>
  host === "localhost" || host.endsWith(".localhost") || host.endsWith(".local") || /^(127\.|10\.|192\.168\.|0\.0\.0\.0$|::1$)/.test(host);
const hasSubdomain = (host: string) => host.split(".").length > 2;
const hostMatches = (host: string, domain: string) => host === domain || (hasSubdomain(domain) && host.endsWith(`.${domain}`));

function programMatches(declared: string, program: string): boolean {
  if ([...declared].length > 4) return program.includes(declared);
  return words(program).includes(declared);
}

type Finding = Pick<DeclarationCheckRow, "status" | "code" | "detail">;
const OK: Finding = { status: "ok", code: "", detail: "" };

export function standInCheck(projects: readonly DeclaredInput[], apps: readonly SeenPlace[], hosts: readonly SeenPlace[]): DeclarationCheckRow[] {
  const normal = projects.map((p) => ({
    input: p,
    domains: p.domains.map((v) => v.trim().toLowerCase()),
    apps: p.apps.map((v) => v.trim().toLowerCase()),
    keywords: p.keywords.map((v) => v.trim().toLowerCase()),
  }));
  const seenHosts = hosts.map((h) => h.value.toLowerCase());
  const seenApps = apps.map((a) => a.value.toLowerCase());
  const othersDeclaring = (self: DeclaredInput, field: "domains" | "apps", value: string) =>
    normal.filter((o) => o.input.project_id !== self.project_id && o[field].includes(value)).map((o) => o.input.project_name);

  const judge = (self: DeclaredInput, field: DeclarationField, v: string): Finding => {
    if (field === "keywords") {
      return keywordTokens(v).some((token) => [...token].length >= 4) ? OK : { status: "inert", code: "keyword_short", detail: "keywords need a word of at least 4 letters" };
    }
    const others = othersDeclaring(self, field, v);
    if (field === "domains") {
      if (isLocalHost(v)) return { status: "inert", code: "loopback", detail: "localhost and private addresses cannot say which project is open" };
      if (/[/:\s]/.test(v)) return { status: "inert", code: "not_a_host", detail: "declare the website host alone, with no scheme, path or port" };
      if (others.length > 0) return { status: "ambiguous", code: "ambiguous", detail: others.join(", ") };
      if (seenHosts.some((h) => hostMatches(h, v))) return OK;
      const longer = hasSubdomain(v) ? undefined : seenHosts.find((h) => h.endsWith(`.${v}`));
      if (longer) return { status: "inert", code: "bare_domain", detail: longer };
      return seenHosts.length === 0 ? OK : { status: "unseen", code: "unseen", detail: "not seen on this computer during this session" };
    }
    if (words(v).some((w) => BROWSER_WORDS.has(w))) return { status: "inert", code: "browser", detail: "a browser never anchors — declare the website instead" };
    if (others.length > 0) return { status: "ambiguous", code: "ambiguous", detail: others.join(", ") };
    if (seenApps.some((program) => programMatches(v, program))) return OK;
    if ([...v].length < 5) return { status: "unseen", code: "short_app", detail: "under five letters it must equal a whole word of the program's file name" };
    return seenApps.length === 0 ? OK : { status: "unseen", code: "unseen", detail: "not seen on this computer during this session" };
  };

  return normal.flatMap((p) =>
    (["domains", "apps", "keywords"] as const).flatMap((field) =>
      p[field].filter((v) => v !== "").map((value) => ({ project_id: p.input.project_id, field, value, ...judge(p.input, field, value) })),
    ),
  );
}

function declaredInputs(args: Record<string, unknown>): DeclaredInput[] {
  const list = Array.isArray(args.projects) ? (args.projects as unknown[]) : [];
  const texts = (v: unknown) => (Array.isArray(v) ? v.filter((x): x is string => typeof x === "string") : []);
  return list.flatMap((item) => {
    if (!item || typeof item !== "object") return [];
    const p = item as Record<string, unknown>;
    return [{ project_id: String(p.project_id ?? ""), project_name: String(p.project_name ?? ""), domains: texts(p.domains), apps: texts(p.apps), keywords: texts(p.keywords) }];
  });
}

registerBrowserCommand("recent_places", () => [STAND_IN_SEEN_APPS, STAND_IN_SEEN_HOSTS]);
registerBrowserCommand("check_declarations", (args) => standInCheck(declaredInputs(args), STAND_IN_SEEN_APPS, STAND_IN_SEEN_HOSTS));
