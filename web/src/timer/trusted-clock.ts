// The engine's clock: the service's time carried forward by the page's
// monotonic clock, so that a wrong or stepped machine clock cannot move
// credited time. A re-anchor that jumps far forward means the monotonic clock
// stood still while the machine slept; the engine's live anchors are then
// moved past the jump and the slept time is left to the resume settlement.
// A re-anchor that sets the clock back moves the live anchors back by the
// same amount: the time since them was already counted (and partly credited)
// on the earlier estimate, and would otherwise be credited a second time.
// Single event loop.
import { env } from "./environment";

const FORWARD_JUMP_MS = 60_000;
const PRE_JUMP_VALID_MS = 120_000;

type Anchor = { serviceMs: number; mono: number };

let anchor: Anchor | null = null;
let preJump: { cursor: number; savedAtMono: number } | null = null;

export type JumpHandler = (jumpMs: number, now: number) => number | null;

// Set by the engine: moves its anchors forward and answers its cursor as it
// was before the jump (null when the engine is not running).
let jumpHandler: JumpHandler | null = null;

export function setJumpHandler(handler: JumpHandler | null): void {
  jumpHandler = handler;
}

export function isClockAnchored(): boolean {
  return anchor !== null;
}

export function trustedNow(): number {
  if (!anchor) return env.wallNow();
  return Math.round(anchor.serviceMs + (env.monoNow() - anchor.mono));
}

export function reanchorTrustedClock(serviceMs: unknown): void {
  if (typeof serviceMs !== "number" || !Number.isFinite(serviceMs)) return;
  const previous = anchor ? trustedNow() : null;
  anchor = { serviceMs, mono: env.monoNow() };
  if (previous === null) return;
  const jump = trustedNow() - previous;
  if (jump < 0) {
    jumpHandler?.(jump, trustedNow());
    return;
  }
  if (jump <= FORWARD_JUMP_MS) return;
  const cursor = jumpHandler?.(jump, trustedNow()) ?? null;
  if (cursor === null) return;
  if (!preJump) preJump = { cursor, savedAtMono: env.monoNow() };
  env.log(`[Timer] trusted clock jumped forward ${Math.round(jump / 1000)}s on re-anchor — re-based live segment anchors`);
}

export function takePreJumpCursor(): number | null {
  const saved = preJump;
  preJump = null;
  if (!saved || env.monoNow() - saved.savedAtMono >= PRE_JUMP_VALID_MS) return null;
  return saved.cursor;
}

export function forgetPreJumpCursor(): void {
  preJump = null;
}

export function hasPreJumpCursor(): boolean {
  return preJump !== null;
}

export function resetTrustedClock(): void {
  anchor = null;
  preJump = null;
}
