// What the rest of the front end uses of the timer engine.
export { isTimerEngineStarted, startTimerEngine, stopTimerEngine } from "./engine";
export { installDashboardTimerMirror, installTimerListeners } from "./listeners";
export { mergeHoursMaps, type ActivityState, type HoursMap } from "./hours-map";
export { useTimerStore, type ActivityRecord, type PinChoice, type TrackingMode } from "./timer-store";
export { todayInEmployeeZone } from "./employee";
