import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { basename, dirname, join, relative, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import tailwindcss from "@tailwindcss/vite";
import react from "@vitejs/plugin-react";
import type { Plugin } from "vite";
import { defineConfig } from "vitest/config";

import { openSourceNotices } from "./scripts/open-source-notices.mjs";
import { DASHBOARD_WINDOW, WINDOW_ROLE_PARAM } from "./src/native/window-label";
import { sharedComponentSuites } from "./scripts/shared-component-suites.mjs";
import { sharedLogicSuites } from "./scripts/shared-logic-suites.mjs";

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

// The timer window's root is a chunk of its own, asked for by the first
// script (src/app/start.tsx); waiting for that script to run before fetching
// it would add a round of fetching and compiling before the login form. So
// the program's page names the root and what it imports for the browser to
// fetch beside the first script, in the timer window only (the dashboard
// window's address carries its role, src/native/window-label.ts).
function timerWindowPreload(): Plugin {
  let base = "/";
  return {
    name: "corvane-timer-window-preload",
    apply: "build",
    configResolved(config) {
      base = config.base;
    },
    transformIndexHtml: {
      order: "post",
      handler(_html, { bundle, chunk: entry, filename }) {
        if (!bundle || !entry || basename(filename) !== "index.html") return undefined;
        const root = Object.values(bundle).find(
          (c) => c.type === "chunk" && c.facadeModuleId?.endsWith("/src/app/timer-window-app.tsx"),
        );
        if (!root || root.type !== "chunk") return undefined;
        const loaded = new Set([entry.fileName, ...entry.imports]);
        const files: string[] = [];
        const visit = (file: string) => {
          if (loaded.has(file)) return;
          loaded.add(file);
          files.push(file);
          const c = bundle[file];
          if (c?.type === "chunk") c.imports.forEach(visit);
        };
        visit(root.fileName);
        const hrefs = JSON.stringify(files.map((file) => `${base}${file}`));
        const role = JSON.stringify(WINDOW_ROLE_PARAM);
        const dashboard = JSON.stringify(DASHBOARD_WINDOW);
        return [
          {
            tag: "script",
            // Before the style sheet, which an inline script would wait for.
            injectTo: "head-prepend",
            children:
              `if (new URLSearchParams(location.search).get(${role}) !== ${dashboard}) ${hrefs}.forEach(function (href) {` +
              ` var link = document.createElement("link"); link.rel = "modulepreload"; link.crossOrigin = ""; link.href = href;` +
              ` document.head.appendChild(link); });`,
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
// for each file by src/test/shared-document.ts).
const componentSuites = process.env.VITEST
  ? sharedComponentSuites(dirname(fileURLToPath(import.meta.url)))
  : { shared: [], apart: ["src/**/*.test.tsx"] };

// The build lands in the repository's dist/, which the native build embeds
// and serves from the root of its own scheme.
export default defineConfig({
  base: "/",
  plugins: [
    react(),
    tailwindcss(),
    pdfFonts(),
    bundleMap(),
    timerWindowPreload(),
    openSourceNotices(dirname(fileURLToPath(import.meta.url))),
  ],
  build: {
    outDir: "../dist",
    emptyOutDir: true,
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
          include: logicSuites.apart,
          benchmark: { include: ["bench/**/*.bench.ts"] },
        },
      },
      ...(logicSuites.shared.length > 0
        ? [{ extends: true as const, test: { name: "logic-shared", environment: "node", include: logicSuites.shared, isolate: false, setupFiles: ["./src/test/fresh-modules.ts"] } }]
        : []),
      {
        extends: true,
        test: { name: "dom", environment: "jsdom", setupFiles: ["./src/test/setup.ts"], include: componentSuites.apart, benchmark: { include: ["bench/**/*.bench.tsx"] } },
      },
      ...(componentSuites.shared.length > 0
        ? [
            {
              extends: true as const,
              test: {
                name: "dom-shared",
                environment: "jsdom",
                include: componentSuites.shared,
                isolate: false,
                setupFiles: ["./src/test/shared-document.ts", "./src/test/setup.ts"],
              },
            },
          ]
        : []),
    ],
  },
});
