// The plain-logic suites that share a worker run one after another in it
// (scripts/shared-logic-suites.mjs picks them): every module of ours is
// evaluated afresh for each file, so none keeps state from the file before.
import { vi } from "vitest";

vi.resetModules();
