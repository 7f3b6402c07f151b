// Runs the suites whose answers must not depend on the machine's time zone
// (files named *.zoned.test.ts or .tsx) once per zone below, each in its own
// Vitest process started with TZ set, since a zone changed inside a running
// process does not reliably reach Date. Extra arguments go to Vitest.
//
// `npm test`'s main run leaves these suites out and this script also runs
// them under the machine's own zone when that is none of the three, so each
// zone they ran under before still gets a run, but none gets two.
import { spawnSync } from "node:child_process";

// UTC, a zone east of it with daylight saving, and one west of it.
const ZONES = ["UTC", "Europe/Sofia", "America/Los_Angeles"];

const canonical = (zone) => new Intl.DateTimeFormat("en", { timeZone: zone }).resolvedOptions().timeZone;
const local = Intl.DateTimeFormat().resolvedOptions().timeZone;
const runs = ZONES.map((zone) => ({ zone, env: { ...process.env, TZ: zone } }));
if (!ZONES.some((zone) => canonical(zone) === local)) runs.push({ zone: `${local} (the machine's own)`, env: process.env });

let failed = false;
for (const { zone, env } of runs) {
  console.log(`\n— zoned suites under TZ=${zone}`);
  const run = spawnSync("npx", ["vitest", "run", "zoned.test", ...process.argv.slice(2)], { stdio: "inherit", env });
  if (run.status !== 0) failed = true;
}
process.exit(failed ? 1 : 0);
