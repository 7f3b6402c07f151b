// A step that holds the wizard's primary button tells the frame so while it
// is committed, before anything is painted: the frame takes a step that has
// not spoken as free to move on, and a report from an ordinary effect comes
// in a later task, when the new step already stands on screen with its
// button enabled (long enough to be seen, and pressed, on a slow machine).
import { useLayoutEffect } from "react";

export function useAdvanceGate(setCanAdvance: (can: boolean) => void, can: boolean): void {
  useLayoutEffect(() => setCanAdvance(can), [can, setCanAdvance]);
}
