// Imports run one way, down this order of layers (a folder of src/ each):
//
//   ui, lib, i18n, native, styles   the floor: a generic kit, generic logic,
//                                   texts and the bridge to the program
//   api                             the service and its records
//   stores                          the window's state
//   realtime, timer, windows,       engines over the service, the state and
//   work-context, updater           the program's windows
//   domains                         each domain's records, rules and views
//   guidance                        tours, page help and the onboarding view
//   features                        pages, one folder each
//   app, dev, test                  what composes them (dev: the component
//                                   gallery; test: the suites' own support)
//
// A layer imports only the layers above it in this list, and on the floor lib
// imports nothing of ours but texts, i18n nothing but lib, native neither ui
// nor styles. A domain imports only the domains it names as lower (people
// and company name none); a feature imports no other feature. Type-only
// imports count like any other, so no circle can pass across two folders;
// and no import circle anywhere.
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import tsParser from "@typescript-eslint/parser";
import importX, { createNodeResolver } from "eslint-plugin-import-x";

const LAYERS = [
  ["ui", "lib", "i18n", "native", "styles"],
  ["api"],
  ["stores"],
  ["realtime", "timer", "windows", "work-context", "updater"],
  ["domains"],
  ["guidance"],
  ["features"],
  ["app", "dev", "test"],
];

// What each floor folder may not import of its neighbours.
const FLOOR_LIMITS = {
  lib: ["ui", "native", "styles"],
  i18n: ["ui", "native", "styles"],
  native: ["ui", "styles"],
};

const DOMAIN_LOWER = {
  people: [],
  company: [],
  legal: [],
  "two-factor": [],
  whiteboard: [],
  time: ["people", "company"],
  projects: ["people", "company", "time"],
  clients: ["people", "company", "time", "projects"],
  approvals: ["people", "company", "time", "projects"],
  schedule: ["people", "company"],
  billing: ["people", "company", "clients"],
  chat: ["people", "company"],
  "ai-employees": ["people", "company", "time", "projects"],
  support: ["people", "company", "projects", "ai-employees", "whiteboard", "chat"],
  teams: ["people", "company", "time", "ai-employees"],
  payroll: ["people", "company"],
  expenses: ["people", "company", "billing"],
  shifts: ["people", "company"],
  organization: ["people", "company", "time", "teams", "ai-employees", "projects", "approvals"],
  goals: ["people", "company", "time"],
  awards: ["people", "company", "time", "goals"],
};

// The lists come from the folders on disk, so a new feature falls under the
// rules without a change here, and a new layer or domain must be placed.
const SRC = fileURLToPath(new URL("./src", import.meta.url));
const foldersOf = (dir) =>
  fs
    .readdirSync(dir, { withFileTypes: true })
    .filter((entry) => entry.isDirectory())
    .map((entry) => entry.name)
    .sort();
const FEATURES = foldersOf(path.join(SRC, "features"));
const DOMAINS = foldersOf(path.join(SRC, "domains"));

const placed = LAYERS.flat();
for (const folder of foldersOf(SRC)) {
  if (!placed.includes(folder)) throw new Error(`src/${folder} has no place in the order of layers (eslint.config.js)`);
}
for (const domain of DOMAINS) {
  if (!(domain in DOMAIN_LOWER)) throw new Error(`src/domains/${domain} names no lower domains (eslint.config.js)`);
}
// The domains' own order has no circle: each names only domains that come
// before it here.
Object.keys(DOMAIN_LOWER).forEach((domain, at, order) => {
  for (const lower of DOMAIN_LOWER[domain]) {
    if (order.indexOf(lower) < 0 || order.indexOf(lower) >= at) {
      throw new Error(`domain ${domain} names ${lower} as lower, which is not listed before it (eslint.config.js)`);
    }
  }
});

// Test support (src/test/) stands at the top for the code, but every suite,
// wherever it stands, may use it.
const layerZones = (tests) =>
  LAYERS.flatMap((layer, at) => {
    const above = LAYERS.slice(at + 1)
      .flat()
      .filter((folder) => !(tests && folder === "test"));
    return layer.flatMap((folder) => {
      const from = [...above, ...(FLOOR_LIMITS[folder] ?? [])].map((f) => `./src/${f}`);
      if (from.length === 0) return [];
      return [{ target: `./src/${folder}`, from, message: `src/${folder} imports only the layers below it` }];
    });
  });

const domainZones = DOMAINS.map((domain) => ({
  target: `./src/domains/${domain}`,
  from: "./src/domains",
  except: [`./${domain}`, ...DOMAIN_LOWER[domain].map((lower) => `./${lower}`)],
  message: `domains/${domain} imports only the domains it names as lower`,
}));

const featureZones = FEATURES.map((feature) => ({
  target: `./src/features/${feature}`,
  from: "./src/features",
  except: [`./${feature}`],
  message: "a feature imports no other feature",
}));

const zones = (tests) => [...layerZones(tests), ...domainZones, ...featureZones];

export default [
  { ignores: ["node_modules/**", "../dist/**", "e2e/**", "bench/**", "scripts/**", "*.config.*"] },
  {
    files: ["src/**/*.{ts,tsx}"],
    languageOptions: { parser: tsParser, parserOptions: { ecmaVersion: "latest", sourceType: "module", ecmaFeatures: { jsx: true } } },
    plugins: { "import-x": importX },
    settings: {
      "import-x/resolver-next": [createNodeResolver({ extensions: [".ts", ".tsx", ".js", ".json"] })],
      "import-x/parsers": { "@typescript-eslint/parser": [".ts", ".tsx"] },
      "import-x/extensions": [".ts", ".tsx", ".js"],
    },
    rules: {
      "import-x/no-restricted-paths": ["error", { zones: zones(false) }],
      "import-x/no-cycle": ["error", { ignoreExternal: true }],
      // A page left stays mounted while the next one loads, and the router's
      // own setter would let it rewrite the address the user just went to.
      "no-restricted-imports": [
        "error",
        { paths: [{ name: "react-router", importNames: ["useSearchParams"], message: "use usePageSearchParams (lib/page-search-params)" }] },
      ],
    },
  },
  { files: ["src/lib/page-search-params.ts"], rules: { "no-restricted-imports": "off" } },
  {
    files: ["src/**/*.test.{ts,tsx}", "src/**/testing/**/*.{ts,tsx}", "src/**/*-test-env.{ts,tsx}"],
    rules: { "import-x/no-restricted-paths": ["error", { zones: zones(true) }] },
  },
];
