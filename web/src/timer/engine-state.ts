// The timer engine's whole state as plain data: the current activity state
// and attribution, seconds per state today, the day's hours map credited up to
// a cursor on the trusted clock, and the engine's own bookkeeping (the start
// guard, the settling and stop flags, the state that owned a deferred suspect
// span, the flush's suspect hold, its roll-over guard and not-saving warning,
// and the last activity status sent). Transitions compute the next state from
// it; the store holds it. The promises and timers of a run are the runner's.
import { zeroTotals, type ActivityState, type Attribution, type HoursMap, type StateTotals } from "./hours-map";

export type TrackingMode = "auto" | "rules" | "manual";

export type Suggestion = {
  projectId: string;
  label: string;
  candidateIds: string[];
  altProjectId: string | null;
  altLabel: string | null;
};

export type EngineState = {
  activityState: ActivityState;
  isRunning: boolean;
  userBreak: boolean;
  accumulatedSeconds: StateTotals;
  currentStateStartTime: number | null;
  sessionStartTime: number | null;
  activeEntryId: string | null;
  activeEntryDate: string | null;
  hoursAccumulator: HoursMap;
  lastAccumulatorUpdate: number | null;
  trackingMode: TrackingMode;
  hasClassified: boolean;
  currentCategory: string;
  classificationSource: string;
  classificationReason: string;
  currentWindowTitle: string;
  currentAppName: string;
  classificationConfidence: number;
  currentAttribution: Attribution | null;
  attributionLabel: string;
  attributionSource: string;
  attributionReason: string;
  attributionSuggestion: Suggestion | null;
  pinChallenge: { id: string; label: string } | null;
  attributionDeliberating: boolean;
  attributionEnabled: boolean;

  starting: boolean;
  settling: boolean;
  stopped: boolean;
  deferredOwner: ActivityState | null;
  suspectHoldSince: number | null;
  rollingOver: boolean;
  notSavingWarned: boolean;
  lastStatus: string | null;
};

export const NO_ATTRIBUTION = {
  currentAttribution: null,
  attributionLabel: "",
  attributionSource: "none",
  attributionReason: "",
  attributionSuggestion: null,
  pinChallenge: null,
  attributionDeliberating: false,
} as const;

export type KeptChoices = { trackingMode: TrackingMode; attributionEnabled: boolean };

export function initialEngineState(kept: KeptChoices): EngineState {
  return {
    activityState: "productive",
    isRunning: false,
    userBreak: false,
    accumulatedSeconds: zeroTotals(),
    currentStateStartTime: null,
    sessionStartTime: null,
    activeEntryId: null,
    activeEntryDate: null,
    hoursAccumulator: {},
    lastAccumulatorUpdate: null,
    trackingMode: kept.trackingMode,
    hasClassified: false,
    currentCategory: "",
    classificationSource: "",
    classificationReason: "",
    currentWindowTitle: "",
    currentAppName: "",
    classificationConfidence: 0,
    ...NO_ATTRIBUTION,
    attributionEnabled: kept.attributionEnabled,

    starting: false,
    settling: false,
    stopped: false,
    deferredOwner: null,
    suspectHoldSince: null,
    rollingOver: false,
    notSavingWarned: false,
    lastStatus: null,
  };
}

// A span this long since the cursor means the machine may have slept: its
// credit waits for the resume settlement.
export const SUSPECT_SPAN_MS = 70_000;
