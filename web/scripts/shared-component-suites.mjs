// Picks the component suites (*.test.tsx) that can share one Vitest worker,
// and with it one document, instead of each starting its own process: the
// process, the document and the packages cost more than most of these
// suites' tests take.
//
// A shared worker evaluates our modules and the packages that keep state
// in theirs afresh for every file (so stores, registries, the translation
// library and our set-up of it start new), puts the document back
// as a new one has it (src/test/shared-document.ts: empty head and body, no
// attributes, empty storage, nothing left rendered) and drops what the file
// before left running or standing in (src/test/file-leftovers.ts: the
// listeners and timers our modules set, fake timers, stubbed globals and
// environment; Vitest itself keeps module mocks per file). What it cannot put back is left to this scan:
// a suite is shared only when neither it nor anything it reaches, however
// deep, does what the plain-logic scan refuses a module
// (scripts/shared-logic-suites.mjs) or any of these:
// - moves the address or the history, writes a cookie, or uses a router that
//   follows the window's address;
// - touches the query library's focus, online or notify managers, or sends
//   the window online/offline/visibility events they listen to;
// - changes the navigator, the screen, the custom elements or the testing
//   library's settings (other than its wait, which every file sets anew).
// The suite itself may mock, fake the time and stub globals as above, but
// not reset the modules, name an environment or write outside ones.
// Only the packages below may be reached; anything unsure keeps the suite on
// its own process.
import {
  FRESH_PACKAGE_PATTERNS,
  MODULE_TOUCHES_SHARED_STATE,
  STATELESS_PACKAGES,
  SUITE_TOUCHES_SHARED_STATE as SUITE_TOUCHES,
  partitionSuites,
} from "./shared-logic-suites.mjs";

const COMPONENT_PACKAGES = [
  ...STATELESS_PACKAGES,
  ...FRESH_PACKAGE_PATTERNS,
  /^react-dom(\/client)?$/,
  /^@testing-library\/(react|user-event|dom)$/,
  // The matchers every file's set-up adds already: adding them again changes
  // nothing.
  /^@testing-library\/jest-dom(\/vitest)?$/,
  /^@tanstack\/react-(query|virtual)$/,
  /^react-router$/,
  /^react-hook-form$/,
  /^@hookform\/resolvers(\/[\w-]+)?$/,
  /^react-markdown$/,
  // Each module of ours that purifies makes its own instance.
  /^dompurify$/,
];

const MOVES_THE_ADDRESS =
  /\bhistory\s*\.\s*(pushState|replaceState|back|forward|go)\b|\blocation\s*\.\s*(assign|replace|reload)\s*\(|\blocation\s*\.\s*(href|hash|search|pathname)\s*=(?!=)|\bdocument\s*\.\s*cookie\s*=(?!=)|\b(BrowserRouter|HashRouter|createBrowserRouter|createHashRouter)\b/;
const QUERY_MANAGERS = /\b(onlineManager|focusManager|notifyManager)\b|\b(new\s+Event\s*\(\s*|fireEvent\s*\.\s*)["']?(online|offline|visibilitychange)\b/;
const BROWSER_OBJECTS =
  /\b(navigator|screen)\s*(\.\s*[\w$]+)+\s*=(?!=)|Object\s*\.\s*defineProperty\s*\(\s*(navigator|screen|document|location|history)\b|\bcustomElements\s*\.\s*define\b/;
// Every file sets the testing library's wait anew (src/test/setup.ts and
// src/test/cleanup.ts); any other setting would outlive the file.
const CONFIGURES_TESTING_LIBRARY = /\bconfigure\s*\(\s*(?!\{\s*asyncUtilTimeout\s*:\s*[\d_]+\s*\}\s*\))/;

// A plain-logic suite (*.test.ts) that asks for a document in its first
// line, the only way it may name an environment.
const NAMES_A_DOCUMENT = /^\/\/ @vitest-environment jsdom[ \t]*$/m;

/**
 * @param {string} root the folder holding src/
 * @returns {{ shared: string[], apart: string[], sharedLogic: string[] }} the
 *   component suites (src/**\/*.test.tsx) that can share a worker and those
 *   that cannot, and the plain-logic suites asking for a document that can
 *   share it under the same rules, relative to root
 */
export function sharedComponentSuites(root) {
  /** @param {string} text */
  const suiteTouches = (text) => SUITE_TOUCHES.test(text);
  const rules = {
    packages: COMPONENT_PACKAGES,
    /** @param {string} text */
    moduleTouches: (text) =>
      MODULE_TOUCHES_SHARED_STATE.test(text) ||
      MOVES_THE_ADDRESS.test(text) ||
      QUERY_MANAGERS.test(text) ||
      BROWSER_OBJECTS.test(text) ||
      CONFIGURES_TESTING_LIBRARY.test(text),
  };
  const components = partitionSuites(root, { ...rules, suffix: ".test.tsx", suiteTouches });
  const logic = partitionSuites(root, {
    ...rules,
    suffix: ".test.ts",
    suiteTouches: (text) => !NAMES_A_DOCUMENT.test(text) || suiteTouches(text.replace(NAMES_A_DOCUMENT, "")),
  });
  return { ...components, sharedLogic: logic.shared };
}
