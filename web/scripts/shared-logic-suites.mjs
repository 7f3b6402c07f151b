// Picks the plain-logic suites that can share one Vitest worker process
// instead of each starting its own: starting a process, Vitest's runtime and
// the packages costs far more than most of these suites' tests take.
//
// Sharing a process keeps only what lives outside our own modules (ours are
// evaluated afresh for every file, see src/test/fresh-modules.ts): globals,
// timers, mocks and the packages' own module state. So a suite is shared only
// when neither it nor anything it imports, however deep, touches those: it
// and every module it reaches use no mocking, fake timers, stubbed globals or
// environment, no prototype or global patching, and import no package but
// the ones below, which keep no state across calls. Anything unsure (an
// import that does not resolve, a package not listed) keeps the suite on
// its own process. A suite that names an environment needs a document and
// runs apart anyway. The browser's globals need no such care here: without
// a document they are missing for every file alike, and writing one fails.
import fs from "node:fs";
import path from "node:path";

const STATELESS_PACKAGES = [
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
];

// What a suite itself may not do: mock, fake time, stub globals or the
// environment, or name an environment.
const SUITE_TOUCHES_SHARED_STATE =
  /\bvi\s*\.\s*(mock|doMock|unmock|doUnmock|hoisted|useFakeTimers|useRealTimers|setSystemTime|stubGlobal|stubEnv|unstubAllGlobals|unstubAllEnvs|resetModules|importActual|importMock|setConfig)\b|@vitest-environment|\bglobalThis\b|\bglobal\s*\.|\bprocess\s*\.|\bsetDefaultOptions\b/;
// What no module on the way may do: write a global, a prototype or the
// process's environment (reading them is the same in every file), or import
// by a glob, which this scan cannot follow.
const MODULE_TOUCHES_SHARED_STATE =
  /\b(globalThis|global|window|self)\s*(\.\s*[\w$]+|\[[^\]]*\])+\s*([-+*/|&]?=(?!=))|\bdelete\s+(globalThis|global|window)\b|Object\s*\.\s*(defineProperty|defineProperties|assign|setPrototypeOf)\s*\(\s*(globalThis|global|window|[\w$.]*prototype)\b|\.prototype\s*(\.\s*[\w$]+|\[[^\]]*\])\s*=(?!=)|\bprocess\s*\.\s*(env|on|once|chdir|exit|exitCode)\b|\bsetDefaultOptions\b|\bimport\s*\.\s*meta\s*\.\s*glob\b/;

const SPECIFIERS = /\b(?:import|export)\s[^'"`;]*?\bfrom\s*["']([^"']+)["']|\bimport\s*["']([^"']+)["']|\bimport\s*\(\s*["'`]([^"'`]+)["'`]\s*\)|\brequire\s*\(/g;
const ASSETS = /\.(css|svg|png|jpe?g|woff2?|ttf)(\?.*)?$/;
const CANDIDATES = ["", ".ts", ".tsx", ".js", "/index.ts", "/index.tsx", "/index.js"];

/**
 * @param {string} root the folder holding src/
 * @returns {{ shared: string[], apart: string[] }} the plain-logic suites
 *   (src/**\/*.test.ts) that can share a worker and those that cannot,
 *   relative to root
 */
export function sharedLogicSuites(root) {
  /** @type {Map<string, boolean>} whether a module and all it reaches are safe */
  const verdicts = new Map();

  /** @param {string} from @param {string} spec */
  const resolveLocal = (from, spec) => {
    const base = path.resolve(path.dirname(from), spec);
    return CANDIDATES.map((ext) => base + ext).find((file) => fs.existsSync(file) && fs.statSync(file).isFile());
  };

  /** @param {string} file @param {Set<string>} visiting @returns {boolean} */
  const safe = (file, visiting) => {
    const known = verdicts.get(file);
    if (known !== undefined) return known;
    // A module already on the path is judged by the rest of that path.
    if (visiting.has(file)) return true;
    visiting.add(file);
    const text = fs.readFileSync(file, "utf8");
    let verdict = !MODULE_TOUCHES_SHARED_STATE.test(text);
    for (const match of verdict ? text.matchAll(SPECIFIERS) : []) {
      const spec = match[1] ?? match[2] ?? match[3];
      if (spec === undefined) verdict = false;
      else if (spec.startsWith(".")) {
        if (ASSETS.test(spec)) continue;
        const target = resolveLocal(file, spec);
        verdict = target !== undefined && !target.endsWith(".js") && safe(target, visiting);
      } else verdict = STATELESS_PACKAGES.some((pattern) => pattern.test(spec));
      if (!verdict) break;
    }
    visiting.delete(file);
    // A verdict reached inside a cycle leans on modules still being judged,
    // so only the outermost one is kept.
    if (!verdict || visiting.size === 0) verdicts.set(file, verdict);
    return verdict;
  };

  /** @param {string} dir @returns {string[]} */
  const suites = (dir) =>
    fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
      const full = path.join(dir, entry.name);
      if (entry.isDirectory()) return suites(full);
      return entry.name.endsWith(".test.ts") ? [full] : [];
    });

  /** @type {{ shared: string[], apart: string[] }} */
  const found = { shared: [], apart: [] };
  for (const file of suites(path.join(root, "src")).sort()) {
    const shareable = !SUITE_TOUCHES_SHARED_STATE.test(fs.readFileSync(file, "utf8")) && safe(file, new Set());
    found[shareable ? "shared" : "apart"].push(path.relative(root, file).split(path.sep).join("/"));
  }
  return found;
}
