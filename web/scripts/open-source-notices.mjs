// The two open-source notices the legal page shows, written at build time
// from what the program is actually made of: the front end's production
// packages in package-lock.json with the licence file each package ships, and
// the native side's system libraries (the pkg-config modules its CMake files
// ask for, outside tests) with the licences their Debian copyright files
// name. Served to the page as the module `virtual:corvane-open-source-notices`,
// so the notices are part of the application script and readable offline.
import { execFileSync } from "node:child_process";
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join, relative, resolve } from "node:path";

const VIRTUAL_ID = "virtual:corvane-open-source-notices";
const RESOLVED_ID = `\0${VIRTUAL_ID}`;
const MAX_LICENCE_CHARS = 40_000;

/** @param {string} dir */
function licenceFileText(dir) {
  if (!existsSync(dir)) return null;
  const file = readdirSync(dir).find((name) => /^(licen[cs]e|copying)(\.|$)/i.test(name));
  return file ? readFileSync(join(dir, file), "utf8").trim().slice(0, MAX_LICENCE_CHARS) : null;
}

/** @param {string} webDir */
export function webNotices(webDir) {
  const lock = JSON.parse(readFileSync(join(webDir, "package-lock.json"), "utf8"));
  const rows = Object.entries(lock.packages ?? {})
    .filter(([path, entry]) => path.startsWith("node_modules/") && !entry.dev && !entry.devOptional)
    .map(([path, entry]) => ({
      name: path.slice(path.lastIndexOf("node_modules/") + "node_modules/".length),
      version: String(entry.version ?? ""),
      licence: typeof entry.license === "string" ? entry.license : "see the licence text",
      text: licenceFileText(join(webDir, path)),
    }))
    .sort((a, b) => a.name.localeCompare(b.name));
  const parts = ["# Open-source components of the interface", "", `${rows.length} packages bundled in the application's interface.`, ""];
  for (const row of rows) {
    parts.push(`## ${row.name} ${row.version}`, "", `Licence: ${row.licence}`, "");
    if (row.text) parts.push("```", row.text.replace(/```/g, "'''"), "```", "");
  }
  return parts.join("\n");
}

// The pkg-config modules, and the CMake packages found by name (header-only
// libraries compiled into the program).
/** @param {string} nativeDir */
function nativeModules(nativeDir) {
  /** @type {Set<string>} */
  const modules = new Set();
  /** @type {Set<string>} */
  const packages = new Set();
  /** @param {string} dir */
  const walk = (dir) => {
    for (const entry of readdirSync(dir, { withFileTypes: true })) {
      const path = join(dir, entry.name);
      if (entry.isDirectory()) walk(path);
      else if (entry.name === "CMakeLists.txt" || entry.name.endsWith(".cmake")) {
        const text = readFileSync(path, "utf8");
        for (const match of text.matchAll(/find_package\((\w+)[\s\d]*REQUIRED\)/g)) {
          if (!["Threads", "PkgConfig", "GTest", "benchmark"].includes(match[1])) packages.add(match[1]);
        }
        for (const match of text.matchAll(/pkg_check_modules\((\w+)\s+REQUIRED\s+IMPORTED_TARGET\s+([^)]*)\)/g)) {
          if (/TEST|CHECK/.test(match[1])) continue;
          for (const name of match[2].split(/\s+/).filter(Boolean)) modules.add(name);
        }
      }
    }
  };
  if (existsSync(nativeDir)) walk(nativeDir);
  return { modules: [...modules].sort(), packages: [...packages].sort() };
}

/** @param {string} command @param {string[]} args */
function run(command, args) {
  try {
    return execFileSync(command, args, { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] }).trim();
  } catch {
    return "";
  }
}

/** Licence paragraphs of a Debian copyright file: identifier to text. @param {string} text */
function licenceParagraphs(text) {
  /** @type {Map<string, string>} */
  const out = new Map();
  for (const paragraph of text.split(/\n\s*\n/)) {
    const match = /^License:\s*(.+)\n([\s\S]+)$/m.exec(paragraph.trim());
    if (!match || paragraph.trim().indexOf("License:") !== 0) continue;
    const body = match[2].split("\n").map((line) => line.replace(/^ \.?$/, "").replace(/^ /, "")).join("\n").trim();
    if (body) out.set(match[1].trim(), body.slice(0, MAX_LICENCE_CHARS));
  }
  return out;
}

/** @param {string} nativeDir */
export function nativeNotices(nativeDir) {
  /** @type {Map<string, string>} */
  const texts = new Map();
  const { modules, packages } = nativeModules(nativeDir);
  const owned = [
    ...modules.map((module) => {
      const pcDir = run("pkg-config", ["--variable=pcfiledir", module]);
      return { module, version: run("pkg-config", ["--modversion", module]), file: pcDir ? join(pcDir, `${module}.pc`) : "" };
    }),
    ...packages.map((module) => ({ module, version: "", file: `/usr/share/cmake/${module}` })),
  ];
  const rows = owned.map(({ module, version, file }) => {
    const owner = file ? run("dpkg", ["-S", file]).split(":")[0] : "";
    const copyright = owner ? `/usr/share/doc/${owner}/copyright` : "";
    const paragraphs = copyright && existsSync(copyright) ? licenceParagraphs(readFileSync(copyright, "utf8")) : new Map();
    for (const [id, body] of paragraphs) if (!texts.has(id)) texts.set(id, body);
    const licences = [...new Set(paragraphs.keys())];
    return { module, version, owner, licences };
  });
  const parts = ["# Open-source components of the desktop program", "", "System libraries the desktop program is built on.", ""];
  for (const row of rows) {
    parts.push(`## ${row.module}${row.version ? ` ${row.version}` : ""}`, "");
    if (row.owner) parts.push(`Package: ${row.owner}`, "");
    parts.push(`Licences: ${row.licences.length > 0 ? row.licences.join(", ") : "see the package's copyright file"}`, "");
  }
  if (texts.size > 0) parts.push("# Licence texts", "");
  for (const [id, body] of [...texts].sort(([a], [b]) => a.localeCompare(b))) {
    parts.push(`## ${id}`, "", "```", body.replace(/```/g, "'''"), "```", "");
  }
  return parts.join("\n");
}

/** @param {string} webDir @returns {import("vite").Plugin} */
export function openSourceNotices(webDir) {
  return {
    name: "corvane-open-source-notices",
    resolveId: (id) => (id === VIRTUAL_ID ? RESOLVED_ID : null),
    load(id) {
      if (id !== RESOLVED_ID) return null;
      const nativeDir = resolve(webDir, "../native");
      this.addWatchFile(join(webDir, "package-lock.json"));
      return [
        `export const webNotices = ${JSON.stringify(webNotices(webDir))};`,
        `export const nativeNotices = ${JSON.stringify(nativeNotices(nativeDir))};`,
        `// ${relative(webDir, nativeDir)}`,
      ].join("\n");
    },
  };
}
