// Runs the suites whose answers must not depend on the machine's time zone
// (files named *.zoned.test.ts or .tsx) once per zone below, each in its own
// Vitest process started with TZ set, since a zone changed inside a running
// process does not reliably reach Date. Extra arguments go to Vitest.
import { spawnSync } from "node:child_process";

// UTC, a zone east of it with daylight saving, and one west of it.
const ZONES = ["UTC", "Europe/Sofia", "America/Los_Angeles"];

let failed = false;
for (const zone of ZONES) {
  console.log(`\n— zoned suites under TZ=${zone}`);
  const run = spawnSync("npx", ["vitest", "run", "zoned.test", ...process.argv.slice(2)], {
    stdio: "inherit",
    env: { ...process.env, TZ: zone },
  });
  if (run.status !== 0) failed = true;
}
process.exit(failed ? 1 : 0);
