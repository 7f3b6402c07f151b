// Rounding and shares as the profit screens write them. Pure.
import { roundTo } from "../../lib/format-duration";

// Halves upward, also for negative figures (-2.5 gives -2).
export function roundHalfUp(value: number): number {
  const rounded = Math.floor(value + 0.5);
  return rounded === 0 ? 0 : rounded;
}

// A part of a whole in percent, or 0 when the whole is not above 0.
export function shareOf(part: number, whole: number): number {
  return whole > 0 ? (part / whole) * 100 : 0;
}

// One decimal as a number (12.34 gives 12.3).
export function oneDecimal(value: number): number {
  return roundTo(value, 1);
}

// One decimal always written (25 gives "25.0").
export function oneDecimalText(value: number): string {
  return oneDecimal(value).toFixed(1);
}

// At most one decimal: a whole share stands without one (25 gives "25", 12.34 "12.3").
export function upToOneDecimalText(value: number): string {
  return String(oneDecimal(value));
}

// A month's margin: profit over revenue with one decimal, "0.0" without revenue.
export function marginText(profit: number, revenue: number): string {
  return revenue > 0 ? oneDecimalText((profit / revenue) * 100) : "0.0";
}
