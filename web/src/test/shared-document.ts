// The component suites that share a worker run one after another in one
// document (scripts/shared-component-suites.mjs picks them). Each starts as
// in a process of its own: nothing the file before left running or standing
// in (src/test/file-leftovers.ts), every module of ours (and of the
// packages that keep state in theirs, vite.config.ts) evaluated afresh,
// nothing left rendered, the document as a new one has it and storage
// empty, so the stores that keep themselves there start empty too.
import { cleanup } from "@testing-library/react";
import { afterAll, vi } from "vitest";

import { forgetFileLeftovers } from "./file-leftovers";

cleanup();
forgetFileLeftovers();
vi.resetModules();

document.head.replaceChildren();
document.body.replaceChildren();
for (const element of [document.documentElement, document.head, document.body]) {
  for (const name of element.getAttributeNames()) element.removeAttribute(name);
}
localStorage.clear();
sessionStorage.clear();

afterAll(() => {
  cleanup();
  forgetFileLeftovers();
});
