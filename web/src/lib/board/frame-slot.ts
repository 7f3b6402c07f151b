// At most one animation frame waiting at a time: a board's edge scroll asks
// for the next frame while the pointer rests near an edge and drops it when
// the pointer moves on or the drag ends.
export type FrameSlot = { request: (step: FrameRequestCallback) => void; cancel: () => void };

export function frameSlot(): FrameSlot {
  let frame = 0;
  return {
    request(step) {
      frame = requestAnimationFrame(step);
    },
    cancel() {
      if (frame) cancelAnimationFrame(frame);
      frame = 0;
    },
  };
}
