// The plain-logic suites that share a worker run one after another in it
// (scripts/shared-logic-suites.mjs picks them): nothing the file before left
// running or standing in is left (src/test/file-leftovers.ts), and every
// module of ours (and of the packages that keep state in theirs,
// vite.config.ts) is evaluated afresh for each file, so none keeps state
// from the file before.
import { afterAll, vi } from "vitest";

import { forgetFileLeftovers } from "./file-leftovers";

forgetFileLeftovers();
vi.resetModules();

afterAll(forgetFileLeftovers);
