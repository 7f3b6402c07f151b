// Shrinking a long freehand stroke: the final simplification of a
// 5,000-point scribble (the worst case keeps most points and falls through
// every tolerance to the decimation) and of a smooth 5,000-point curve.
// Run with `npm run bench`.
import { bench, describe } from "vitest";

import { finishStroke } from "../src/domains/whiteboard/engine/simplify";

const scribble = Array.from({ length: 5000 }, (_, i) => [i * 0.8, (i % 2) * 30 + Math.sin(i / 7) * 20]).flat();
const curve = Array.from({ length: 5000 }, (_, i) => [Math.cos(i / 800) * 400, Math.sin(i / 800) * 400]).flat();

describe("stroke simplification, 5,000 points", () => {
  bench("scribble", () => {
    finishStroke(scribble, 1);
  });
  bench("smooth curve", () => {
    finishStroke(curve, 1);
  });
});
