// The goal celebration's fixed tables: the rarity a number of points earns,
// the colours of rarities and difficulties, and the confetti pieces, drawn
// once per celebration from the random source given.

export type Rarity = "common" | "rare" | "epic" | "legendary";
export type Difficulty = "easy" | "medium" | "hard";

export const RARITY_COLOURS: Readonly<Record<Rarity, string>> = {
  common: "#71717A",
  rare: "#3B82F6",
  epic: "#A855F7",
  legendary: "#F59E0B",
};

export const DIFFICULTY_COLOURS: Readonly<Record<Difficulty, string>> = {
  easy: "#71717A",
  medium: "#3B82F6",
  hard: "#A855F7",
};

export const DISMISS_AFTER_MS = 5000;

// The thresholds are inclusive.
export function rarityOf(points: number): Rarity {
  if (points >= 700) return "legendary";
  if (points >= 200) return "epic";
  if (points >= 50) return "rare";
  return "common";
}

export function difficultyOf(value: unknown): Difficulty {
  return value === "easy" || value === "hard" ? value : "medium";
}

export const CONFETTI_COLOURS = [
  "#FFD700", "#FFA500", "#FF6347", "#4CAF50", "#2196F3", "#9C27B0", "#FF4081",
  "#00BCD4", "#FFEB3B", "#E91E63", "#7C4DFF", "#00E676", "#FF9100", "#448AFF",
] as const;

export const CONFETTI_COUNT = 40;

export type ConfettiShape = "square" | "circle" | "strip" | "thread";
const SHAPES: readonly ConfettiShape[] = ["square", "circle", "strip", "thread"];

export type ConfettiPiece = {
  leftPercent: number;
  delaySeconds: number;
  fallSeconds: number;
  sway: number;
  colour: string;
  shape: ConfettiShape;
  width: number;
  height: number;
};

export function confettiPieces(random: () => number = Math.random): ConfettiPiece[] {
  const between = (low: number, high: number) => low + random() * (high - low);
  return Array.from({ length: CONFETTI_COUNT }, (_, n) => {
    const size = between(5, 12);
    const shape = SHAPES[n % 4]!;
    const width = shape === "strip" ? size * 0.4 : shape === "thread" ? 3 : size;
    const height = shape === "strip" ? size * 1.5 : shape === "thread" ? size * 2 : size;
    return {
      leftPercent: between(0, 100),
      delaySeconds: between(0, 1.5),
      fallSeconds: between(2.5, 4.5),
      sway: between(-60, 60),
      colour: CONFETTI_COLOURS[n % CONFETTI_COLOURS.length]!,
      shape,
      width,
      height,
    };
  });
}
