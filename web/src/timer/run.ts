// A run of the engine from start to stop: the start finds the day's entry
// and replays kept days, then flushes every 30 s; a sleep's settlement waits
// its turn on the chain; the stop cuts waits short, gives a running
// settlement up to 10 s, flushes a last time and reports the employee
// offline. Single event loop.
import { flushTimer, ensureDayEntry, replayPendingHours } from "./flush";
import type { ActivityState } from "./hours-map";
import { settleResumeGap, type SystemResumedPayload } from "./resume-gap";
import { runner, wakeAllWaits, type EngineHandle } from "./runner";
import { beginRun, endRun, markStopped, reportStatus, startSettled } from "./transitions";
import { env } from "./environment";

const FLUSH_INTERVAL_MS = 30_000;
const STOP_WAIT_MS = 10_000;

export async function startRun(h: EngineHandle, initial: ActivityState): Promise<void> {
  if (!h.apply(beginRun, initial).begun) return;
  try {
    try {
      await ensureDayEntry(h);
    } catch (error) {
      env.warn("[Timer] Failed to establish today's time entry (will retry on next flush):", error);
    }
    try {
      await replayPendingHours(h);
    } catch (error) {
      env.warn("[Timer] pending-hours replay failed (will retry next launch):", error);
    }
    if (runner.flushInterval) clearInterval(runner.flushInterval);
    runner.flushInterval = setInterval(h.requestFlush, FLUSH_INTERVAL_MS);
  } finally {
    h.apply(startSettled, undefined);
  }
}

export async function stopRun(h: EngineHandle): Promise<void> {
  if (runner.flushInterval) clearInterval(runner.flushInterval);
  runner.flushInterval = null;
  h.apply(markStopped, undefined);
  wakeAllWaits();
  let timeout: ReturnType<typeof setTimeout> | undefined;
  await Promise.race([
    runner.chain.catch(() => undefined),
    new Promise<void>((resolve) => {
      timeout = setTimeout(resolve, STOP_WAIT_MS);
    }),
  ]);
  clearTimeout(timeout);
  await flushTimer(h, true);
  h.apply(reportStatus, { status: "offline", always: true });
  h.apply(endRun, undefined);
}

export function queueSettlement(h: EngineHandle, payload: SystemResumedPayload): void {
  if (!h.state().isRunning) return;
  const runId = h.state().sessionStartTime;
  runner.chain = runner.chain
    .then(() => settleResumeGap(h, payload, runId))
    .catch((error) => env.warn("[Timer] resume settlement failed:", error));
}
