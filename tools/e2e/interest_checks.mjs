// `timer-update` in the real window: the shell sends it only to pages that
// asked for it (`plugin:event|listen`), until they take it back or go. The
// timer window's page never asks (only the dashboard's title bar mirrors the
// counter), so while signed in it hears none of the bar's own updates. Uses
// drive.mjs's helpers, handed in.

// Posts one raw bridge message and counts the `timer-update` deliveries this
// page gets in the `ms` after it.
const SEND_AND_COUNT = `
  const [text, ms, done] = arguments;
  const bridge = window.__corvaneBridge;
  const previous = bridge.deliver;
  let count = 0;
  bridge.deliver = function (m) {
    if (m && m.kind === "event" && m.event === "timer-update") count++;
    return previous.call(this, m);
  };
  setTimeout(() => { bridge.deliver = previous; done(count); }, ms);
  if (text) window.webkit.messageHandlers.corvane.postMessage(text);`;

const TICK = { activityState: "productive", elapsedSeconds: 61, isRunning: true };

let nextId = 950000;
function heardAfter(driver, cmd, args, ms = 1500) {
  const text = cmd ? JSON.stringify({ id: nextId++, cmd, args }) : "";
  return driver.executeAsync(SEND_AND_COUNT, [text, ms]);
}

export async function pageInterestChecks({ driver, check, answer, waitFor, expectEqual }) {
  await check("timer-update reaches the page only while it listens, and not once it reloaded", async () => {
    const sent = () => heardAfter(driver, "plugin:event|emit", { event: "timer-update", payload: TICK });
    expectEqual(await sent(), 0, "heard without listening");
    await answer(driver, "plugin:event|listen", { event: "timer-update" });
    expectEqual(await sent(), 1, "heard while listening");
    await answer(driver, "plugin:event|unlisten", { event: "timer-update" });
    expectEqual(await sent(), 0, "heard after unlisten");

    await answer(driver, "plugin:event|listen", { event: "timer-update" });
    await driver.call("POST", driver.s("/refresh"), {});
    await waitFor("the page loaded again", () =>
      driver.execute("return document.readyState === 'complete' && !!window.__corvaneBridge;"), 15000);
    expectEqual(await sent(), 0, "heard after a reload");
    // Other events still come back to the sender unasked.
    const ping = await answer(driver, "plugin:event|emit", { event: "e2e-ping", payload: {} }, "e2e-ping");
    expectEqual(ping.event.target, null, "e2e-ping's target");
  });
}

// Signed in, the bar counting: none of its updates comes back to its page.
export async function barInterestCheck({ driver, check, waitFor, expectEqual }) {
  await check("the counting bar's own page hears none of its timer-updates", async () => {
    const counter = () => driver.execute("return document.querySelector('[role=toolbar] [role=timer]')?.textContent ?? '';");
    const first = await counter();
    expectEqual(await heardAfter(driver, null, null, 3000), 0, "timer-updates heard by the bar's page");
    await waitFor("the bar's counter to have moved", async () => (await counter()) !== first, 3000);
  });
}
