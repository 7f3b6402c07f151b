// The chat page in Debian's Chromium against the service double, with a
// company grown to 1,000 more conversations, one of them holding 5,000
// messages. Prints the figures; the goals are 60 frames a second while the
// 5,000 loaded messages scroll from the oldest to the newest and back, and
// under 50 ms from the search's reply to the narrowed rail drawn (and back
// to all 1,000). Not a check: run it by hand with `node bench/chat-page.mjs`
// (it builds its page itself); with `--trace` it also records a Chromium
// performance trace of the scroll and prints where the main thread spent it.
import { openSignedIn } from "../e2e/dashboard-session.mjs";
import { demoCompany } from "../e2e/service-double/demo-company.mjs";
import { machineLoad, mainThreadClock, mainThreadShares, runPageBench, summary } from "./bench-kit.mjs";

const CONVERSATIONS = 1000;
const MESSAGES = 5000;
const SEARCHES = 8;
const TRACE = process.argv.includes("--trace");

/**
 * The demo company with 1,000 more conversations of Elena's (a tenth of them
 * with Harbor Foods) and a long internal one: 5,000 messages over 50 days
 * between Elena and Georgi, some of them long enough to wrap.
 * @param {Date} now
 */
function busyChat(now) {
  const company = demoCompany(now);
  const { collections } = company;
  const conversations = collections["chat-conversations"];
  const messages = collections["chat-messages"];
  const person = (/** @type {string} */ id, /** @type {string} */ name) => ({ kind: "employee", employee_id: id, name, role_label: "Team member" });
  const elena = person("emp-owner", "Elena Marinova");
  const georgi = person("emp-manager", "Georgi Ivanov");
  const at = (/** @type {number} */ minutesAgo) => new Date(now.getTime() - minutesAgo * 60_000).toISOString();
  for (let i = 0; i < CONVERSATIONS; i += 1) {
    const client = i % 10 === 0;
    conversations.push({
      _id: `conv-bench-${i}`,
      kind: client ? "group" : "internal",
      title: `${client ? "Harbor Foods room" : "Project room"} ${i + 1}`,
      ...(client ? { client_id: "client-harbor", client_name: "Harbor Foods" } : {}),
      participants: [elena, georgi],
      created_at: at(60 * 24 * 90),
      reads: {},
    });
  }
  conversations.push({ _id: "conv-long", kind: "internal", title: "Long thread", participants: [elena, georgi], created_at: at(60 * 24 * 60), reads: {} });
  for (let i = 0; i < MESSAGES; i += 1) {
    const mine = i % 3 !== 0;
    const author = mine ? elena : georgi;
    const body = i % 7 === 0 ? `Message ${i + 1}: ${"a longer note about the spring catalogue and its print run, ".repeat(1 + (i % 4))}` : `Message ${i + 1}`;
    messages.push({
      _id: `msg-long-${String(i).padStart(5, "0")}`,
      conversation_id: "conv-long",
      body,
      created_at: at((MESSAGES - i) * 14),
      reactions: i % 11 === 0 ? [{ emoji: "👍", reactor_id: "user-emp-manager", reactor_name: "Georgi Ivanov" }] : [],
      author_kind: "employee",
      author_id: `user-${author.employee_id}`,
      author_employee_id: author.employee_id,
      author_name: author.name,
    });
  }
  return company;
}

await runPageBench({ dir: "chat-bench", company: busyChat }, async ({ browser, pageUrl }) => {
  const { page } = await openSignedIn(browser, { pageUrl, email: "elena@larkspur.example", path: "/chat", viewport: { width: 1280, height: 800 }, timeout: 120000 });
  const rail = page.getByRole("navigation", { name: "Conversations" });
  const railRows = () => rail.getByRole("listitem").count();
  // The rail says how many conversations it lists; it draws only those near
  // its visible part.
  const listed = () => page.evaluate(() => Number(document.querySelector("nav[aria-label='Conversations'] [data-conversation-count]")?.getAttribute("data-conversation-count") ?? 0));
  await page.waitForFunction((n) => Number(document.querySelector("nav[aria-label='Conversations'] [data-conversation-count]")?.getAttribute("data-conversation-count") ?? 0) >= n, CONVERSATIONS, { timeout: 120000 });
  const all = await listed();
  const railDrawn = await railRows();
  console.error(`rail lists ${all} conversations, ${railDrawn} rows drawn; searching`);

  // The rail: from the search's last reply to the rail showing its rows.
  const search = rail.getByRole("searchbox");
  /** @param {string} text @param {(n: number) => boolean} expected */
  const timedSearch = async (text, expected) => {
    await page.evaluate(() => performance.clearResourceTimings());
    const typed = await page.evaluate(() => performance.now());
    await search.fill(text);
    const drawnAt = await page.evaluate(
      ([want, exact]) =>
        new Promise((done, fail) => {
          const begun = performance.now();
          const step = () => {
            const list = document.querySelector("nav[aria-label='Conversations'] [data-conversation-count]");
            // The count and the rows come in one commit; a list with rows has some drawn.
            const n = list && (list.querySelector("li") || exact === 0) ? Number(list.getAttribute("data-conversation-count")) : -1;
            const replied = performance.getEntriesByType("resource").some((e) => e.name.includes("/chat/conversations?") && new URL(e.name).searchParams.get("search") === want);
            if ((replied || !want) && (exact < 0 ? n >= -exact : n === exact)) return done(performance.now());
            if (performance.now() - begun > 30000) return fail(new Error(`the rail shows ${n} rows for "${want}", not ${exact}`));
            requestAnimationFrame(step);
          };
          step();
        }),
      [text, expected],
    );
    const replyEnd = await page.evaluate(
      (want) =>
        Math.max(
          0,
          ...performance
            .getEntriesByType("resource")
            .filter((e) => want && e.name.includes("/chat/conversations?") && new URL(e.name).searchParams.get("search") === want)
            .map((e) => /** @type {PerformanceResourceTiming} */ (e).responseEnd),
        ),
      text,
    );
    return { fromReply: /** @type {number} */ (drawnAt) - (replyEnd || typed), fromTyping: /** @type {number} */ (drawnAt) - typed };
  };
  const narrowed = [];
  const widened = [];
  const narrowedTotal = [];
  for (let i = 0; i < SEARCHES; i += 1) {
    const text = `Harbor Foods room ${i + 1}`;
    // "Harbor Foods room 1" matches rooms 1, 11, 101, ...: the double's own count.
    const want = Array.from({ length: CONVERSATIONS }, (_, k) => k).filter((k) => k % 10 === 0 && `Harbor Foods room ${k + 1}`.includes(text)).length;
    const n = await timedSearch(text, want);
    narrowed.push(n.fromReply);
    narrowedTotal.push(n.fromTyping);
    // Back to all: the rail's first reply is cached, so only the drawing counts.
    const w = await timedSearch("", -all);
    widened.push(w.fromTyping - 300);
  }

  console.error("searches done; loading the long thread");
  // The long thread: every page loaded, then scrolled end to end.
  await rail.getByRole("button", { name: /Long thread/ }).click();
  const log = page.getByRole("log");
  await log.waitFor();
  const loadedAt = performance.now();
  for (;;) {
    const count = Number(await log.getAttribute("data-message-count"));
    if (count >= MESSAGES) break;
    await log.evaluate((el) => el.scrollTo({ top: 0 }));
    const earlier = page.getByRole("button", { name: "Load earlier messages" });
    await earlier.waitFor({ timeout: 60000 });
    await earlier.click();
    await page.waitForFunction(([before]) => Number(document.querySelector("[role='log']")?.getAttribute("data-message-count")) > before, [count], { timeout: 60000 });
  }
  const loadSeconds = (performance.now() - loadedAt) / 1000;
  console.error(`${MESSAGES} messages loaded in ${loadSeconds.toFixed(0)} s; scrolling`);
  const drawnRows = await page.locator("[data-message-id]").count();

  const { threadTime } = await mainThreadClock(page);
  if (TRACE) await browser.startTracing(page, { categories: ["devtools.timeline", "v8.execute", "blink.user_timing"] });
  const cpuStart = await threadTime();
  // A steady scroll of 60 px a frame from the oldest message to the newest
  // and back up, the way a wheel or a trackpad moves it.
  const frames = /** @type {number[]} */ (
    await log.evaluate(
      (el) =>
        new Promise((done) => {
          const gaps = /** @type {number[]} */ ([]);
          let last = 0;
          let down = true;
          el.scrollTop = 0;
          const step = (/** @type {number} */ t) => {
            if (last) gaps.push(t - last);
            last = t;
            const end = el.scrollHeight - el.clientHeight;
            if (down && el.scrollTop >= end - 1) down = false;
            else if (!down && el.scrollTop <= 0) return done(gaps);
            el.scrollTop += down ? 60 : -60;
            requestAnimationFrame(step);
          };
          requestAnimationFrame(step);
        }),
    )
  );
  const cpu = (await threadTime()) - cpuStart;
  const shares = TRACE ? mainThreadShares(await browser.stopTracing()) : [];
  const totalMs = frames.reduce((a, b) => a + b, 0);
  const late = frames.filter((f) => f > 1000 / 60 + 4).length;

  console.log(`chat with ${all} conversations in the rail and a thread of ${MESSAGES} messages (1280 × 800, Chromium)`);
  console.log(`  rail narrowed by a search, from its reply to the rows drawn: ${summary(narrowed)} (goal under 50 ms)`);
  console.log(`    the same from the key press, the 300 ms pause and the service's reply included: ${summary(narrowedTotal)}`);
  console.log(`  rail back to all ${all} from the cache, drawn after the 300 ms pause: ${summary(widened)} (goal under 50 ms)`);
  console.log(`  ${MESSAGES} messages loaded 50 at a time in ${loadSeconds.toFixed(1)} s; rows in the page: ${drawnRows}`);
  console.log(`  scrolled end to end and back at 60 px a frame: ${frames.length} frames, ${((frames.length * 1000) / totalMs).toFixed(1)} frames a second (goal 60), ${late} frames later than 20.7 ms; frame ${summary(frames)}`);
  console.log(`  main thread busy ${((cpu / totalMs) * 100).toFixed(0)}% of the scroll`);
  if (shares.length) console.log(`  a scroll frame's main thread, by trace event: ${shares.slice(0, 10).map((r) => `${r.name} ${(r.ms / frames.length).toFixed(2)} ms`).join(", ")}`);
  console.log(machineLoad());
});
