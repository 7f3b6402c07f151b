import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { afterAll, describe, expect, it } from "vitest";

import { FRESH_PACKAGES } from "../../scripts/shared-logic-suites.mjs";

// Two suites run one after the other in one shared worker, each leaving
// behind what a suite in a process of its own takes with it, and each
// checking first that nothing the other left is there. Alike but for their
// names, so either order shows it.
const WEB = join(dirname(fileURLToPath(import.meta.url)), "../..");
const VITEST = join(WEB, "node_modules/vitest/vitest.mjs");

const suite = (name: string) => `
import i18next from "i18next";
import { afterAll, expect, it, vi } from "vitest";
import { who } from "./shared-module";

vi.mock("./shared-module", () => ({ who: "${name}" }));

const HEARD = Symbol.for("leftover-check.heard");
const heard = () => (globalThis as Record<symbol, number>)[HEARD] ?? 0;
const hear = () => {
  (globalThis as Record<symbol, number>)[HEARD] = heard() + 1;
};
const turn = () => new Promise((resolve) => setTimeout(resolve, 20));

it("starts on real timers", () => {
  expect(vi.isFakeTimers()).toBe(false);
});

it("finds no global or environment stubbed", () => {
  expect("leftBehind" in globalThis).toBe(false);
  expect(import.meta.env.LEFT_BEHIND).toBeUndefined();
});

it("finds no translation set up by the other", () => {
  expect(i18next.isInitialized).toBeFalsy();
});

it("gets its own mock of a module the other mocks too", () => {
  expect(who).toBe("${name}");
});

it("hears no listener the other left on the window or the document", () => {
  const before = heard();
  window.dispatchEvent(new Event("leftover"));
  document.dispatchEvent(new Event("leftover"));
  expect(heard()).toBe(before);
});

// A 1 ms interval left running comes due again and again before a later
// 20 ms timer does.
it("sees no timer the other left fire", async () => {
  const before = heard();
  await turn();
  expect(heard()).toBe(before);
});

afterAll(async () => {
  await i18next.init({ lng: "${name}", resources: {} });
  window.addEventListener("leftover", hear);
  document.addEventListener("leftover", hear, { capture: true });
  setInterval(hear, 1);
  setTimeout(hear, 1);
  requestAnimationFrame(hear);
  vi.stubGlobal("leftBehind", true);
  vi.stubEnv("LEFT_BEHIND", "yes");
  vi.useFakeTimers();
});
`;

const dirs: string[] = [];
afterAll(() => {
  for (const dir of dirs) rmSync(dir, { recursive: true, force: true });
});

// Runs the two suites in one worker that shares its document, with the set-up
// files given and the packages named run through the transform; what Vitest
// reports, as JSON.
function runShared(setupFiles: string[], inline: string[] = []) {
  // Beside the packages, so the suites find them.
  const dir = mkdtempSync(join(WEB, ".shared-worker-check-"));
  dirs.push(dir);
  writeFileSync(join(dir, "shared-module.ts"), 'export const who = "nobody";\n');
  writeFileSync(join(dir, "a.check.ts"), suite("a"));
  writeFileSync(join(dir, "b.check.ts"), suite("b"));
  writeFileSync(
    join(dir, "vitest.config.mjs"),
    `export default { test: ${JSON.stringify({
      include: ["*.check.ts"],
      environment: "jsdom",
      isolate: false,
      fileParallelism: false,
      maxWorkers: 1,
      setupFiles,
      server: { deps: { inline } },
    })} };\n`,
  );
  const report = join(dir, "report.json");
  // Vitest's own variables would tell the inner run it is a worker of this one.
  const env = Object.fromEntries(Object.entries(process.env).filter(([name]) => !name.startsWith("VITEST")));
  spawnSync(process.execPath, [VITEST, "run", "--root", dir, "--reporter=json", `--outputFile=${report}`], { cwd: dir, env });
  const results = JSON.parse(readFileSync(report, "utf8")) as {
    testResults: { name: string; assertionResults: { title: string; status: string }[] }[];
  };
  const failed = results.testResults.flatMap((file) =>
    file.assertionResults.filter((t) => t.status !== "passed").map((t) => t.title),
  );
  return { files: results.testResults.length, failed: [...new Set(failed)].sort() };
}

describe("a worker shared by component suites", () => {
  it(
    "puts back before each file what the one before left",
    () => {
      expect(runShared([join(WEB, "src/test/shared-document.ts")], FRESH_PACKAGES)).toEqual({ files: 2, failed: [] });
    },
    120_000,
  );

  it(
    "without that set-up, lets the second file see all of it",
    () => {
      expect(runShared([])).toEqual({
        files: 2,
        failed: [
          "finds no global or environment stubbed",
          "finds no translation set up by the other",
          "hears no listener the other left on the window or the document",
          "sees no timer the other left fire",
          "starts on real timers",
        ],
      });
    },
    120_000,
  );
});
