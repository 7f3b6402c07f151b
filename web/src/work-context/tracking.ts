// Tracking as the timer window's first script knows it. The engine, the
// work-context pushes and the realtime socket (start-tracking.ts and all it
// imports) are a chunk of their own, fetched when tracking is first asked
// to start or stop, so that the login form never waits for them. Requests
// keep their order: each one runs once the chunk is there, in the order they
// were made. Before the chunk was ever asked for nothing tracks, so a final
// flush has nothing to write and is answered at once. Single event loop.
import { invoke } from "../native/bridge";
import { listenUntilStopped } from "../native/listen-until-stopped";

type Engine = typeof import("./start-tracking");

let engine: Promise<Engine> | null = null;
let loaded: Engine | null = null;

function loadEngine(): Promise<Engine> {
  engine ??= import("./start-tracking").then((module) => (loaded = module));
  return engine;
}

export function startTracking(): void {
  loadEngine()
    .then((e) => e.startTimerEngine())
    .catch((error: unknown) => console.error("[Timer] tracking did not start:", error));
}

// Resolves once tracking has stopped, after the engine's final flush.
export async function stopTracking(): Promise<void> {
  await (await loadEngine()).stopTimerEngine();
}

export function isTrackingRunning(): boolean {
  return loaded?.isTimerRunning() ?? false;
}

async function answerFinalFlush(): Promise<void> {
  if (engine) {
    const e = await engine.catch(() => null);
    if (e) return e.answerFinalFlush();
  }
  await invoke("plugin:app|final_flush_done").catch(() => undefined);
}

// The desktop side's call for a final flush as the program ends, heard from
// the window's start.
export function installFinalFlushAnswer(): () => void {
  return listenUntilStopped("final-flush-requested", () => void answerFinalFlush());
}
