// The window-event bus lives in lib/windows/ now; this path stays only for
// the timer engine and work-context sync until they move below features/.
export * from "../../lib/windows/window-events";
