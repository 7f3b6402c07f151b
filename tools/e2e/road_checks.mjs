// The main road in the real timer window: once the demo employee is signed
// in, the timer starts by itself and switches the native monitor on; windows
// that the test opens on the virtual display are made active, the monitor
// classifies them and the page hears each result; when the session ends the
// day's time entry that reaches the service double holds the seconds those
// windows earned, in their states. Uses drive.mjs's helpers, handed in; the
// waits are bounded polls on what the page heard, never fixed sleeps.
import { execFileSync } from "node:child_process";
import { join } from "node:path";

import { DEMO_PASSWORD } from "../../web/e2e/service-double/areas/accounts.mjs";
import { makeActive, nudgePointer, openTestWindow } from "./test_windows.mjs";

// Titles that the built-in rules label plainly by a title fragment; the
// program (xmessage) is in neither program list, so the title decides.
export const ROAD_WINDOWS = [
  { title: "Sprint planning meeting", state: "productive" },
  { title: "Lo-fi beats to relax to - YouTube", state: "idle" },
];

// The employee that app_checks.mjs signs in.
const EMPLOYEE = { id: "emp-member", zone: "Europe/Sofia" };
// The monitor polls every 5 s; a poll or two of slack on a loaded machine.
const POLL_WAIT_MS = 15000;

// Keeps every `activity-classified` delivery the page receives in
// window.__roadHeard, beside the page's own handling of it.
const HEAR_ACTIVITY = `
  const bridge = window.__corvaneBridge;
  if (!window.__roadHeard) {
    window.__roadHeard = [];
    const previous = bridge.deliver;
    bridge.deliver = function (m) {
      if (m && m.kind === "event" && m.event === "activity-classified") {
        window.__roadHeard.push({ at: Date.now(), record: m.payload });
      }
      return previous.call(this, m);
    };
  }
  return true;`;

// Whether the bar's visible state label is `state` and its counter shows a time.
const BAR_SHOWS = `
  const [state] = arguments;
  const label = document.querySelector("[data-testid=bar-state] span:not([aria-hidden])");
  const counter = document.querySelector("[role=toolbar] [role=timer]");
  return !!label && label.textContent.trim().toLowerCase() === state
    && !!counter && /^\\d{2}:\\d{2}:\\d{2}$/.test(counter.textContent.trim());`;

function dayInZone(zone, at = new Date()) {
  return new Intl.DateTimeFormat("en-CA", { timeZone: zone, year: "numeric", month: "2-digit", day: "2-digit" }).format(at);
}

async function rest(double, method, path, { token, body } = {}) {
  const headers = { "content-type": "application/json", "x-tenant-id": "tenant-larkspur" };
  if (token) headers.authorization = `Bearer ${token}`;
  const response = await fetch(`${double.url}/api/v1${path}`, {
    method, headers, body: body === undefined ? undefined : JSON.stringify(body),
  });
  const data = await response.json().catch(() => ({}));
  if (!response.ok) throw new Error(`${method} ${path}: ${response.status} ${data.message ?? ""}`);
  return data.data;
}

async function control(double, method, path) {
  const response = await fetch(`${double.url}/__test${path}`, { method });
  if (!response.ok) throw new Error(`${method} /__test${path}: ${response.status}`);
  return response.json();
}

// The timer state of a poll depends on the shift; the demo shift (09:00-17:30,
// dated by the service's UTC day) would make the state follow the hour of the
// run. The owner stretches the employee's shift over her whole local day, as
// a manager can, so the state is the classifier's label at any hour.
export async function stretchShiftOverToday(double) {
  const { accessToken } = await rest(double, "POST", "/auth/login", {
    body: { email: "elena@larkspur.example", password: DEMO_PASSWORD },
  });
  const today = dayInZone(EMPLOYEE.zone);
  const whole = { startTime: "00:00", endTime: "23:59" };
  const listed = await rest(double, "GET", `/assigned-shifts?employeeId=${EMPLOYEE.id}&date_from=${today}&date_to=${today}&limit=100`, { token: accessToken });
  const todays = listed.data ?? listed;
  for (const shift of todays) {
    await rest(double, "PATCH", `/assigned-shifts/${shift._id?.$oid ?? shift._id}`, { token: accessToken, body: whole });
  }
  if (todays.length === 0) {
    const [template] = (await rest(double, "GET", "/shift-templates", { token: accessToken })).data ?? [];
    await rest(double, "POST", "/assigned-shifts", {
      token: accessToken,
      body: { employeeId: EMPLOYEE.id, templateId: template?._id ?? null, date: today, status: "scheduled", ...whole },
    });
  }
  await rest(double, "POST", "/auth/logout", { token: accessToken, body: {} });
}

function heard(driver) {
  return driver.execute("return window.__roadHeard || [];");
}

// Sums of each state's `duration` over the hours of a day's map.
export function stateSeconds(hours) {
  const sums = {};
  for (const hour of Object.values(hours ?? {})) {
    for (const [state, entry] of Object.entries(hour ?? {})) {
      if (typeof entry?.duration === "number") sums[state] = (sums[state] ?? 0) + entry.duration;
    }
  }
  return sums;
}

export function roadChecks({ driver, check, waitFor, expectEqual, xWindowByTitle, double, out }) {
  const road = { windows: [], signInAt: Date.now(), firstAt: [], lastAt: 0 };

  // Called just before the sign-in is sent: nothing can be credited earlier.
  function signingIn() {
    road.signInAt = Date.now();
    nudgePointer();
  }

  // Run right after the sign-in check, while the bar is up.
  async function whileSignedIn() {
    await check("the timer starts after sign-in and the page hears the native monitor", async () => {
      await driver.execute(HEAR_ACTIVITY);
      // Only the timer engine switches the monitor on, and it polls at once.
      await waitFor("a first activity-classified", async () => (await heard(driver)).length > 0, POLL_WAIT_MS);
    });

    for (const [at, { title, state }] of ROAD_WINDOWS.entries()) {
      await check(`a test window titled "${title}" is classified ${state} by the native monitor and the bar shows it`, async () => {
        const opened = await openTestWindow(title, at, waitFor, xWindowByTitle);
        road.windows.push(opened);
        makeActive(opened.id);
        const ours = async () => (await heard(driver)).filter((h) => h.record?.window_title === title);
        const first = await waitFor(`the monitor to classify "${title}"`, async () => (await ours())[0], POLL_WAIT_MS);
        expectEqual(
          { app: first.record.app_name, category: first.record.category, state: first.record.timer_state },
          { app: "xmessage", category: state, state },
          "the classified record",
        );
        if (!(first.record.confidence > 0.5)) throw new Error(`confidence ${first.record.confidence} is under the timer's gate`);
        // One more poll on the same window: the state held for a whole poll.
        const second = await waitFor("the next poll", async () => (await ours())[1], POLL_WAIT_MS);
        road.firstAt.push(first.at);
        road.lastAt = second.at;
        await waitFor(`the bar to show ${state} with its counter`, () => driver.execute(BAR_SHOWS, [state]), 5000);
        const file = join(out, `road-${state}.png`);
        execFileSync("import", ["-window", "root", "-crop", "1280x400+0+0", "+repage", file]);
        console.log(`     ${file}`);
      });
    }
  }

  function closeWindows() {
    for (const { child } of road.windows.splice(0)) child.kill();
  }

  // Run after the sign-out check: the engine's final flush.
  async function afterSignOut() {
    closeWindows();
    await check("the day's time entry reaches the double with the seconds in the states the windows earned", async () => {
      if (road.firstAt.length !== ROAD_WINDOWS.length) throw new Error("not every test window was classified");
      const day = dayInZone(EMPLOYEE.zone);
      const last = ROAD_WINDOWS[ROAD_WINDOWS.length - 1].state;
      const flush = await waitFor("a timer flush holding the last window's seconds", async () => {
        const requests = await control(double, "GET", "/requests");
        const flushes = requests.filter((r) =>
          (r.method === "PATCH" || r.method === "PUT") && /^\/time-entries\/[^/]+$/.test(r.path) && r.body?.hours);
        const final = flushes[flushes.length - 1];
        return final && (stateSeconds(final.body.hours)[last] ?? 0) > 0 ? final : null;
      }, POLL_WAIT_MS);
      expectEqual(flush.timerAgent, "1", "x-timer-agent");
      const sent = stateSeconds(flush.body.hours);
      const map = JSON.stringify(flush.body.hours);
      // Each window's state owns at least the time from its first result to
      // the next window's first result (the last one: to its second result).
      const ends = [...road.firstAt.slice(1), road.lastAt];
      const earned = {};
      ROAD_WINDOWS.forEach(({ state }, i) => (earned[state] = (earned[state] ?? 0) + (ends[i] - road.firstAt[i]) / 1000));
      for (const [state, seconds] of Object.entries(earned)) {
        if (!((sent[state] ?? 0) >= Math.floor(seconds) - 1)) {
          throw new Error(`${state}: ${sent[state] ?? 0} s sent, ${seconds.toFixed(1)} s earned; map ${map}`);
        }
      }
      const stray = Object.keys(sent).filter((state) => sent[state] > 0 && !(state in earned));
      if (stray.length > 0) throw new Error(`seconds in ${stray.join(", ")}; map ${map}`);
      const total = Object.values(sent).reduce((a, b) => a + b, 0);
      const elapsed = (flush.at - road.signInAt) / 1000;
      if (total > elapsed + 1) throw new Error(`${total} s credited in ${elapsed.toFixed(1)} s since sign-in; map ${map}`);
      const stored = (await control(double, "GET", "/collections/time-entries"))
        .find((e) => e.user_id === EMPLOYEE.id && String(e.date).slice(0, 10) === day);
      if (!stored) throw new Error(`no time entry of ${day} stored`);
      expectEqual(stateSeconds(stored.hours), sent, "the stored entry's seconds");
      console.log(`     sent ${JSON.stringify(sent)} in ${elapsed.toFixed(1)} s since sign-in, earned ${JSON.stringify(earned)}`);
    });
  }

  return { signingIn, whileSignedIn, afterSignOut, closeWindows };
}
