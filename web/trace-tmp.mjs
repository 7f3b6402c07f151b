// Chromium trace of the login window's cold load from a dist folder: node trace-tmp.mjs DIST RUNS
import { chromium } from "playwright-core";
import { preview } from "vite";
import { writeFileSync } from "node:fs";
const dist = process.argv[2]; const RUNS = Number(process.argv[3] ?? 3); const rate = Number(process.argv[4] ?? 4);
const server = await preview({ root: process.cwd(), configFile: "vite.config.ts", logLevel: "warn", build: { outDir: dist }, preview: { host: "127.0.0.1", port: 0, open: false } });
const url = server.resolvedUrls.local[0];
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
const sums = [];
for (let run = 0; run < RUNS; run++) {
  const context = await browser.newContext({ viewport: { width: 440, height: 540 } });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate });
  const events = [];
  cdp.on("Tracing.dataCollected", (d) => events.push(...d.value));
  const done = new Promise((r) => cdp.once("Tracing.tracingComplete", r));
  await cdp.send("Tracing.start", { categories: "devtools.timeline,v8,v8.execute,disabled-by-default-devtools.timeline,blink.user_timing,loading", transferMode: "ReportEvents" });
  await page.goto(url);
  await page.waitForSelector("input[type=email]");
  await page.waitForTimeout(800);
  await cdp.send("Tracing.end"); await done;
  const marks = await page.evaluate(() => Object.fromEntries([...performance.getEntriesByType("mark"), ...performance.getEntriesByType("paint")].map((e) => [e.name, Math.round(e.startTime)])));
  // main thread of the renderer: the thread with most devtools.timeline events
  const mains = events.filter((e) => e.name === "thread_name" && e.args?.name === "CrRendererMain").map((e) => `${e.pid}/${e.tid}`);
  const counts = new Map(mains.map((m) => [m, events.filter((e) => `${e.pid}/${e.tid}` === m).length]));
  const main = [...counts].sort((a, b) => b[1] - a[1])[0][0];
  const nav = events.find((e) => e.name === "navigationStart" || e.name === "NavigationStartToFirstMeaningfulPaint")?.ts ?? Math.min(...events.filter((e)=>e.ts>0).map((e) => e.ts));
  const sum = {};
  for (const e of events) if (`${e.pid}/${e.tid}` === main && e.ph === "X" && e.dur && e.name !== "RunTask") {
    const k = e.name === "EvaluateScript" || e.name === "v8.compile" || e.name === "v8.compileModule" || e.name === "v8.evaluateModule" ? `${e.name} ${(e.args?.data?.url ?? e.args?.fileName ?? "").split("/").pop()}` : e.name;
    sum[k] = (sum[k] ?? 0) + e.dur / 1000;
  }
  sums.push(sum);
  console.log(`run ${run}: marks`, JSON.stringify(marks));
  await context.close();
}
const keys = [...new Set(sums.flatMap((s) => Object.keys(s)))];
const med = (v) => v.sort((a, b) => a - b)[Math.floor((v.length - 1) / 2)];
const rows = keys.map((k) => [k, med(sums.map((s) => s[k] ?? 0))]).filter((r) => r[1] > 2).sort((a, b) => b[1] - a[1]);
for (const [k, v] of rows.slice(0, 40)) console.log(v.toFixed(1).padStart(8), k);
await browser.close(); server.httpServer.close();
