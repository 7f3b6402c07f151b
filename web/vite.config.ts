import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { basename, dirname, join, relative, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import tailwindcss from "@tailwindcss/vite";
import react from "@vitejs/plugin-react";
import type { Plugin } from "vite";
import { defineConfig } from "vitest/config";

import { openSourceNotices } from "./scripts/open-source-notices.mjs";
import { FIRST_SCREEN_FACES } from "./src/app/first-screen-faces.ts";
import { LANGUAGE_STORAGE_KEY, LANGUAGES } from "./src/i18n/namespaces.ts";
import { sharedComponentSuites } from "./scripts/shared-component-suites.mjs";
import { FRESH_PACKAGES, sharedLogicSuites } from "./scripts/shared-logic-suites.mjs";

// The PDF export's fonts, copied from the system's fonts-liberation package
// into the build (and served by the dev server) under the app's own origin.
// The files are never committed nor downloaded; a build without them would
// write Bulgarian text unreadably, so it stops instead.
// The page asks for them by these names (src/ui/export/pdf-fonts.ts).
function pdfFonts(): Plugin {
  const systemDir = "/usr/share/fonts/truetype/liberation";
  const outDir = "fonts";
  const sources = [
    "LiberationSans-Regular.ttf",
    "LiberationSans-Bold.ttf",
    "LiberationSans-Italic.ttf",
    "LiberationSerif-Regular.ttf",
    "LiberationSerif-Bold.ttf",
    "LiberationSerif-Italic.ttf",
  ].map((file) => ({
    file,
    path: join(systemDir, file),
  }));
  let building = false;
  return {
    name: "corvane-pdf-fonts",
    configResolved(config) {
      building = config.command === "build";
    },
    buildStart() {
      if (!building) return;
      const missing = sources.filter((s) => !existsSync(s.path)).map((s) => s.path);
      if (missing.length > 0) {
        this.error(
          `PDF export fonts not found: ${missing.join(", ")}. ` +
            "Install the Debian package fonts-liberation (tools/install-deps.sh does).",
        );
      }
    },
    generateBundle() {
      for (const s of sources) {
        this.emitFile({ type: "asset", fileName: `${outDir}/${s.file}`, source: readFileSync(s.path) });
      }
    },
    configureServer(server) {
      const byUrl = new Map(sources.map((s) => [`${server.config.base}${outDir}/${s.file}`, s.path]));
      server.middlewares.use((req, res, next) => {
        const path = byUrl.get(req.url?.split("?")[0] ?? "");
        if (!path || !existsSync(path)) return next();
        res.setHeader("Content-Type", "font/ttf");
        res.end(readFileSync(path));
      });
    },
  };
}

// The program's build also writes which chunk carries which module and what
// each imports, to build/web-bundle.json beside dist/ (never into dist/,
// which the native build embeds whole), for the bundle budget
// (scripts/bundle-budget.mjs). The browser checks' own builds write none.
function bundleMap(): Plugin {
  let outDir = "";
  let root = "";
  return {
    name: "corvane-bundle-map",
    apply: "build",
    configResolved(config) {
      root = config.root;
      outDir = resolve(config.root, config.build.outDir);
    },
    writeBundle(_options, bundle) {
      if (basename(outDir) !== "dist") return;
      const chunks = Object.values(bundle).flatMap((c) =>
        c.type === "chunk"
          ? [
              {
                file: c.fileName,
                module: c.facadeModuleId ? relative(root, c.facadeModuleId) : null,
                entry: c.isEntry,
                imports: c.imports,
                dynamicImports: c.dynamicImports,
                css: [...(c.viteMetadata?.importedCss ?? [])],
                // Our own modules it carries, for the check of the timer
                // window's style sheet.
                modules: c.moduleIds.map((id) => relative(root, id)).filter((id) => id.startsWith("src/")),
              },
            ]
          : [],
      );
      const target = join(outDir, "..", "build");
      mkdirSync(target, { recursive: true });
      writeFileSync(join(target, "web-bundle.json"), JSON.stringify(chunks, null, 1));
    },
  };
}

// The faces the login form draws (src/app/first-screen-faces.ts), asked for
// by the page itself before any script or style sheet, rather than when the
// form is first laid out. Only those of the interface language's script (as
// src/i18n/namespaces.ts chooses it). None when a build names a web-font
// style sheet of its own.
function firstScreenFonts(): Plugin {
  let base = "/";
  let page = "";
  let ownFonts = true;
  return {
    name: "corvane-first-screen-fonts",
    apply: "build",
    configResolved(config) {
      base = config.base;
      page = resolve(config.root, "index.html");
      ownFonts = (config.env.VITE_CORVANE_FONT_URL ?? "").trim() === "";
    },
    transformIndexHtml: {
      order: "post",
      handler(_html, { bundle, filename }) {
        if (!bundle || !ownFonts || resolve(filename) !== page) return undefined;
        const fileOf = (face: string) =>
          Object.keys(bundle).find((file) => new RegExp(`/ibm-plex-sans-${face}-normal-[^/]+\\.woff2$`).test(`/${file}`));
        const faces: Record<string, string[]> = {};
        for (const [language, list] of Object.entries(FIRST_SCREEN_FACES)) {
          faces[language] = list.map(({ script, weight }) => {
            const name = `${script}-${weight}`;
            const file = fileOf(name);
            if (!file) throw new Error(`the build has no ${name} face of IBM Plex Sans`);
            return `${base}${file}`;
          });
        }
        return [
          {
            tag: "script",
            injectTo: "head-prepend",
            children:
              `(function () { var faces = ${JSON.stringify(faces)}; var language = "en";` +
              ` try { var kept = localStorage.getItem(${JSON.stringify(LANGUAGE_STORAGE_KEY)});` +
              ` language = ${JSON.stringify(LANGUAGES)}.indexOf(kept) >= 0 ? kept : (navigator.language || "").toLowerCase().split(/[-_]/)[0] === "bg" ? "bg" : "en"; } catch (e) {}` +
              ` faces[language].forEach(function (href) { var link = document.createElement("link"); link.rel = "preload"; link.as = "font";` +
              ` link.type = "font/woff2"; link.crossOrigin = ""; link.href = href; document.head.appendChild(link); }); })();`,
          },
        ];
      },
    },
  };
}

// Starting a worker process costs more than most plain-logic suites' tests
// take, so the ones that touch no state outside our own modules share
// workers (the scan is in that script); the rest keep one process each.
const logicSuites = process.env.VITEST
  ? sharedLogicSuites(dirname(fileURLToPath(import.meta.url)))
  : { shared: [], apart: ["src/**/*.test.ts"] };
// The same for components' suites, which also share one document (put back
// for each file by src/test/shared-document.ts), with the plain-logic suites
// that ask for a document and keep to the same rules.
const componentSuites = process.env.VITEST
  ? sharedComponentSuites(dirname(fileURLToPath(import.meta.url)))
  : { shared: [], apart: ["src/**/*.test.tsx"], sharedLogic: [] };
const inSharedDocument = new Set(componentSuites.sharedLogic);

// The build lands in the repository's dist/, which the native build embeds
// and serves from the root of its own scheme.
export default defineConfig({
  base: "/",
  plugins: [
    react(),
    tailwindcss(),
    pdfFonts(),
    bundleMap(),
    firstScreenFonts(),
    openSourceNotices(dirname(fileURLToPath(import.meta.url))),
  ],
  build: {
    outDir: "../dist",
    emptyOutDir: true,
    rolldownOptions: {
      // The engine keeps each script's text for as long as its page lives,
      // in one byte a character when every character fits one and in two
      // otherwise: one Cyrillic letter or dash left as it is doubles a whole
      // chunk. Escaped, the scripts stay one byte a character.
      output: { charset: "ascii" },
    },
  },
  server: {
    port: 1420,
    strictPort: true,
  },
  test: {
    // A busy machine (the browser and window checks run beside the suites)
    // slows rendering well past the defaults without anything being wrong.
    testTimeout: 20_000,
    // Building a document for each file costs more than most rules' tests
    // take: plain-logic suites (*.test.ts) run without one, and a suite that
    // needs the browser's globals says so in its first line
    // (`// @vitest-environment jsdom`). Components' suites (*.test.tsx)
    // always get a document and the DOM matchers.
    projects: [
      {
        extends: true,
        test: {
          name: "logic",
          environment: "node",
          include: logicSuites.apart.filter((suite) => !inSharedDocument.has(suite)),
          setupFiles: ["./src/test/no-network.ts"],
          benchmark: { include: ["bench/**/*.bench.ts"] },
        },
      },
      ...(logicSuites.shared.length > 0
        ? [
            {
              extends: true as const,
              test: {
                name: "logic-shared",
                environment: "node",
                include: logicSuites.shared,
                isolate: false,
                setupFiles: ["./src/test/no-network.ts", "./src/test/fresh-modules.ts"],
                // Evaluated afresh for every file, as our own modules are.
                server: { deps: { inline: FRESH_PACKAGES } },
              },
            },
          ]
        : []),
      {
        extends: true,
        test: { name: "dom", environment: "jsdom", setupFiles: ["./src/test/no-network.ts", "./src/test/setup.ts"], include: componentSuites.apart, benchmark: { include: ["bench/**/*.bench.tsx"] } },
      },
      ...(componentSuites.shared.length + componentSuites.sharedLogic.length > 0
        ? [
            {
              extends: true as const,
              test: {
                name: "dom-shared",
                environment: "jsdom",
                include: [...componentSuites.shared, ...componentSuites.sharedLogic],
                isolate: false,
                setupFiles: ["./src/test/no-network.ts", "./src/test/shared-document.ts", "./src/test/setup.ts"],
                server: { deps: { inline: FRESH_PACKAGES } },
              },
            },
          ]
        : []),
    ],
  },
});
