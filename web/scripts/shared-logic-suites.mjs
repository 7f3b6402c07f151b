// Picks the plain-logic suites that can share one Vitest worker process
// instead of each starting its own: starting a process, Vitest's runtime and
// the packages costs far more than most of these suites' tests take.
//
// Sharing a process keeps only what lives outside our own modules (ours are
// evaluated afresh for every file, see src/test/fresh-modules.ts): globals,
// timers, mocks and the packages' own module state. The worker itself puts
// back before every file what can be put back (src/test/file-leftovers.ts:
// the listeners and timers our modules set, fake timers, stubbed globals and
// environment; Vitest keeps module mocks per file, and restores its settings
// and spies after each). So a suite is shared only when neither it nor
// anything it imports, however deep, touches the rest: no prototype or
// global patching, no reset of the modules within the file, and no package
// but the ones below, which keep no state across calls. Anything unsure (an
// import that does not resolve, a package not listed) keeps the suite on
// its own process. A suite that names an environment needs a document and
// runs apart anyway. The browser's globals need no such care here: without
// a document they are missing for every file alike, and writing one fails.
import fs from "node:fs";
import path from "node:path";

export const STATELESS_PACKAGES = [
  /^vitest$/,
  /^node:/,
  /^date-fns(\/|$)/,
  /^zod(\/|$)/,
  /^clsx$/,
  /^tailwind-merge$/,
  /^lucide-react$/,
  /^react$/,
  /^react\/jsx(-dev)?-runtime$/,
  /^zustand(\/|$)/,
  // A new PDF document for every export, its fonts and files its own; the
  // package's plugins are added once, as it loads.
  /^jspdf$/,
  // Encodes each text afresh; its one setting, a Kanji converter, is set by
  // nothing of ours.
  /^qrcode$/,
];

// Packages that keep state in their modules (the translation library's one
// instance and the React binding's hold on it, the chart library's caches,
// the realtime client's connections by address, the graph canvas's stores),
// which the shared workers run through the test runner's transform like our
// own modules (vite.config.ts), so that each file evaluates them afresh too:
// a file sees nothing the one before left in them. What they import in turn
// keeps no state a file could see.
export const FRESH_PACKAGES = ["i18next", "react-i18next", "recharts", "socket.io-client", "@xyflow/react"];
export const FRESH_PACKAGE_PATTERNS = FRESH_PACKAGES.map((name) => new RegExp(`^${name}$`));

// What a suite itself may not do: reset the modules within the file, name an
// environment, or name the globals or the process at all.
export const SUITE_TOUCHES_SHARED_STATE =
  /\bvi\s*\.\s*resetModules\b|@vitest-environment|\bglobalThis\b|\bglobal\s*\.|\bprocess\s*\.|\bsetDefaultOptions\b/;
// What no module on the way may do: write a global, a prototype or the
// process's environment (reading them is the same in every file), or import
// by a glob, which this scan cannot follow.
export const MODULE_TOUCHES_SHARED_STATE =
  /\b(globalThis|global|window|self)\s*(\.\s*[\w$]+|\[[^\]]*\])+\s*([-+*/|&]?=(?!=))|\bdelete\s+(globalThis|global|window)\b|Object\s*\.\s*(defineProperty|defineProperties|assign|setPrototypeOf)\s*\(\s*(globalThis|global|window|[\w$.]*prototype)\b|\.prototype\s*(\.\s*[\w$]+|\[[^\]]*\])\s*=(?!=)|\bprocess\s*\.\s*(env|on|once|chdir|exit|exitCode)\b|\bsetDefaultOptions\b|\bimport\s*\.\s*meta\s*\.\s*glob\b/;

// An import or export of types only (`import type`, `export type`) leaves
// nothing in the code that runs, and is passed over.
const SPECIFIERS = /\b(?:import|export)\s(?!\s*type\s+(?!from\b))[^'"`;]*?\bfrom\s*["']([^"']+)["']|\bimport\s*["']([^"']+)["']|\bimport\s*\(\s*["'`]([^"'`]+)["'`]\s*\)|\brequire\s*\(/g;
const ASSETS = /\.(css|svg|png|jpe?g|woff2?|ttf)(\?.*)?$/;
const CANDIDATES = ["", ".ts", ".tsx", ".js", "/index.ts", "/index.tsx", "/index.js"];

/**
 * @param {string} root the folder holding src/
 * @returns {{ shared: string[], apart: string[] }} the plain-logic suites
 *   (src/**\/*.test.ts) that can share a worker and those that cannot,
 *   relative to root
 */
export function sharedLogicSuites(root) {
  return partitionSuites(root, {
    suffix: ".test.ts",
    packages: [...STATELESS_PACKAGES, ...FRESH_PACKAGE_PATTERNS],
    suiteTouches: (text) => SUITE_TOUCHES_SHARED_STATE.test(text),
    moduleTouches: (text) => MODULE_TOUCHES_SHARED_STATE.test(text),
  });
}

/**
 * @typedef {object} ShareRules
 * @property {string} suffix how a suite's file name ends
 * @property {RegExp[]} packages the packages a shared suite may reach
 * @property {(text: string) => boolean} suiteTouches whether a suite's own
 *   text rules it out
 * @property {(text: string, file: string) => boolean} moduleTouches whether
 *   a module on the way (the suite included) rules it out
 */

/**
 * Splits the suites under root/src ending in `rules.suffix` into those the
 * rules let share a worker and the rest, both relative to root and sorted.
 * @param {string} root @param {ShareRules} rules
 * @returns {{ shared: string[], apart: string[] }}
 */
export function partitionSuites(root, rules) {
  /** @type {Map<string, { fine: boolean, next: string[] }>}
   * per module: whether its own text and the packages it imports are fine,
   * and the modules of ours it imports */
  const modules = new Map();

  /** @param {string} from @param {string} spec */
  const resolveLocal = (from, spec) => {
    const base = path.resolve(path.dirname(from), spec);
    return CANDIDATES.map((ext) => base + ext).find((file) => fs.existsSync(file) && fs.statSync(file).isFile());
  };

  /** @param {string} file */
  const judge = (file) => {
    const known = modules.get(file);
    if (known) return known;
    /** @type {{ fine: boolean, next: string[] }} */
    const found = { fine: true, next: [] };
    modules.set(file, found);
    const text = fs.readFileSync(file, "utf8");
    found.fine = !rules.moduleTouches(text, file);
    for (const match of found.fine ? text.matchAll(SPECIFIERS) : []) {
      const spec = match[1] ?? match[2] ?? match[3];
      if (spec === undefined) found.fine = false;
      else if (spec.startsWith(".")) {
        if (ASSETS.test(spec)) continue;
        const target = resolveLocal(file, spec);
        if (target === undefined || target.endsWith(".js")) found.fine = false;
        else found.next.push(target);
      } else {
        found.fine = rules.packages.some((pattern) => pattern.test(spec));
      }
      if (!found.fine) break;
    }
    return found;
  };

  // Whether a module and everything it reaches, however deep, are fine.
  /** @param {string} start */
  const allFine = (start) => {
    const seen = new Set([start]);
    const queue = [start];
    while (queue.length > 0) {
      const { fine, next } = judge(/** @type {string} */ (queue.pop()));
      if (!fine) return false;
      for (const file of next) {
        if (!seen.has(file)) {
          seen.add(file);
          queue.push(file);
        }
      }
    }
    return true;
  };

  /** @param {string} dir @returns {string[]} */
  const suites = (dir) =>
    fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
      const full = path.join(dir, entry.name);
      if (entry.isDirectory()) return suites(full);
      return entry.name.endsWith(rules.suffix) ? [full] : [];
    });

  /** @type {{ shared: string[], apart: string[] }} */
  const found = { shared: [], apart: [] };
  // A suite whose own text rules it out is not followed any further.
  for (const file of suites(path.join(root, "src")).sort()) {
    const shareable = !rules.suiteTouches(fs.readFileSync(file, "utf8")) && allFine(file);
    found[shareable ? "shared" : "apart"].push(path.relative(root, file).split(path.sep).join("/"));
  }
  return found;
}
