import { describe, expect, it } from "vitest";

import {
  aiPresenceOf,
  aiStateStyle,
  isAiMaintenanceState,
  normalizeAiActivity,
  priorityStyleOf,
  statusColorOf,
  timeSourceStyleOf,
  TIME_SOURCE_STYLES,
  PRIORITY_STYLES,
} from "./status-styles";

describe("statusColorOf", () => {
  it.each([
    ["In Progress", undefined, "#6B9A6E"],
    ["in-progress", undefined, "#6B9A6E"],
    ["APPROVED", undefined, "#6B9A6E"],
    ["planning", undefined, "#6F8FB0"],
    ["on_hold", undefined, "#C9A765"],
    ["Paid", undefined, "#5AA29A"],
    ["overdue", undefined, "#B56B5B"],
    ["cancelled", undefined, "#8A8A82"],
    ["frozen", undefined, "#8A8A82"],
    ["", undefined, "#8A8A82"],
    ["active", "#123456", "#123456"],
  ])("%s (colour %s) is %s", (status, color, expected) => {
    expect(statusColorOf(status, color)).toBe(expected);
  });
});

describe("AI employee states", () => {
  it.each([
    ["provisioning", "online", "aiStateProvisioning", true],
    ["ready", "online", "aiStateReady", false],
    ["working", "productive", "aiStateWorking", false],
    ["idle", "idle", "aiStateIdle", false],
    ["paused", "offline", "aiStatePaused", true],
    ["suspended", "offline", "aiStateSuspended", true],
    ["error", "break", "aiStateError", true],
    ["rebooting", "offline", "aiStatePaused", false],
    [undefined, "offline", "aiStatePaused", false],
  ])("%s: presence %s, label %s, maintenance %s", (state, presence, labelKey, maintenance) => {
    expect(aiPresenceOf(state)).toBe(presence);
    expect(aiStateStyle(state).labelKey).toBe(labelKey);
    expect(isAiMaintenanceState(state)).toBe(maintenance);
  });

  it.each([
    ["productive", "productive"],
    ["overtime", "overtime"],
    ["ready", "ready"],
    ["off_work", "ready"],
    ["online", "ready"],
    [null, "ready"],
  ])("activity %s of an AI employee reads as %s", (status, expected) => {
    expect(normalizeAiActivity(status)).toBe(expected);
  });
});

describe("priority and time-source styles", () => {
  it.each([
    ["URGENT", PRIORITY_STYLES.urgent],
    ["critical", PRIORITY_STYLES.critical],
    ["low", PRIORITY_STYLES.low],
    ["none", PRIORITY_STYLES.medium],
    [undefined, PRIORITY_STYLES.medium],
  ])("priority %s", (priority, style) => {
    expect(priorityStyleOf(priority)).toBe(style);
  });

  it.each([
    ["manual", TIME_SOURCE_STYLES.manual],
    ["mixed", TIME_SOURCE_STYLES.mixed],
    ["robot", TIME_SOURCE_STYLES.auto],
  ])("source %s", (source, style) => {
    expect(timeSourceStyleOf(source)).toBe(style);
  });
});
