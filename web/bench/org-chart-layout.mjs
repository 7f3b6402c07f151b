// The organisation chart's layout alone, in node: a company of 500 people
// laid out several times over, with the median and p90 of the runs. Not a
// check: run it by hand with `node bench/org-chart-layout.mjs [people]`.
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { performance } from "node:perf_hooks";

import { runnerImport } from "vite";

import { machineLoad, summary } from "./bench-kit.mjs";
import { orgChartCompany } from "./org-chart-company.mjs";

const WARM_UP = 5;
const RUNS = 30;
const people = Number(process.argv[2] ?? 500);

const webDir = resolve(dirname(fileURLToPath(import.meta.url)), "..");
/** @type {{ module: typeof import("../src/domains/organization/chart/layout") }} */
const { module } = await runnerImport(resolve(webDir, "src/domains/organization/chart/layout.ts"), {
  configFile: false,
  root: webDir,
  logLevel: "silent",
});

const company = orgChartCompany({ people });
const quiet = { log: () => {} };
let layout = module.layoutOrgChart(company, quiet);
for (let i = 0; i < WARM_UP; i += 1) layout = module.layoutOrgChart(company, quiet);
// The process's CPU time beside the clock's: a loaded machine stretches the
// clock far more than the CPU time.
const times = [];
const cpuTimes = [];
for (let i = 0; i < RUNS; i += 1) {
  const start = performance.now();
  const cpu = process.cpuUsage();
  layout = module.layoutOrgChart(company, quiet);
  const used = process.cpuUsage(cpu);
  times.push(performance.now() - start);
  cpuTimes.push((used.user + used.system) / 1000);
}
const cards = layout.nodes.filter((n) => n.type === "employeeCard").length;
console.log(`org chart layout, ${company.employees.length} people (${cards} cards, ${layout.edges.length} edges, ${layout.nodes.length} nodes), ${RUNS} runs:`);
console.log(`  clock: ${summary(times)}`);
console.log(`  CPU:   ${summary(cpuTimes)}`);
console.log(machineLoad());
