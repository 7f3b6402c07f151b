// The colours of the first three places, on the leaderboard and in the
// department view.
export const MEDAL_COLOURS: readonly string[] = ["var(--color-amber)", "var(--color-slate)", "var(--color-terracotta)"];
