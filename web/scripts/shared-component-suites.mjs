// Picks the component suites (*.test.tsx) that can share one Vitest worker,
// and with it one document, instead of each starting its own process: the
// process, the document and the packages cost more than most of these
// suites' tests take.
//
// A shared worker evaluates our modules afresh for every file (so stores,
// registries and our translation set-up start new), puts the document back
// as a new one has it (src/test/shared-document.ts: empty head and body, no
// attributes, empty storage, nothing left rendered) and drops what the file
// before left running or standing in (src/test/file-leftovers.ts: the
// listeners and timers our modules set, fake timers, stubbed globals and
// environment; Vitest itself keeps module mocks per file). What it cannot put back is left to this scan:
// a suite is shared only when neither it nor anything it reaches, however
// deep, does what the plain-logic scan refuses a module
// (scripts/shared-logic-suites.mjs) or any of these:
// - sets i18next up, listens to it or adds strings to it other than through
//   src/test/test-i18n.ts; and a suite that reaches i18next at all loads the
//   test translations before its first test, so it never sees the language
//   or strings the one before it left (the loader sets the language asked);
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
import path from "node:path";

import { MODULE_TOUCHES_SHARED_STATE, STATELESS_PACKAGES, SUITE_TOUCHES_SHARED_STATE as SUITE_TOUCHES, partitionSuites } from "./shared-logic-suites.mjs";

const COMPONENT_PACKAGES = [
  ...STATELESS_PACKAGES,
  /^react-dom(\/client)?$/,
  /^@testing-library\/(react|user-event|dom)$/,
  // The matchers every file's set-up adds already: adding them again changes
  // nothing.
  /^@testing-library\/jest-dom(\/vitest)?$/,
  /^@tanstack\/react-(query|virtual)$/,
  /^i18next$/,
  /^react-i18next$/,
  /^react-router$/,
  /^react-hook-form$/,
  /^@hookform\/resolvers(\/[\w-]+)?$/,
  /^react-markdown$/,
  // Each module of ours that purifies makes its own instance.
  /^dompurify$/,
];

// The suite loads the test translations for all its tests, at its top level.
const LOADS_TRANSLATIONS = /^(beforeAll\(\(\) => loadTestTranslations\("(en|bg)"\)\);|withEnglishStrings\(\);|(export )?const \w+ = serviceTestEnv\()/m;
const DROPS_TRANSLATIONS = /\btranslations\s*:\s*false\b/;
const TRANSLATION_PACKAGES = /^(react-)?i18next$/;

const SETS_UP_TRANSLATIONS =
  /\b(i18n|i18next|instance)\s*\.\s*(use|init|on|off|addResources?|addResourceBundle|removeResourceBundle|loadNamespaces|loadLanguages|cloneInstance|createInstance)\s*\(/;
const MOVES_THE_ADDRESS =
  /\bhistory\s*\.\s*(pushState|replaceState|back|forward|go)\b|\blocation\s*\.\s*(assign|replace|reload)\s*\(|\blocation\s*\.\s*(href|hash|search|pathname)\s*=(?!=)|\bdocument\s*\.\s*cookie\s*=(?!=)|\b(BrowserRouter|HashRouter|createBrowserRouter|createHashRouter)\b/;
const QUERY_MANAGERS = /\b(onlineManager|focusManager|notifyManager)\b|\b(new\s+Event\s*\(\s*|fireEvent\s*\.\s*)["']?(online|offline|visibilitychange)\b/;
const BROWSER_OBJECTS =
  /\b(navigator|screen)\s*(\.\s*[\w$]+)+\s*=(?!=)|Object\s*\.\s*defineProperty\s*\(\s*(navigator|screen|document|location|history)\b|\bcustomElements\s*\.\s*define\b/;
// Every file sets the testing library's wait anew (src/test/setup.ts and
// src/test/cleanup.ts); any other setting would outlive the file.
const CONFIGURES_TESTING_LIBRARY = /\bconfigure\s*\(\s*(?!\{\s*asyncUtilTimeout\s*:\s*[\d_]+\s*\}\s*\))/;

const TEST_TRANSLATIONS = path.join("src", "test", "test-i18n.ts");

/**
 * @param {string} root the folder holding src/
 * @returns {{ shared: string[], apart: string[] }} the component suites
 *   (src/**\/*.test.tsx) that can share a worker and those that cannot,
 *   relative to root
 */
export function sharedComponentSuites(root) {
  return partitionSuites(root, {
    suffix: ".test.tsx",
    packages: COMPONENT_PACKAGES,
    suiteTouches: (text, reached) =>
      SUITE_TOUCHES.test(text) ||
      ([...reached].some((spec) => TRANSLATION_PACKAGES.test(spec)) && (!LOADS_TRANSLATIONS.test(text) || DROPS_TRANSLATIONS.test(text))),
    moduleTouches: (text) =>
      MODULE_TOUCHES_SHARED_STATE.test(text) ||
      SETS_UP_TRANSLATIONS.test(text) ||
      MOVES_THE_ADDRESS.test(text) ||
      QUERY_MANAGERS.test(text) ||
      BROWSER_OBJECTS.test(text) ||
      CONFIGURES_TESTING_LIBRARY.test(text),
    // The one sanctioned way to set i18next up; what it reads is fixed.
    passesUnread: (file) => path.relative(root, file) === TEST_TRANSLATIONS,
  });
}
