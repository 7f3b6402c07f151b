import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";

import { afterAll, describe, expect, it } from "vitest";

import { sharedComponentSuites } from "../../scripts/shared-component-suites.mjs";

// A small source tree per case: the suite under test is src/a.test.tsx.
const LOADS = 'beforeAll(() => loadTestTranslations("en"));\n';
const TREES: { what: string; shared: boolean; files: Record<string, string> }[] = [
  {
    what: "a suite rendering a component of ours that only uses React",
    shared: true,
    files: {
      "src/a.test.tsx": 'import { render } from "@testing-library/react";\nimport { Row } from "./row";\n',
      "src/row.tsx": 'import { useState } from "react";\nexport const Row = () => null;\n',
    },
  },
  {
    what: "a suite reaching a component that translates, loading the translations first",
    shared: true,
    files: {
      "src/a.test.tsx": `import { loadTestTranslations } from "./test/test-i18n";\nimport { Row } from "./row";\n${LOADS}`,
      "src/row.tsx": 'import { useTranslation } from "react-i18next";\nexport const Row = () => null;\n',
      "src/test/test-i18n.ts": 'import i18next from "i18next";\ni18next.use(x).init({});\n',
    },
  },
  {
    what: "a suite reaching a component that translates, without loading the translations",
    shared: true,
    files: {
      "src/a.test.tsx": 'import { Row } from "./row";\n',
      "src/row.tsx": 'import { useTranslation } from "react-i18next";\nexport const Row = () => null;\n',
    },
  },
  {
    what: "a suite whose service set-up leaves the translations out",
    shared: true,
    files: {
      "src/a.test.tsx": 'import { t } from "i18next";\nconst env = serviceTestEnv({ translations: false });\n',
    },
  },
  {
    // The translation library is evaluated afresh for each file.
    what: "a suite reaching the page's own translation set-up",
    shared: true,
    files: {
      "src/a.test.tsx": `import "./i18n";\n${LOADS}`,
      "src/i18n.ts": 'import i18n from "i18next";\ni18n.on("languageChanged", () => undefined);\n',
    },
  },
  {
    // The shared set-up takes off what our modules left listening.
    what: "a module two imports deep that listens to the window for good",
    shared: true,
    files: {
      "src/a.test.tsx": 'import { b } from "./b";\n',
      "src/b.ts": 'export { c as b } from "./c";\n',
      "src/c.ts": 'export const c = 1;\nwindow.addEventListener("focus", () => undefined);\n',
    },
  },
  {
    what: "a module that stops listening to the window again",
    shared: true,
    files: {
      "src/a.test.tsx": 'import { follow } from "./follow";\n',
      "src/follow.ts":
        'export function follow(f: () => void) {\n  window.addEventListener("focus", f);\n  return () => window.removeEventListener("focus", f);\n}\n',
    },
  },
  {
    what: "an unsafe module inside an import cycle",
    shared: false,
    files: {
      "src/a.test.tsx": 'import { b } from "./b";\n',
      "src/b.ts": 'import { c } from "./c";\nexport const b = c;\n',
      "src/c.ts": 'import { b } from "./b";\nexport const c = 1;\nhistory.pushState(null, "", "/x");\n',
    },
  },
  {
    what: "a suite moving the address",
    shared: false,
    files: { "src/a.test.tsx": 'it("x", () => { window.history.replaceState(null, "", "/?a=1"); });\n' },
  },
  {
    what: "a suite on a router that follows the window's address",
    shared: false,
    files: { "src/a.test.tsx": 'import { BrowserRouter } from "react-router";\n' },
  },
  {
    what: "a suite sending the window offline",
    shared: false,
    files: { "src/a.test.tsx": 'it("x", () => { window.dispatchEvent(new Event("offline")); });\n' },
  },
  {
    what: "a suite changing the testing library's settings beyond its wait",
    shared: false,
    files: { "src/a.test.tsx": 'configure({ testIdAttribute: "data-x" });\n' },
  },
  {
    what: "a suite setting only the testing library's wait and its own time limit",
    shared: true,
    files: { "src/a.test.tsx": "configure({ asyncUtilTimeout: 5000 });\nvi.setConfig({ testTimeout: 20_000 });\n" },
  },
  {
    // Fake timers, stubs and mocks are put back by the shared set-up or by
    // Vitest itself (src/test/shared-workers.test.ts shows it).
    what: "a suite with fake timers and stubbed globals",
    shared: true,
    files: { "src/a.test.tsx": 'vi.useFakeTimers();\nvi.stubGlobal("ResizeObserver", Fake);\nvi.stubEnv("MODE", "x");\n' },
  },
  {
    what: "a suite mocking a module",
    shared: true,
    files: { "src/a.test.tsx": 'const m = vi.hoisted(() => ({ f: vi.fn() }));\nvi.mock("./row", () => m);\n' },
  },
  {
    what: "a suite resetting the modules itself",
    shared: false,
    files: { "src/a.test.tsx": "beforeEach(() => vi.resetModules());\n" },
  },
  {
    what: "a suite naming its own environment",
    shared: false,
    files: { "src/a.test.tsx": "// @vitest-environment node\n" },
  },
  {
    what: "a suite writing a global itself",
    shared: false,
    files: { "src/a.test.tsx": "globalThis.IS_REACT_ACT_ENVIRONMENT = false;\n" },
  },
  {
    what: "a suite that only names a package's types",
    shared: true,
    files: {
      "src/a.test.tsx": 'import type { Gauge } from "gauge-kit";\nimport { Row } from "./row";\n',
      "src/row.tsx": 'export type { Doc } from "./doc";\nexport const Row = () => null;\n',
      "src/doc.ts": 'import { jsPDF } from "jspdf";\nexport type Doc = typeof jsPDF;\n',
    },
  },
  {
    what: "a suite that imports a type beside a value of a package",
    shared: false,
    files: { "src/a.test.tsx": 'import { type GaugeProps, Gauge } from "gauge-kit";\n' },
  },
  {
    what: "a suite reaching a package not known to keep no state",
    shared: false,
    files: { "src/a.test.tsx": 'import { Chart } from "./chart";\n', "src/chart.tsx": 'import { Gauge } from "gauge-kit";\n' },
  },
  {
    what: "a suite patching a prototype",
    shared: false,
    files: { "src/a.test.tsx": "Element.prototype.scrollIntoView = () => undefined;\n" },
  },
  {
    what: "a suite changing the navigator",
    shared: false,
    files: { "src/a.test.tsx": 'Object.defineProperty(navigator, "onLine", { value: false });\n' },
  },
];

const roots: string[] = [];
afterAll(() => {
  for (const root of roots) rmSync(root, { recursive: true, force: true });
});

function tree(files: Record<string, string>): string {
  const root = mkdtempSync(join(tmpdir(), "shared-suites-"));
  roots.push(root);
  for (const [file, text] of Object.entries(files)) {
    mkdirSync(dirname(join(root, file)), { recursive: true });
    writeFileSync(join(root, file), text);
  }
  return root;
}

describe("which component suites share a worker", () => {
  it.each(TREES)("$what: shared $shared", ({ files, shared }) => {
    const found = sharedComponentSuites(tree(files));
    expect(found).toEqual(
      shared ? { shared: ["src/a.test.tsx"], apart: [], sharedLogic: [] } : { shared: [], apart: ["src/a.test.tsx"], sharedLogic: [] },
    );
  });

  it("leaves the plain-logic suites and their neighbours to their own scan", () => {
    const found = sharedComponentSuites(tree({ "src/a.test.ts": "export {};\n", "src/b.test.tsx": "export {};\n" }));
    expect(found).toEqual({ shared: ["src/b.test.tsx"], apart: [], sharedLogic: [] });
  });

  // A plain-logic suite that asks for a document shares the components'
  // worker under their rules; any other stays with its own scan.
  it.each([
    { what: "asking for a document", text: "// @vitest-environment jsdom\nimport { Row } from \"./row\";\n", shared: true },
    { what: "asking for a document and changing the navigator", text: '// @vitest-environment jsdom\nObject.defineProperty(navigator, "onLine", { value: false });\n', shared: false },
    { what: "asking for another environment", text: "// @vitest-environment happy-dom\n", shared: false },
    { what: "naming the globals", text: "// @vitest-environment jsdom\nglobalThis.x = 1;\n", shared: false },
  ])("a plain-logic suite $what: shared $shared", ({ text, shared }) => {
    const found = sharedComponentSuites(tree({ "src/a.test.ts": text, "src/row.tsx": "export const Row = () => null;\n" }));
    expect(found.sharedLogic).toEqual(shared ? ["src/a.test.ts"] : []);
  });
});
