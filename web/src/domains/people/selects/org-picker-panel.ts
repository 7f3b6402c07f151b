// The panel the organisation's pickers open: tall enough for a department's
// teams or people under its heading, placed below the field while that much
// room is left there.
export const ORG_PICKER_PANEL = { minBelow: 380, cap: 380, slack: 8 } as const;
