// Sizes and gaps of the organisation chart, in canvas units (1 unit is 1 px
// at zoom 1; y grows downwards).
export const CARD_WIDTH = 250;
export const CARD_HEIGHT = 116;
export const CARD_GAP_X = 24;
export const CARD_GAP_Y = 52;
export const TEAM_HEADER_HEIGHT = 46;
export const TEAM_PADDING_X = 24;
export const TEAM_PADDING_BOTTOM = 32;
export const TEAM_GAP_X = 28;
export const TEAM_TIER_GAP = 52;
export const DEPT_HEADER_HEIGHT = 52;
export const DEPT_PADDING_X = 28;
export const DEPT_PADDING_BOTTOM = 44;
export const DEPT_GAP = 80;

export const EMPTY_TEAM_MIN_WIDTH = 180;
export const EMPTY_TEAM_HEIGHT = TEAM_HEADER_HEIGHT + 28;
export const DEPT_MIN_CONTENT_WIDTH = 300;
export const EMPTY_DEPT_BODY = 40;
// How far a team is kept off a vertical arrow that passes its tier.
export const TRUNK_CLEARANCE = 16;
