// The texts of the performance metrics panel. Pure.
export type Rating = "ratingExcellent" | "ratingGood" | "ratingNeedsImprovement";

export function rating(rate: number): Rating {
  if (rate >= 80) return "ratingExcellent";
  if (rate >= 60) return "ratingGood";
  return "ratingNeedsImprovement";
}

const twelveHour = (hour: number) => {
  const h = ((hour % 24) + 24) % 24;
  return `${h % 12 === 0 ? 12 : h % 12}:00 ${h < 12 ? "AM" : "PM"}`;
};

// The hour and the next one on a 12-hour clock: "2:00 PM - 3:00 PM".
export function activeHourText(hour: number): string {
  return `${twelveHour(hour)} - ${twelveHour(hour + 1)}`;
}

// The shares of a donut: each value's whole percentage of their sum.
export function shares(values: readonly number[]): number[] {
  const total = values.reduce((a, b) => a + b, 0);
  return values.map((v) => (total > 0 ? Math.round((v / total) * 100) : 0));
}
